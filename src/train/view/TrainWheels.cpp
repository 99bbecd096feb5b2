#include "train/view/TrainWheels.h"

#include "platform/core/Time.h"

#include <glm/gtc/constants.hpp>

#include <bit>
#include <cmath>
#include <cstdint>

namespace Game::Runtime::Gameplay::Train {

void TrainWheels::Update() {
    _angle = std::fmod(_angle + _speed * Engine::Time::DeltaTime() / WheelRadius * 180.0f / glm::pi<float>(), 360.0f);
    // Every wheel turns by the same angle: one rotation for all of them.
    if (std::bit_cast<uint32_t>(_angle) != std::bit_cast<uint32_t>(_spinAngle)) {
        _spinAngle = _angle;
        _spin = Engine::EulerToQuat({_angle, 0.0f, 90.0f});
        _spun.clear();
    }
    if (_spun == Wheels) return;
    for (Engine::Transform* wheel : Wheels)
        if (wheel) wheel->SetLocalRotation(_spin);
    _spun = Wheels;
}

}  // namespace Game::Runtime::Gameplay::Train
