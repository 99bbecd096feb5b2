#pragma once
// The economy's bindings in the gameplay scope: the store, the ads, the boosters, the wallet's
// services and the offers, the shop's systems, the profit multipliers, the nitro refill's offer
// and the time warp. The economy's systems that take the HUD's presenters (the resources',
// rewards', purchases', offers' and gems' windows) are bound by the scene installer between
// these.
#include "platform/di/Container.h"
#include "shared/install/InstallStep.h"

namespace Game::Runtime::Services::Economy {

void Install(Engine::Di::Container& container, Installers::InstallStep step);

}  // namespace Game::Runtime::Services::Economy
