#pragma once
// The economy's bindings in the gameplay scope that stand apart from the scene installer's
// interleaved services and systems: the nitro refill's offer and the time warp.
#include "platform/di/Container.h"
#include "shared/install/InstallStep.h"

namespace Game::Runtime::Services::Economy {

void Install(Engine::Di::Container& container, Installers::InstallStep step);

}  // namespace Game::Runtime::Services::Economy
