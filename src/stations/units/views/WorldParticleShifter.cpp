/*
 * Moves live particles by a given offset and switches emission over distance off and on again.
 * Init records the systems with their rates, and a shift is meant to run between
 * DisableRateOverDistance and EnableRateOverDistance.
 */
#include "stations/units/views/WorldParticleShifter.h"

#include "platform/particles/ParticleSystem.h"

#include <algorithm>

namespace Game::Runtime::Gameplay::Units {

void WorldParticleShifter::Init(const std::vector<Engine::ParticleSystem*>& systems) {
    _worldParticles.clear();
    _originalRateOverDistance.clear();
    for (auto* system : systems) {
        // Nulls are skipped in both lists, so a system and its rate keep the same index. The rate
        // is read now, so calling Init while emission is disabled would record 0.
        if (!system) continue;
        _worldParticles.emplace_back(system);
        _originalRateOverDistance.push_back(system->RateOverDistance);
    }
}

void WorldParticleShifter::ShiftAlive(glm::vec3 delta) {
    for (auto& handle : _worldParticles) {
        auto* system = handle.Get();
        if (!system) continue;
        const auto alive = system->Particles();
        // A negative MaxParticles is raised to 0 before the cast, which would otherwise turn it
        // into a huge size.
        const size_t needed = std::max(alive.size(), static_cast<size_t>(std::max(system->MaxParticles, 0)));
        if (_buffer.size() < needed) _buffer.resize(needed);
        std::copy(alive.begin(), alive.end(), _buffer.begin());
        for (size_t i = 0; i < alive.size(); ++i) _buffer[i].Position += delta;
        system->SetParticles(std::span<const Engine::Particle>(_buffer.data(), alive.size()));
    }
}

void WorldParticleShifter::DisableRateOverDistance() {
    for (auto& handle : _worldParticles)
        if (auto* system = handle.Get()) system->RateOverDistance = 0.0f;
}

void WorldParticleShifter::EnableRateOverDistance() {
    for (size_t i = 0; i < _worldParticles.size(); ++i)
        if (auto* system = _worldParticles[i].Get()) system->RateOverDistance = _originalRateOverDistance[i];
}

}  // namespace Game::Runtime::Gameplay::Units
