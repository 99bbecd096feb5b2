#pragma once
// A ferris wheel: the wheel turns about its axle all the time and every cabin keeps hanging
// upright, looking at the same point of the world.
#include "platform/core/Component.h"

namespace Game::Runtime::Gameplay::World {

class FerrisWheel final : public Engine::Component {
public:
    Engine::Transform* _wheel = nullptr;
    float _wheelSpeed = 20.0f;  // degrees per second

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Game::Runtime::Gameplay::World
