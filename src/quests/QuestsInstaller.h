#pragma once
// The quests' bindings in the gameplay scope: the quest manager with its runners and what the
// quests show of themselves, and the code-built templates of the quest cards and quest objects.
#include "frame/config/MainConfig.h"
#include "platform/di/Container.h"
#include "platform/templates/TemplateLibrary.h"
#include "shared/install/InstallStep.h"

namespace Game::Runtime::Gameplay::Quests {

void Install(Engine::Di::Container& container, Installers::InstallStep step);
// The central main quest's card and the main and side quests' world objects.
void RegisterTemplates(Engine::TemplateLibrary& library, const Data::Configs::MainConfig& config);

}  // namespace Game::Runtime::Gameplay::Quests
