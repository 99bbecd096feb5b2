#pragma once
// A great wheel that stands still until its building is completed, then turns about its axle
// with every cabin keeping the wheel's own facing.
#include "world/plots/AbsSpecialBuilding.h"

namespace Game::Runtime::Gameplay::World::Special {

class FerrisWheel final : public AbsSpecialBuilding {
public:
    Engine::Transform* _wheel = nullptr;
    float _wheelSpeed = 12.0f;  // degrees per second

protected:
    void Update() override;
};

}  // namespace Game::Runtime::Gameplay::World::Special
