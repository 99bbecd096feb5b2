#pragma once
// The sparks of the fuel gauge: they run while the train drives itself.
#include "platform/core/Component.h"

namespace Engine {
class ParticleSystem;
}

namespace Game::Runtime::Gameplay::UI::Nitro {

class NitroParticles : public Engine::Component {
public:
    Engine::ParticleSystem* _particles = nullptr;

    void SetActive(bool active);
    bool IsActive() const { return _isActive; }

protected:
    void OnEnable() override;

private:
    bool _isActive = false;
};

}  // namespace Game::Runtime::Gameplay::UI::Nitro
