#pragma once
// The game flow's bindings in the gameplay scope: the tutorial's 3D arrow, the tutorial with its
// steps, the location's greeting, the flow's systems (the shortcuts' tasks, the start, the free
// uses, the idle mode's availability, level-ups, offline earnings, the unlock and event-quest
// gates), and the locations map's template.
#include "frame/config/MainConfig.h"
#include "platform/di/Container.h"
#include "platform/templates/TemplateLibrary.h"
#include "shared/install/InstallStep.h"

namespace Game::Runtime::Systems {

void Install(Engine::Di::Container& container, Installers::InstallStep step);
// The locations map.
void RegisterTemplates(Engine::TemplateLibrary& library, const Data::Configs::MainConfig& config);

}  // namespace Game::Runtime::Systems
