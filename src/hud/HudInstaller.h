#pragma once
// The HUD's bindings in the gameplay scope: its scene objects (the screens on the HUD canvas, the
// consent notice, the progress HUD, the pop-ups, the development panel), the windows' manager and
// the HUD's event mediator, the pop-ups' factory, the windows' presenters and what the subsystems
// ask of the HUD through their own interfaces, the nitro views, the time warp's window and the
// leaderboard event's button and window on the gameplay screen; and the HUD's templates.
#include "frame/config/MainConfig.h"
#include "platform/di/Container.h"
#include "platform/templates/TemplateLibrary.h"
#include "shared/install/InstallStep.h"

namespace Game::Runtime::UI {

void Install(Engine::Di::Container& container, Installers::InstallStep step);
// The HUD's windows and items.
void RegisterTemplates(Engine::TemplateLibrary& library, const Data::Configs::MainConfig& config);

}  // namespace Game::Runtime::UI
