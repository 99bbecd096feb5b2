#pragma once
// The gameplay scene's world root: the location's world and the locations map stand under it,
// and spawned objects go under its Container.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace Game::Runtime::Gameplay::World {

class WorldTag : public Engine::Component {
public:
    Engine::Transform* Container() const { return _container ? _container : &transform(); }
    void SetContainer(Engine::Transform* container) { _container = container; }

private:
    Engine::Transform* _container = nullptr;
};

}  // namespace Game::Runtime::Gameplay::World
