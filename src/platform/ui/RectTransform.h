#pragma once
// The rectangle of a UI element inside its parent's: anchors (fractions of the parent, 0,0 the
// bottom-left), a pivot, the anchored position of the pivot from the anchors, and the size delta
// (size beyond what the anchors span). Canvas units, y up. The anchored position and the
// Transform's local position are kept in step either way, so position tweens and
// SetParent(worldPositionStays) work on UI elements as on any object.
#include "platform/core/Component.h"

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
class LayoutGroup;
class RectMask;
class ScrollRect;
class WorldAnchor;

// The UI components beside a RectTransform that the layout and draw walks ask for on every
// element every frame, looked up once and kept until the object's components change.
struct UiParts {
    ContentSizeFitter* Fitter = nullptr;
    LayoutGroup* Group = nullptr;
    ScrollRect* Scroll = nullptr;
    WorldAnchor* Anchor = nullptr;
    RectMask* Mask = nullptr;
    std::vector<CanvasGroup*> Groups;
    std::vector<Graphic*> Graphics;
};

class RectTransform final : public Component {
public:
    // A new UI element under `parent` (or a root when null).
    static RectTransform& Create(std::string name, RectTransform* parent = nullptr);

    glm::vec2 AnchorMin{0.5f};
    glm::vec2 AnchorMax{0.5f};
    glm::vec2 Pivot{0.5f};
    glm::vec2 SizeDelta{100.0f};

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

    glm::vec2 Size() const;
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
    glm::vec2 SizeUnder(glm::vec2 parentSize) const { return parentSize * (AnchorMax - AnchorMin) + SizeDelta; }

    // While the canvas is drawn nothing moves or resizes, so each element's size is worked out once
    // and remembered until the end of the walk instead of being rebuilt from the root on every read.
    static void BeginFrozenSizes();
    static void EndFrozenSizes();

    const UiParts& Parts() const;

private:
    glm::vec2 AnchorReference() const;
    glm::vec2 AnchorReferenceUnder(const RectTransform& parent, glm::vec2 parentSize) const;
    void ApplyReference(glm::vec2 reference) const;
    void Adopt() const;  // takes up a local position someone else wrote

    mutable glm::vec2 _anchored{0.0f};
    mutable glm::vec2 _lastLocal{0.0f};
    mutable glm::vec2 _lastReference{0.0f};
    mutable bool _synced = false;
    mutable UiParts _parts;
    mutable uint32_t _partsVersion = UINT32_MAX;
    mutable glm::vec2 _frozenSize{0.0f};
    mutable uint64_t _frozenStamp = 0;
};

// Screen (pixels, y down) and canvas world space (pixels, y up).
glm::vec2 ScreenToWorld(glm::vec2 screenPoint);
glm::vec2 WorldToScreen(glm::vec2 worldPoint);

}  // namespace Engine::Ui
