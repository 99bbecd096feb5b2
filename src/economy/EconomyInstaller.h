#pragma once
// The economy's bindings in the gameplay scope: the store, the ads, the boosters, the wallet's
// services and the offers, the economy's systems (resources, rewards, purchases, the shop, offers,
// gem spending, the profit multipliers), the nitro refill's offer and the time warp.
#include "platform/di/Container.h"
#include "shared/install/InstallStep.h"

namespace Game::Runtime::Services::Economy {

void Install(Engine::Di::Container& container, Installers::InstallStep step);

}  // namespace Game::Runtime::Services::Economy
