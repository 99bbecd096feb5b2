#pragma once
// The shared services' bindings in the gameplay scope: the touch tester on the HUD canvas and the
// touch input, the scene loads, the entities' ticks, the player's time, the network's state, the
// factories, the tap fever's state and the location slots; and the code-built effects' templates.
// The location menu's model takes the HUD's screen and is bound by the scene installer.
#include "frame/config/MainConfig.h"
#include "platform/di/Container.h"
#include "platform/templates/TemplateLibrary.h"
#include "shared/install/InstallStep.h"

namespace Game::Runtime::Services {

void Install(Engine::Di::Container& container, Installers::InstallStep step);
// The effects of the factory's collection.
void RegisterTemplates(Engine::TemplateLibrary& library, const Data::Configs::MainConfig& config);

}  // namespace Game::Runtime::Services
