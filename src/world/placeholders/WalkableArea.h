#pragma once
// A flat box of ground that walking units may use; the navigation mesh is built from these.
#include "platform/core/Component.h"

#include <glm/glm.hpp>

namespace Game::Runtime::Gameplay::World {

class WalkableArea : public Engine::Component {
public:
    glm::vec3 Size{10.0f, 0.2f, 10.0f};
};

}  // namespace Game::Runtime::Gameplay::World
