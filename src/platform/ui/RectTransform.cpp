#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/WorldAnchor.h"

#include <algorithm>

namespace Engine::Ui {

uint64_t RectTransform::s_sizeEra = 1;

void RectTransform::NewSizeEra() { ++s_sizeEra; }

glm::vec2 ScreenToWorld(glm::vec2 p) { return {p.x, static_cast<float>(Screen::Height()) - p.y}; }
glm::vec2 WorldToScreen(glm::vec2 p) { return {p.x, static_cast<float>(Screen::Height()) - p.y}; }

RectTransform& RectTransform::Create(std::string name, RectTransform* parent) {
    auto& go = GameObject::Create(std::move(name), parent ? &parent->transform() : nullptr);
    return go.AddComponent<RectTransform>();
}

void RectTransform::Awake() {
    transform().SetWatcher(this);
    MarkChanged(true);
}

void RectTransform::OnDestroy() {
    transform().SetWatcher(nullptr);
    // The parent's list of child rects and the children's parent rect lose this one.
    NewSizeEra();
    if (RectTransform* parent = ParentRect()) parent->_childRectsStale = true;
    for (Transform* child : transform().Children())
        if (auto* c = child->gameObject().GetComponent<RectTransform>()) c->_parentFor = nullptr;
}

void RectTransform::OnTransformChanged(bool structure) {
    // A move, turn or scale changes no size and no anchor reference, so nothing of the layout: the
    // children are placed from the element's size and pivot, and the element keeps the place it
    // was put at (see ApplyReference). Only the touch targets have to hear of it.
    if (!structure) {
        MarkTargetsChanged();
        return;
    }
    MarkChanged(structure);
}

const std::vector<RectTransform*>& RectTransform::FindChildRects() const {
    _childRectsStale = false;
    _childCount = transform().Children().size();
    _childRects.clear();
    for (Transform* child : transform().Children())
        if (auto* c = child->gameObject().GetComponent<RectTransform>()) _childRects.push_back(c);
    return _childRects;
}

void RectTransform::MarkChanged(bool structure) {
    ++_changes;
    if (structure) {
        // A child came, went or moved among its siblings, this element moved in the tree, or a
        // component came or went: sizes, the parent rect and the child lists are found again.
        NewSizeEra();
        _childRectsStale = true;
        _parentFor = nullptr;
        _seen = false;
        if (RectTransform* parent = ParentRect()) parent->_childRectsStale = true;
    }
    _layoutMarks |= NeedsLayout;
    _targetsChanged = _ownTargetsChanged = true;
    // A new place in the tree, a child more or less, a switch: this subtree is gathered anew.
    if (structure) _kept.Valid = false;
    for (RectTransform* p = ParentRect(); p; p = p->ParentRect()) {
        // Marked before: so is everything above it (the walks clear marks from the top down, and
        // an element shown again is marked as it comes back).
        if ((p->_layoutMarks & MarkedBelow) && p->_targetsChanged) break;
        p->_layoutMarks |= MarkedBelow;
        p->_targetsChanged = true;
    }
}

void RectTransform::MarkTargetsChanged() {
    ++_changes;
    _ownTargetsChanged = true;
    for (RectTransform* p = this; p && !p->_targetsChanged; p = p->ParentRect()) p->_targetsChanged = true;
}

void RectTransform::Assign(glm::vec2& field, glm::vec2 value) {
    if (value == field) return;
    NewSizeEra();
    field = value;
    MarkChanged(true);
}

void RectTransform::SetAnchorMin(glm::vec2 anchor) { Assign(_anchorMin, anchor); }

void RectTransform::SetAnchorMax(glm::vec2 anchor) { Assign(_anchorMax, anchor); }

void RectTransform::SetPivot(glm::vec2 pivot) { Assign(_pivot, pivot); }

void RectTransform::SetSizeDelta(glm::vec2 size) { Assign(_sizeDelta, size); }

const UiParts& RectTransform::FindParts() const {
    const GameObject& go = gameObject();
    _partsVersion = go.ComponentsVersion();
    _parts.Fitter = go.GetComponent<ContentSizeFitter>();
    _parts.Group = go.GetComponent<LayoutGroup>();
    _parts.Element = go.GetComponent<LayoutElement>();
    _parts.Scroll = go.GetComponent<ScrollRect>();
    _parts.Anchor = go.GetComponent<WorldAnchor>();
    _parts.Mask = go.GetComponent<RectMask>();
    _parts.Groups = go.GetComponents<CanvasGroup>();
    _parts.Graphics = go.GetComponents<Graphic>();
    return _parts;
}

void RectTransform::See() const {
    const UiParts& parts = Parts();
    _seenActive = gameObject().ActiveSelf();
    _seenReads = (parts.Fitter && parts.Fitter->Enabled()) || (parts.Group && parts.Group->Enabled()) ||
                 (parts.Scroll && parts.Scroll->Enabled());
    _seen = true;
}

RectTransform* RectTransform::ParentRect() const {
    const Transform* p = transform().Parent();
    if (!p) return nullptr;
    const GameObject& owner = p->gameObject();
    if (p != _parentFor || owner.ComponentsVersion() != _parentComponents) {
        _parentFor = p;
        _parentComponents = owner.ComponentsVersion();
        _parentRect = owner.GetComponent<RectTransform>();
    }
    return _parentRect;
}

Canvas* RectTransform::RootCanvas() const {
    Canvas* found = nullptr;
    for (Transform* t = &transform(); t; t = t->Parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>()) found = c;
    return found;
}

glm::vec2 RectTransform::MeasureSize() const {
    const RectTransform* parent = ParentRect();
    const glm::vec2 size = SizeUnder(parent ? parent->Size() : glm::vec2(0.0f));
    _keptSize = size;
    _sizeEra = s_sizeEra;
    return size;
}

glm::vec4 RectTransform::Rect() const {
    const glm::vec2 size = Size();
    const glm::vec2 min = -_pivot * size;
    return {min.x, min.y, min.x + size.x, min.y + size.y};
}

glm::vec2 RectTransform::AnchorReference() const {
    const RectTransform* parent = ParentRect();
    return parent ? AnchorReferenceUnder(*parent, parent->Size()) : glm::vec2(0.0f);
}

glm::vec2 RectTransform::AnchorReferenceUnder(const RectTransform& parent, glm::vec2 parentSize) const {
    return -parent._pivot * parentSize + parentSize * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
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
        _standsAsPut = true;
    }
}

void RectTransform::SyncUnder(const RectTransform* parent, glm::vec2 parentSize) const {
    ApplyReference(parent ? AnchorReferenceUnder(*parent, parentSize) : glm::vec2(0.0f));
}

void RectTransform::Sync() const { ApplyReference(AnchorReference()); }

void RectTransform::ApplyReference(glm::vec2 ref) const {
    Adopt();
    // Put somewhere by its transform, under the reference it was put under: it stays exactly there
    // (the anchored position and the reference added up again could round it a little elsewhere),
    // whether or not a layout walk comes by.
    if (_standsAsPut && ref == _lastReference) return;
    const glm::vec2 local = ref + _anchored;
    if (local != _lastLocal) {
        const float z = transform().LocalPosition().z;
        transform().SetLocalPosition({local.x, local.y, z});
    }
    _lastLocal = local;
    _lastReference = ref;
    _standsAsPut = false;
}

glm::vec2 RectTransform::AnchoredPosition() const {
    Adopt();
    return _anchored;
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    Adopt();
    if (position != _anchored) MarkChanged(false);
    _anchored = position;
    _standsAsPut = false;
    Sync();
}

glm::vec2 RectTransform::OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }
glm::vec2 RectTransform::OffsetMax() const { return AnchoredPosition() + _sizeDelta * (glm::vec2(1.0f) - _pivot); }

void RectTransform::SetOffsets(glm::vec2 offsetMin, glm::vec2 offsetMax) {
    SetSizeDelta(offsetMax - offsetMin);
    SetAnchoredPosition(offsetMin + _sizeDelta * _pivot);
}

void RectTransform::Stretch(float inset) {
    SetAnchorMin(glm::vec2(0.0f));
    SetAnchorMax(glm::vec2(1.0f));
    SetOffsets(glm::vec2(inset), glm::vec2(-inset));
}

void RectTransform::SetAnchor(glm::vec2 anchor, glm::vec2 pivot) {
        const glm::vec2 size = Size();
    SetAnchorMin(anchor);
    SetAnchorMax(anchor);
    SetPivot(pivot);
    SetSizeDelta(size);
    Sync();
}

void RectTransform::SetSize(glm::vec2 size) {
        const RectTransform* parent = ParentRect();
    const glm::vec2 parentSize = parent ? parent->Size() : glm::vec2(0.0f);
    SetSizeDelta(size - parentSize * (_anchorMax - _anchorMin));
    Sync();
}

void RectTransform::SyncChain() const {
    for (const RectTransform* r = this; r; r = r->ParentRect()) r->Sync();
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const {
    UiSystem::BringUpToDate();  // a reader of where the element stands on the screen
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
    UiSystem::BringUpToDate();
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
    _standsAsPut = false;
}

}  // namespace Engine::Ui
