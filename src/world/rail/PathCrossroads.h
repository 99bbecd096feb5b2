#pragma once
// A group of junctions that the collider path selectors refer to.
#include "platform/core/Component.h"
#include "platform/core/Transform.h"

#include <vector>

namespace Game::Runtime::Gameplay::World {

class JunctionSwitchPath;

class PathCrossroads : public Engine::Component {
public:
    std::vector<JunctionSwitchPath*> _junctions;

    bool IsActive() const { return true; }
    bool GetActiveStatus() const { return true; }
    glm::vec3 MyPosition() const { return transform().Position(); }
    Engine::Transform& MyTransform() const { return transform(); }
};

}  // namespace Game::Runtime::Gameplay::World
