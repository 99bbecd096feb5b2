#pragma once
// The leaderboard event's bindings in the gameplay scope: its session, runner and timer, the
// scores and milestones, the bots, the reward and its presenters.
#include "platform/di/Container.h"
#include "shared/install/InstallStep.h"

namespace Game::Runtime::Gameplay::Leaderboard {

void Install(Engine::Di::Container& container, Installers::InstallStep step);

}  // namespace Game::Runtime::Gameplay::Leaderboard
