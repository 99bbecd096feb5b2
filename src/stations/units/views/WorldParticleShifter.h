#pragma once
// Moves the live particles of world-space effects (a skin's smoke and sparks) when the world is
// shifted under them, so they jump with it. While the shift is under way their emission over
// distance is off: the jump would otherwise emit a trail along the whole distance.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/particles/Particle.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Engine {
class ParticleSystem;
}

namespace Game::Runtime::Gameplay::Units {

class WorldParticleShifter final : public Engine::Component {
public:
    // Keeps the systems and the emission over distance each has now.
    void Init(const std::vector<Engine::ParticleSystem*>& systems);
    void ShiftAlive(glm::vec3 delta);
    void DisableRateOverDistance();
    void EnableRateOverDistance();
    size_t SystemCount() const { return _worldParticles.size(); }

private:
    std::vector<Engine::Handle<Engine::ParticleSystem>> _worldParticles;
    std::vector<float> _originalRateOverDistance;
    std::vector<Engine::Particle> _buffer;  // reused: grown to the largest system, never shrunk
};

}  // namespace Game::Runtime::Gameplay::Units
