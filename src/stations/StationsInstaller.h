#pragma once
// The stations' bindings in the gameplay scope that stand apart from the scene installer's
// interleaved services: the passengers' flights onto the train.
#include "platform/di/Container.h"
#include "shared/install/InstallStep.h"

namespace Game::Runtime::Gameplay::Stations {

void Install(Engine::Di::Container& container, Installers::InstallStep step);

}  // namespace Game::Runtime::Gameplay::Stations
