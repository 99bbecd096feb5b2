#pragma once
// A windmill whose sails turn while the component is enabled.
#include "platform/core/Component.h"

namespace Game::Runtime::Gameplay::World {

class Windmill final : public Engine::Component {
public:
    Engine::Transform* _propeller = nullptr;
    float _propellerSpeed = 60.0f;  // degrees per second

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Game::Runtime::Gameplay::World
