#pragma once
// The depot's bindings in the gameplay scope: the skins, the skin systems and unlocks, the
// depot's item views, the showcase and the depot's flow; and the depot window's templates.
#include "frame/config/MainConfig.h"
#include "platform/di/Container.h"
#include "platform/templates/TemplateLibrary.h"
#include "shared/install/InstallStep.h"

namespace Game::Runtime::Gameplay::Customization {

void Install(Engine::Di::Container& container, Installers::InstallStep step);
// The depot window's train slot and bonus views.
void RegisterTemplates(Engine::TemplateLibrary& library, const Data::Configs::MainConfig& config);

}  // namespace Game::Runtime::Gameplay::Customization
