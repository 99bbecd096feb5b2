#pragma once
// Switches the gameplay scene's sun off while the depot films its own scene, and on again.
#include "platform/core/Component.h"

namespace Engine {
class Light;
}

namespace Game::Runtime::Gameplay::Customization {

class GameplayLightGate final : public Engine::Component {
public:
    Engine::Light* _light = nullptr;

    void SetEnabled(bool enabled);
};

}  // namespace Game::Runtime::Gameplay::Customization
