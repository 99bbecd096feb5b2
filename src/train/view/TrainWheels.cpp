#include "train/view/TrainWheels.h"

#include "platform/core/Time.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace Game::Runtime::Gameplay::Train {

void TrainWheels::Update() {
    _angle = std::fmod(_angle + _speed * Engine::Time::DeltaTime() / WheelRadius * 180.0f / glm::pi<float>(), 360.0f);
    for (Engine::Transform* wheel : Wheels)
        if (wheel) wheel->SetLocalEulerAngles({_angle, 0.0f, 90.0f});
}

}  // namespace Game::Runtime::Gameplay::Train
