#pragma once
// Base of everything a canvas draws. The layout pass calls Populate with the element's world
// matrix; touches hit a graphic inside its rect when `RaycastTarget` is on.
#include "platform/core/Component.h"
#include "platform/ui/UiMesh.h"

#include <glm/glm.hpp>

#include <cstdint>

namespace Engine::Ui {

class RectTransform;

class Graphic : public Component {
public:
    glm::vec4 Color{1.0f};
    bool RaycastTarget = true;
    bool Grayscale = false;

    RectTransform& Rect() const;
    float Alpha() const { return Color.a; }
    void SetAlpha(float alpha) { Color.a = alpha; }

    virtual void Populate(UiMesh& mesh, const glm::mat4& world, float alpha) = 0;
    // `local`: a point in the element's local units around its pivot.
    virtual bool HitTest(glm::vec2 local) const;
    // What a layout group gives this element when it controls its size (negative: no opinion).
    virtual glm::vec2 PreferredSize() const { return glm::vec2(-1.0f); }

private:
    // The rect beside it, found again once the object's components change.
    mutable RectTransform* _rect = nullptr;
    mutable uint32_t _rectComponents = 0;
};

}  // namespace Engine::Ui
