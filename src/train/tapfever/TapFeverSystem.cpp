/*
 * Moves the stored energy towards zero or the maximum at a constant rate, depending on the drain
 * flag. Step writes the new energy to the service before raising events, so listeners that read
 * the meter see the new value.
 */
#include "train/tapfever/TapFeverSystem.h"

#include "frame/config/MainConfig.h"
#include "shared/tapfever/TapFeverService.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Game::Runtime::Systems::TapFever {

TapFeverSystem::TapFeverSystem(App::Scripts::Runtime::Services::TapFever::TapFeverService& service,
                               const Data::Configs::MainConfig& config)
    : _service(service), _config(config.TapFeverConfig) {}

void TapFeverSystem::Initialize() {
    _isDraining = false;
    _service.SetEnergy(_config.EnergyMax);
    // Both flags start from the stored energy, so BecameFull and BecameEmpty mark later crossings
    // and not the starting state.
    _wasFull = IsFullEnergy();
    _wasEmpty = _service.Energy() <= 0.0f;
}

float TapFeverSystem::Normalized() const { return _config.EnergyMax > 0.0f ? _service.Energy() / _config.EnergyMax : 0.0f; }
bool TapFeverSystem::IsEmpty() const { return _service.Energy() <= 0.0f; }
bool TapFeverSystem::IsFullEnergy() const { return _service.Energy() >= _config.EnergyMax; }

void TapFeverSystem::Step(float dt) {
    const float energy = _service.Energy();
    if (_isDraining && energy <= 0.0f) return;
    if (!_isDraining && energy >= _config.EnergyMax) return;
    // The durations are for a whole meter: with a maximum of 100 and a drain of 4 seconds the rate
    // is -25 per second, so a 0.1 second step takes 2.5.
    const float rate = _isDraining ? -_config.EnergyMax / _config.DrainDuration : _config.EnergyMax / _config.RegenDuration;
    if (!std::isfinite(rate)) return;  // a zero duration in the data: the meter stays where it is
    const float next = std::clamp(energy + rate * dt, 0.0f, std::max(0.0f, _config.EnergyMax));
    const float tolerance = std::max(1e-6f * std::max(std::fabs(energy), std::fabs(next)),
                                     std::numeric_limits<float>::denorm_min() * 8.0f);
    if (std::fabs(next - energy) < tolerance) return;
    _service.SetEnergy(next);
    NormalizedEnergyChanged(_config.EnergyMax > 0.0f ? next / _config.EnergyMax : 0.0f);
    const bool full = next >= _config.EnergyMax;
    if (full && !_wasFull) BecameFull();
    _wasFull = full;
    const bool empty = next <= 0.0f;
    if (empty && !_wasEmpty) BecameEmpty();
    _wasEmpty = empty;
}

}  // namespace Game::Runtime::Systems::TapFever
