#pragma once
// The shared services' bindings in the gameplay scope that stand apart from the scene
// installer's interleaved services: the tap fever's state and the location slots.
#include "platform/di/Container.h"
#include "shared/install/InstallStep.h"

namespace Game::Runtime::Services {

void Install(Engine::Di::Container& container, Installers::InstallStep step);

}  // namespace Game::Runtime::Services
