#pragma once
// A touch mask with a hole (the tutorial overlay): it takes touches everywhere in its rect except
// inside the hole, where they go through to what lies below. It can dim everything but the hole.
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"

#include <optional>

namespace Engine::Ui {

class TouchHoleMask final : public Graphic {
public:
    TouchHoleMask() { Color = glm::vec4(0.0f); }  // dim colour; transparent by default

    // The hole follows this element's screen rect each frame.
    void SetHole(RectTransform* target);
    // A fixed hole in screen pixels (x, y, width, height; y down).
    void SetHoleRect(glm::vec4 screenRect);
    void ClearHole();
    std::optional<glm::vec4> HoleScreenRect() const;

    void Populate(UiMesh& mesh, const glm::mat4& world, float alpha) override;
    bool HitTest(glm::vec2 local) const override;

private:
    Handle<Component> _target;
    std::optional<glm::vec4> _fixed;
};

}  // namespace Engine::Ui
