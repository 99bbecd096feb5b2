#pragma once
// The train's bindings in the gameplay scope that take nothing of a later subsystem: its
// navigation, driving input, added capacity and nitro, the driving modes' switch, the
// autopilot's rules with the idle autopilot, the seat registry, the tap fever's state and
// availability; and the code-built templates of the train, its cars and its arrow. The train's
// classes whose constructors take the economy's, the HUD's, the tutorial's, the quests' or the
// depot's services are bound by the scene installer, which knows both sides.
#include "frame/config/MainConfig.h"
#include "platform/di/Container.h"
#include "platform/templates/TemplateLibrary.h"
#include "shared/install/InstallStep.h"

namespace Game::Runtime::Gameplay::Train {

void Install(Engine::Di::Container& container, Installers::InstallStep step);
// The train, its simple and special cars under the configuration's names, and the navigation arrow.
void RegisterTemplates(Engine::TemplateLibrary& library, const Data::Configs::MainConfig& config);

}  // namespace Game::Runtime::Gameplay::Train
