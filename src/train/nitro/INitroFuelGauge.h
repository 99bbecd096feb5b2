#pragma once
// The fuel gauge of the nitro look of the idle toggle: the litres left, a flash on refill, a
// warning when the last portion is used.
namespace Game::Runtime::Gameplay::GameMode::Nitro {

class INitroFuelGauge {
public:
    virtual ~INitroFuelGauge() = default;
    virtual void SetValue(float current, float max) = 0;
    virtual void PlayRefillVfx() = 0;
    virtual void PlayEmptyVfx() = 0;
};

}  // namespace Game::Runtime::Gameplay::GameMode::Nitro
