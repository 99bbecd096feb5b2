#pragma once
// Keeps an object turned along a direction: it looks that way when created and whenever it is
// given a new direction.
#include "platform/core/Component.h"

#include <glm/glm.hpp>

namespace Game::Runtime::Gameplay::World {

class RotateFromDirection final : public Engine::Component {
public:
    glm::vec3 _lookDirection{0.0f, 0.0f, 1.0f};

    void UpdateLookRotation(const glm::vec3& direction);

protected:
    void Awake() override;

private:
    void Look();
};

}  // namespace Game::Runtime::Gameplay::World
