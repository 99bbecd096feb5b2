#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/WorldAnchor.h"

#include <algorithm>

namespace Engine::Ui {

namespace {
uint64_t g_frozenEpoch = 0;  // 0: sizes are live
uint64_t g_lastEpoch = 0;

// A resize through a setter while sizes are frozen starts a new epoch, so nothing stale is read.
void RefreezeIfFrozen() {
    if (g_frozenEpoch != 0) g_frozenEpoch = ++g_lastEpoch;
}
}  // namespace

void RectTransform::BeginFrozenSizes() { g_frozenEpoch = ++g_lastEpoch; }
void RectTransform::EndFrozenSizes() { g_frozenEpoch = 0; }

glm::vec2 ScreenToWorld(glm::vec2 p) { return {p.x, static_cast<float>(Screen::Height()) - p.y}; }
glm::vec2 WorldToScreen(glm::vec2 p) { return {p.x, static_cast<float>(Screen::Height()) - p.y}; }

RectTransform& RectTransform::Create(std::string name, RectTransform* parent) {
    auto& go = GameObject::Create(std::move(name), parent ? &parent->transform() : nullptr);
    return go.AddComponent<RectTransform>();
}

const UiParts& RectTransform::Parts() const {
    const GameObject& go = gameObject();
    if (_partsVersion == go.ComponentsVersion()) return _parts;
    _partsVersion = go.ComponentsVersion();
    _parts.Fitter = go.GetComponent<ContentSizeFitter>();
    _parts.Group = go.GetComponent<LayoutGroup>();
    _parts.Scroll = go.GetComponent<ScrollRect>();
    _parts.Anchor = go.GetComponent<WorldAnchor>();
    _parts.Mask = go.GetComponent<RectMask>();
    _parts.Groups = go.GetComponents<CanvasGroup>();
    _parts.Graphics = go.GetComponents<Graphic>();
    return _parts;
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
    if (g_frozenEpoch != 0 && _frozenStamp == g_frozenEpoch) return _frozenSize;
    const RectTransform* parent = ParentRect();
    const glm::vec2 size = SizeUnder(parent ? parent->Size() : glm::vec2(0.0f));
    if (g_frozenEpoch != 0) {
        _frozenSize = size;
        _frozenStamp = g_frozenEpoch;
    }
    return size;
}

glm::vec4 RectTransform::Rect() const {
    const glm::vec2 size = Size();
    const glm::vec2 min = -Pivot * size;
    return {min.x, min.y, min.x + size.x, min.y + size.y};
}

glm::vec2 RectTransform::AnchorReference() const {
    const RectTransform* parent = ParentRect();
    return parent ? AnchorReferenceUnder(*parent, parent->Size()) : glm::vec2(0.0f);
}

glm::vec2 RectTransform::AnchorReferenceUnder(const RectTransform& parent, glm::vec2 parentSize) const {
    return -parent.Pivot * parentSize + parentSize * (AnchorMin + (AnchorMax - AnchorMin) * Pivot);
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

void RectTransform::SyncUnder(const RectTransform* parent, glm::vec2 parentSize) const {
    ApplyReference(parent ? AnchorReferenceUnder(*parent, parentSize) : glm::vec2(0.0f));
}

void RectTransform::Sync() const { ApplyReference(AnchorReference()); }

void RectTransform::ApplyReference(glm::vec2 ref) const {
    Adopt();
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
    RefreezeIfFrozen();
    SizeDelta = offsetMax - offsetMin;
    SetAnchoredPosition(offsetMin + SizeDelta * Pivot);
}

void RectTransform::Stretch(float inset) {
    AnchorMin = glm::vec2(0.0f);
    AnchorMax = glm::vec2(1.0f);
    SetOffsets(glm::vec2(inset), glm::vec2(-inset));
}

void RectTransform::SetAnchor(glm::vec2 anchor, glm::vec2 pivot) {
    RefreezeIfFrozen();
    const glm::vec2 size = Size();
    AnchorMin = AnchorMax = anchor;
    Pivot = pivot;
    SizeDelta = size;
    Sync();
}

void RectTransform::SetSize(glm::vec2 size) {
    RefreezeIfFrozen();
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
    RefreezeIfFrozen();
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
