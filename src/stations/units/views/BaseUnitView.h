#pragma once
// The look of a unit, apart from its behaviour: turns the model to face where the unit goes.
#include "platform/core/Component.h"

#include <glm/vec3.hpp>

namespace Game::Runtime::Gameplay::Units {

class BaseUnitView : public Engine::Component {
public:
    Engine::Transform* _modelRoot = nullptr;  // the unit's own transform when unset

    // Turns about the vertical axis only, at once; a zero direction faces +z.
    void RotateView(const glm::vec3& direction);
    void SetLookDirection(const glm::vec3& direction) { RotateView(direction); }
};

}  // namespace Game::Runtime::Gameplay::Units
