#pragma once
// The rectangle of a UI element inside its parent's: anchors (fractions of the parent, 0,0 the
// bottom-left), a pivot, the anchored position of the pivot from the anchors, and the size delta
// (size beyond what the anchors span). Canvas units, y up. The anchored position and the
// Transform's local position are kept in step either way, so position tweens and
// SetParent(worldPositionStays) work on UI elements as on any object.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Engine::Ui {

class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class Graphic;
class LayoutElement;
class LayoutGroup;
class RectMask;
class ScrollRect;
class WorldAnchor;

// The UI components beside a RectTransform that the layout and draw walks ask for on every
// element every frame, looked up once and kept until the object's components change.
struct UiParts {
    ContentSizeFitter* Fitter = nullptr;
    LayoutGroup* Group = nullptr;
    LayoutElement* Element = nullptr;
    ScrollRect* Scroll = nullptr;
    WorldAnchor* Anchor = nullptr;
    RectMask* Mask = nullptr;
    std::vector<CanvasGroup*> Groups;
    std::vector<Graphic*> Graphics;
};

class RectTransform final : public Component, private ITransformWatcher {
public:
    // A new UI element under `parent` (or a root when null).
    static RectTransform& Create(std::string name, RectTransform* parent = nullptr);

    // Each setter that changes a value marks the element for the next layout pass.
    const glm::vec2& AnchorMin() const { return _anchorMin; }
    const glm::vec2& AnchorMax() const { return _anchorMax; }
    const glm::vec2& Pivot() const { return _pivot; }
    const glm::vec2& SizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(glm::vec2 anchor);
    void SetAnchorMax(glm::vec2 anchor);
    void SetPivot(glm::vec2 pivot);
    void SetSizeDelta(glm::vec2 size);

    glm::vec2 AnchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 position);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }
    // Edges relative to the anchors: lower-left and upper-right.
    glm::vec2 OffsetMin() const;
    glm::vec2 OffsetMax() const;
    void SetOffsets(glm::vec2 offsetMin, glm::vec2 offsetMax);
    // Fills the parent, inset by `inset` on every side.
    void Stretch(float inset = 0.0f);
    // Anchors and pivot at one point of the parent (0..1 each), keeping the size.
    void SetAnchor(glm::vec2 anchor, glm::vec2 pivot);
    void SetSize(glm::vec2 size);  // whatever the anchors span

    // A size read in the current size era is a load.
    glm::vec2 Size() const { return _sizeEra == s_sizeEra ? _keptSize : MeasureSize(); }
    glm::vec4 Rect() const;  // xMin, yMin, xMax, yMax around the pivot, local units
    RectTransform* ParentRect() const;
    Canvas* RootCanvas() const;

    // Corners in canvas world space (screen pixels, y up): bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec3, 4> WorldCorners() const;
    // Bounding box on the screen in pixels, y down: x, y, width, height.
    glm::vec4 ScreenRect() const;
    bool ContainsScreenPoint(glm::vec2 screenPoint) const;
    // A screen point (pixels, y down) in this element's local units around its pivot.
    glm::vec2 ScreenToLocal(glm::vec2 screenPoint) const;

    void SetParent(RectTransform* parent, bool worldPositionStays = true);

    // Layout only: brings the local position in line with the anchors and anchored position.
    void Sync() const;
    void SyncChain() const;  // this element and its parents
    // The same, for a layout walk that already knows the parent and its size.
    void SyncUnder(const RectTransform* parent, glm::vec2 parentSize) const;
    glm::vec2 SizeUnder(glm::vec2 parentSize) const { return parentSize * (_anchorMax - _anchorMin) + _sizeDelta; }

    // The RectTransforms among this element's children, in sibling order (children without one are
    // left out). Kept until a child comes, goes, moves among its siblings or gains or loses its rect.
    const std::vector<RectTransform*>& ChildRects() const {
        // A child made under this one says nothing until its rect wakes: the count catches it sooner.
        if (!_childRectsStale && _childCount == transform().Children().size()) return _childRects;
        return FindChildRects();
    }

    const UiParts& Parts() const {
        return _partsVersion == gameObject().ComponentsVersion() ? _parts : FindParts();
    }
    // What the layout walk asks of every child of an element it passes: whether the child is
    // switched on, and whether it holds a switched-on fitter, layout group or scroll view. Kept
    // until its switch or its components change, each of which tells this rect.
    bool SeenActive() const {
        if (!_seen) See();
        return _seenActive;
    }
    bool SeenReads() const {
        if (!_seen) See();
        return _seenReads;
    }

    // What the layout pass keeps of each element. A change to an element marks it as needing
    // layout and every ancestor as having a marked element below; the pass visits only marked
    // paths (and every group, fitter and scroll view, which read their content) and clears the
    // marks it passes.
    enum LayoutMark : uint8_t { NeedsLayout = 1, MarkedBelow = 2 };
    uint8_t LayoutMarks() const { return _layoutMarks; }
    void SetLayoutMarks(uint8_t marks) { _layoutMarks = marks; }
    // The parent size and own pivot the children were last placed under; false the first time.
    bool LaidOutUnder(glm::vec2 size) const { return _laidOut && size == _laidSize && _pivot == _laidPivot; }
    void RememberLaidOut(glm::vec2 size) {
        _laidOut = true;
        _laidSize = size;
        _laidPivot = _pivot;
    }
    // Whether anything in this subtree changed since its touch targets were last gathered.
    bool TargetsChanged() const { return _targetsChanged; }
    // Whether the element itself changed (its place, rect, switch or parts), not only something below.
    bool OwnTargetsChanged() const { return _ownTargetsChanged; }
    void ClearTargetsChanged() { _targetsChanged = _ownTargetsChanged = false; }
    // Where the subtree's touch targets sat in its canvas's list at the last gathering (`First`
    // from the parent's run), and what the element handed its children then.
    struct KeptTargets {
        bool Valid = false;  // false: gather the whole subtree again
        uint32_t First = 0, Count = 0;
        uint32_t Own = 0;  // of Count, the element's own targets (they come first)
        glm::mat4 World{0.0f};
        // What `World` was worked out from: the parent's world matrix, and the element's own turn
        // and scale.
        glm::mat4 Above{0.0f};
        glm::quat Turn{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 Scale{0.0f};
        glm::vec4 Clip{0.0f};
        glm::vec2 Size{0.0f}, Pivot{0.0f};
        // An element seen moving by itself keeps the screen box of its run at `World`, for
        // putting the run off while touches are elsewhere; and whether it is put off (its run
        // then stale).
        bool Moves = false;
        bool HasBounds = false;
        bool PutOff = false;
        glm::vec4 Bounds{0.0f};
        int BoundsScreenHeight = 0;
    };
    KeptTargets& Kept() { return _kept; }
    // Counts the changes to this element itself (its fields, place, switch, parts or tree), so that
    // whoever last wrote it can tell whether anything else has since.
    uint32_t Changes() const { return _changes; }
    // Marks this element as changed; `structure`: its place, children, switch or components,
    // after which its whole subtree's touch targets are gathered anew.
    void MarkChanged(bool structure);
    // Marks only the touch targets of this element and the path above it for gathering again.
    void MarkTargetsChanged();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Writes one of the rect's own fields and marks the element, when the value is new.
    void Assign(glm::vec2& field, glm::vec2 value);
    void OnTransformChanged(bool structure) override;
    glm::vec2 AnchorReference() const;
    glm::vec2 AnchorReferenceUnder(const RectTransform& parent, glm::vec2 parentSize) const;
    void ApplyReference(glm::vec2 reference) const;
    void Adopt() const;  // takes up a local position someone else wrote
    glm::vec2 MeasureSize() const;
    const std::vector<RectTransform*>& FindChildRects() const;
    const UiParts& FindParts() const;
    void See() const;

    // Every kept size is read again after the era moves on.
    static uint64_t s_sizeEra;
    static void NewSizeEra();

    glm::vec2 _anchorMin{0.5f};
    glm::vec2 _anchorMax{0.5f};
    glm::vec2 _pivot{0.5f};
    glm::vec2 _sizeDelta{100.0f};
    mutable glm::vec2 _anchored{0.0f};
    mutable glm::vec2 _lastLocal{0.0f};
    mutable glm::vec2 _lastReference{0.0f};
    mutable bool _synced = false;
    mutable bool _standsAsPut = false;  // the local position is where the transform was put
    mutable UiParts _parts;
    mutable uint32_t _partsVersion = UINT32_MAX;
    // Sizes are kept between changes: every change that can alter a size (a rect field, a place in
    // the tree, a rect added or removed) starts a new size era, and a size read in the current era
    // is a load.
    mutable glm::vec2 _keptSize{0.0f};
    mutable uint64_t _sizeEra = 0;
    // The parent's rect, valid while the parent and its components are the ones it was found on.
    mutable const Transform* _parentFor = nullptr;
    mutable uint32_t _parentComponents = 0;
    mutable RectTransform* _parentRect = nullptr;
    mutable std::vector<RectTransform*> _childRects;
    mutable size_t _childCount = 0;
    mutable bool _childRectsStale = true;
    mutable bool _seen = false;
    mutable bool _seenActive = false;
    mutable bool _seenReads = false;
    uint8_t _layoutMarks = NeedsLayout;
    bool _targetsChanged = true;
    bool _ownTargetsChanged = true;
    uint32_t _changes = 0;
    KeptTargets _kept;
    bool _laidOut = false;
    glm::vec2 _laidSize{0.0f};
    glm::vec2 _laidPivot{0.0f};
};

// Screen (pixels, y down) and canvas world space (pixels, y up).
glm::vec2 ScreenToWorld(glm::vec2 screenPoint);
glm::vec2 WorldToScreen(glm::vec2 worldPoint);

}  // namespace Engine::Ui
