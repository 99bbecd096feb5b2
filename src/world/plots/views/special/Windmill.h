#pragma once
// A windmill whose sails start turning once its building is completed.
#include "world/plots/AbsSpecialBuilding.h"

namespace Game::Runtime::Gameplay::World::Special {

class Windmill final : public AbsSpecialBuilding {
public:
    Engine::Transform* _propeller = nullptr;
    float _propellerSpeed = 45.0f;  // degrees per second

protected:
    void Update() override;
};

}  // namespace Game::Runtime::Gameplay::World::Special
