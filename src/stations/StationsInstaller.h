#pragma once
// The stations' bindings in the gameplay scope: the stations' progression, the passengers'
// factory and their flights onto the train; and the passengers' code-built templates.
#include "frame/config/MainConfig.h"
#include "platform/di/Container.h"
#include "platform/templates/TemplateLibrary.h"
#include "shared/install/InstallStep.h"

namespace Game::Runtime::Gameplay::Stations {

void Install(Engine::Di::Container& container, Installers::InstallStep step);
// The passengers and the quest characters.
void RegisterTemplates(Engine::TemplateLibrary& library, const Data::Configs::MainConfig& config);

}  // namespace Game::Runtime::Gameplay::Stations
