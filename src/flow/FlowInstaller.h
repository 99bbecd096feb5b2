#pragma once
// The game flow's bindings in the gameplay scope: the tutorial with its steps, the location's
// greeting, the start, the free uses, the idle mode's availability and the unlock gates, and the
// locations map's template. The flow's systems that take the HUD's presenters (the shortcuts'
// tasks, level-ups, offline earnings and the event quests' gate) are bound by the scene installer.
#include "frame/config/MainConfig.h"
#include "platform/di/Container.h"
#include "platform/templates/TemplateLibrary.h"
#include "shared/install/InstallStep.h"

namespace Game::Runtime::Systems {

void Install(Engine::Di::Container& container, Installers::InstallStep step);
// The locations map.
void RegisterTemplates(Engine::TemplateLibrary& library, const Data::Configs::MainConfig& config);

}  // namespace Game::Runtime::Systems
