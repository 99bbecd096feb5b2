#include "train/view/TrainWheels.h"

#include "platform/core/Time.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace Game::Runtime::Gameplay::Train {

void TrainWheels::Update() {
    _angle = std::fmod(_angle + _speed * Engine::Time::DeltaTime() / WheelRadius * 180.0f / glm::pi<float>(), 360.0f);
    // Every wheel turns by the same angle: one rotation for all of them.
    const glm::quat spin = Engine::EulerToQuat({_angle, 0.0f, 90.0f});
    for (Engine::Transform* wheel : Wheels)
        if (wheel) wheel->SetLocalRotation(spin);
}

}  // namespace Game::Runtime::Gameplay::Train
