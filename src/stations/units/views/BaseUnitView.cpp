/*
 * Turns a direction into a rotation about the vertical axis and applies it to the model root.
 */
#include "stations/units/views/BaseUnitView.h"

#include "platform/core/GameObject.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Game::Runtime::Gameplay::Units {

void BaseUnitView::RotateView(const glm::vec3& direction) {
    float yaw = 0.0f;
    if (glm::dot(direction, direction) > 1e-12f) {
        const glm::vec3 d = glm::normalize(direction);
        // Measured from +z: (1, 0, 0) gives 90 degrees, and a purely vertical direction gives 0.
        yaw = std::atan2(d.x, d.z);
    }
    Engine::Transform& root = _modelRoot ? *_modelRoot : transform();
    root.SetRotation(glm::angleAxis(yaw, glm::vec3(0.0f, 1.0f, 0.0f)));
}

}  // namespace Game::Runtime::Gameplay::Units
