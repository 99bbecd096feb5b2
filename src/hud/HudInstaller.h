#pragma once
// The HUD's bindings in the gameplay scope: the windows' presenters, the nitro views and the
// leaderboard event's button and window on the gameplay screen.
#include "platform/di/Container.h"
#include "shared/install/InstallStep.h"

namespace Game::Runtime::UI {

void Install(Engine::Di::Container& container, Installers::InstallStep step);

}  // namespace Game::Runtime::UI
