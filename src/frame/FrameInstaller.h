#pragma once
// The game data's bindings in the gameplay scope: the save with its loaders and the providers,
// and the periodic save.
#include "platform/di/Container.h"
#include "shared/install/InstallStep.h"

namespace Game::Runtime::Data {

void Install(Engine::Di::Container& container, Installers::InstallStep step);

}  // namespace Game::Runtime::Data
