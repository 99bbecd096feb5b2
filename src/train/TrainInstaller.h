#pragma once
// The train's bindings in the gameplay scope that take nothing of a later subsystem: the
// autopilot's rules with the idle autopilot, the seat registry, and the tap fever's state. The
// train's classes whose constructors take the HUD's, the tutorial's, the quests' or the depot's
// services are bound by the scene installer, which knows both sides.
#include "platform/di/Container.h"
#include "shared/install/InstallStep.h"

namespace Game::Runtime::Gameplay::Train {

void Install(Engine::Di::Container& container, Installers::InstallStep step);

}  // namespace Game::Runtime::Gameplay::Train
