#pragma once
// The train's bindings in the gameplay scope: its upgrades, stats and stat modifiers, navigation,
// driving input, added capacity, skins and nitro, the driving modes' switch and the delivery mode,
// the autopilot with its rules, the seat registry, the tap fever; and the code-built templates of
// the train, its cars and its arrow.
#include "frame/config/MainConfig.h"
#include "platform/di/Container.h"
#include "platform/templates/TemplateLibrary.h"
#include "shared/install/InstallStep.h"

namespace Game::Runtime::Gameplay::Train {

void Install(Engine::Di::Container& container, Installers::InstallStep step);
// The train, its simple and special cars under the configuration's names, and the navigation arrow.
void RegisterTemplates(Engine::TemplateLibrary& library, const Data::Configs::MainConfig& config);

}  // namespace Game::Runtime::Gameplay::Train
