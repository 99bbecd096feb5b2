/*
 * Remembers whether the sparks are wanted and passes that on to the particle system, now and again
 * each time the component is enabled.
 */
#include "hud/idle/NitroParticles.h"

#include "platform/particles/ParticleSystem.h"

namespace Game::Runtime::Gameplay::UI::Nitro {

void NitroParticles::SetActive(bool active) {
    _isActive = active;
    if (!_particles) return;
    if (active)
        _particles->Play();
    else
        _particles->Stop();  // live sparks burn out
}

// A SetActive call made before the object was enabled takes effect here.
void NitroParticles::OnEnable() {
    if (_isActive && _particles) _particles->Play();
}

}  // namespace Game::Runtime::Gameplay::UI::Nitro
