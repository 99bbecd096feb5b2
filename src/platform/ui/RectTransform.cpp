#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"

#include <algorithm>

namespace Engine::Ui {

glm::vec2 ScreenToWorld(glm::vec2 p) { return {p.x, static_cast<float>(Screen::Height()) - p.y}; }
glm::vec2 WorldToScreen(glm::vec2 p) { return {p.x, static_cast<float>(Screen::Height()) - p.y}; }

RectTransform& RectTransform::Create(std::string name, RectTransform* parent) {
    auto& go = GameObject::Create(std::move(name), parent ? &parent->transform() : nullptr);
    return go.AddComponent<RectTransform>();
}

RectTransform* RectTransform::ParentRect() const {
    Transform* p = transform().Parent();
    return p ? p->gameObject().GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::RootCanvas() const {
    Canvas* found = nullptr;
    for (Transform* t = &transform(); t; t = t->Parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>()) found = c;
    return found;
}

glm::vec2 RectTransform::Size() const {
    const RectTransform* parent = ParentRect();
    const glm::vec2 parentSize = parent ? parent->Size() : glm::vec2(0.0f);
    return parentSize * (AnchorMax - AnchorMin) + SizeDelta;
}

glm::vec4 RectTransform::Rect() const {
    const glm::vec2 size = Size();
    const glm::vec2 min = -Pivot * size;
    return {min.x, min.y, min.x + size.x, min.y + size.y};
}

glm::vec2 RectTransform::AnchorReference() const {
    const RectTransform* parent = ParentRect();
    if (!parent) return glm::vec2(0.0f);
    const glm::vec4 r = parent->Rect();
    const glm::vec2 size{r.z - r.x, r.w - r.y};
    return glm::vec2(r.x, r.y) + size * (AnchorMin + (AnchorMax - AnchorMin) * Pivot);
}

void RectTransform::Adopt() const {
    const glm::vec2 local(transform().LocalPosition());
    if (!_synced) {
        // A new element's local position is its anchored position.
        _lastReference = glm::vec2(0.0f);
        _anchored = local;
        _lastLocal = local;
        _synced = true;
    } else if (local != _lastLocal) {
        _anchored = local - _lastReference;
        _lastLocal = local;
    }
}

void RectTransform::Sync() const {
    Adopt();
    const glm::vec2 ref = AnchorReference();
    const glm::vec2 local = ref + _anchored;
    if (local != _lastLocal) {
        const float z = transform().LocalPosition().z;
        transform().SetLocalPosition({local.x, local.y, z});
    }
    _lastLocal = local;
    _lastReference = ref;
}

glm::vec2 RectTransform::AnchoredPosition() const {
    Adopt();
    return _anchored;
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    Adopt();
    _anchored = position;
    Sync();
}

glm::vec2 RectTransform::OffsetMin() const { return AnchoredPosition() - SizeDelta * Pivot; }
glm::vec2 RectTransform::OffsetMax() const { return AnchoredPosition() + SizeDelta * (glm::vec2(1.0f) - Pivot); }

void RectTransform::SetOffsets(glm::vec2 offsetMin, glm::vec2 offsetMax) {
    SizeDelta = offsetMax - offsetMin;
    SetAnchoredPosition(offsetMin + SizeDelta * Pivot);
}

void RectTransform::Stretch(float inset) {
    AnchorMin = glm::vec2(0.0f);
    AnchorMax = glm::vec2(1.0f);
    SetOffsets(glm::vec2(inset), glm::vec2(-inset));
}

void RectTransform::SetAnchor(glm::vec2 anchor, glm::vec2 pivot) {
    const glm::vec2 size = Size();
    AnchorMin = AnchorMax = anchor;
    Pivot = pivot;
    SizeDelta = size;
    Sync();
}

void RectTransform::SetSize(glm::vec2 size) {
    const RectTransform* parent = ParentRect();
    const glm::vec2 parentSize = parent ? parent->Size() : glm::vec2(0.0f);
    SizeDelta = size - parentSize * (AnchorMax - AnchorMin);
    Sync();
}

void RectTransform::SyncChain() const {
    for (const RectTransform* r = this; r; r = r->ParentRect()) r->Sync();
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const {
    SyncChain();
    const glm::vec4 r = Rect();
    const glm::mat4 m = transform().LocalToWorldMatrix();
    return {glm::vec3(m * glm::vec4(r.x, r.y, 0, 1)), glm::vec3(m * glm::vec4(r.x, r.w, 0, 1)),
            glm::vec3(m * glm::vec4(r.z, r.w, 0, 1)), glm::vec3(m * glm::vec4(r.z, r.y, 0, 1))};
}

glm::vec4 RectTransform::ScreenRect() const {
    auto c = WorldCorners();
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (auto& p : c) {
        const glm::vec2 s = WorldToScreen(glm::vec2(p));
        lo = glm::min(lo, s);
        hi = glm::max(hi, s);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

glm::vec2 RectTransform::ScreenToLocal(glm::vec2 screenPoint) const {
    SyncChain();
    const glm::vec2 w = ScreenToWorld(screenPoint);
    return glm::vec2(transform().WorldToLocalMatrix() * glm::vec4(w, 0.0f, 1.0f));
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screenPoint) const {
    const glm::vec2 p = ScreenToLocal(screenPoint);
    const glm::vec4 r = Rect();
    return p.x >= r.x && p.x <= r.z && p.y >= r.y && p.y <= r.w;
}

void RectTransform::SetParent(RectTransform* parent, bool worldPositionStays) {
    SyncChain();
    if (parent) parent->SyncChain();
    transform().SetParent(parent ? &parent->transform() : nullptr, worldPositionStays);
    // The anchored position follows from where the element now stands.
    const glm::vec2 local(transform().LocalPosition());
    _lastReference = AnchorReference();
    _anchored = local - _lastReference;
    _lastLocal = local;
    _synced = true;
}

}  // namespace Engine::Ui
