/*
 * Silences the particle system on its own object in Awake, then plays or stops it on request;
 * without such a component, Play and Stop do nothing.
 */
#include "shared/util/EnergySuctionFx.h"

#include "platform/core/GameObject.h"
#include "platform/particles/ParticleSystem.h"

namespace Game::App::Scripts::Runtime::Util {

void EnergySuctionFx::Awake() {
    _particles = gameObject().GetComponent<Engine::ParticleSystem>();
    if (!_particles) return;
    _particles->PlayOnAwake = false;
    _particles->Stop(true, true);
}

void EnergySuctionFx::Play() {
    if (_particles) _particles->Play(true);
}

void EnergySuctionFx::Stop() {
    if (_particles) _particles->Stop(true, false);
}

}  // namespace Game::App::Scripts::Runtime::Util
