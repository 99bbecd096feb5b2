#pragma once
// A touch mask with holes (the tutorial overlay): it takes touches everywhere in its rect except
// inside its holes, where they go through to what lies below. Each hole is a rectangle, a rounded
// rectangle or a circle (the largest one inside its rect) and either sits at a fixed screen rect
// or follows an element. The mask draws its colour (a dimmed layer) or a sprite stretched over its
// rect (an image layer) everywhere but the holes; a transparent colour draws nothing.
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"

#include <optional>
#include <vector>

namespace Engine {
struct Sprite;
}

namespace Engine::Ui {

enum class HoleShape { Rect, RoundedRect, Circle };

class TouchHoleMask final : public Graphic {
public:
    TouchHoleMask() { Color = glm::vec4(0.0f); }  // dim colour; transparent by default

    // The image layer (null: the plain colour).
    const Sprite* LayerSprite = nullptr;

    // One hole in place of all others: it follows this element's screen rect each frame.
    void SetHole(RectTransform* target);
    // One fixed hole in screen pixels (x, y, width, height; y down) in place of all others.
    void SetHoleRect(glm::vec4 screenRect);
    // Adds a hole beside the others; `cornerRadius` in screen pixels for rounded rectangles.
    void AddHole(glm::vec4 screenRect, HoleShape shape = HoleShape::Rect, float cornerRadius = 0.0f);
    void AddHole(RectTransform* target, HoleShape shape = HoleShape::Rect, float cornerRadius = 0.0f);
    void ClearHole();
    size_t HoleCount() const { return _holes.size(); }
    // The first hole's screen rect, if there is one.
    std::optional<glm::vec4> HoleScreenRect() const;
    // Whether a screen point falls in a hole.
    bool InHole(glm::vec2 screenPoint) const;

    void Populate(UiMesh& mesh, const glm::mat4& world, float alpha) override;
    bool HitTest(glm::vec2 local) const override;

private:
    struct Hole {
        HoleShape Shape = HoleShape::Rect;
        float CornerRadius = 0.0f;
        Handle<Component> Target;
        std::optional<glm::vec4> Fixed;
    };
    // A hole's rect now (screen pixels), or nothing when its element is gone.
    static std::optional<glm::vec4> ScreenRectOf(const Hole& hole);
    // The open span of a hole along a screen row, x0..x1; nothing where the row misses it.
    static std::optional<glm::vec2> SpanAt(const Hole& hole, glm::vec4 rect, float y);

    std::vector<Hole> _holes;
};

}  // namespace Engine::Ui
