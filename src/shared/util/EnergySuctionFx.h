#pragma once
// The swirl of sparks drawn into the tap-fever ring while the player holds the screen. It starts
// silent; Play runs the effect with its children, Stop lets the sparks already out finish.
#include "platform/core/Component.h"

namespace Engine {
class ParticleSystem;
}

namespace Game::App::Scripts::Runtime::Util {

class EnergySuctionFx final : public Engine::Component {
public:
    // Tuning kept with the effect for whoever lays out its particles.
    float _radius = 60.0f;
    float _lifetime = 0.6f;
    float _swirl = 60.0f;

    void Play();
    void Stop();
    Engine::ParticleSystem* Particles() const { return _particles; }

protected:
    void Awake() override;

private:
    Engine::ParticleSystem* _particles = nullptr;
};

}  // namespace Game::App::Scripts::Runtime::Util
