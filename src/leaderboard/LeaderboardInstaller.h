#pragma once
// The leaderboard event's bindings in the gameplay scope: its session, runner and timer, the
// scores and milestones, the bots, the reward and its presenters; and the event's templates.
#include "frame/config/MainConfig.h"
#include "platform/di/Container.h"
#include "platform/templates/TemplateLibrary.h"
#include "shared/install/InstallStep.h"

namespace Game::Runtime::Gameplay::Leaderboard {

void Install(Engine::Di::Container& container, Installers::InstallStep step);
// The event's score tokens that fly to its button.
void RegisterTemplates(Engine::TemplateLibrary& library, const Data::Configs::MainConfig& config);

}  // namespace Game::Runtime::Gameplay::Leaderboard
