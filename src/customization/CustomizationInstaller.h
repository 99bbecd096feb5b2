#pragma once
// The depot's bindings in the gameplay scope: the skin systems and unlocks, the showcase and the
// depot's flow.
#include "platform/di/Container.h"
#include "shared/install/InstallStep.h"

namespace Game::Runtime::Gameplay::Customization {

void Install(Engine::Di::Container& container, Installers::InstallStep step);

}  // namespace Game::Runtime::Gameplay::Customization
