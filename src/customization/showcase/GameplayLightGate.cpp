/*
 * Passes an on/off switch to the assigned light and does nothing without one.
 */
#include "customization/showcase/GameplayLightGate.h"

#include "platform/render/Light.h"

namespace Game::Runtime::Gameplay::Customization {

void GameplayLightGate::SetEnabled(bool enabled) {
    if (_light) _light->SetEnabled(enabled);
}

}  // namespace Game::Runtime::Gameplay::Customization
