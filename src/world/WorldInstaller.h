#pragma once
// The world's bindings in the gameplay scope: its scene objects (the main camera's holder, the
// world's tag, the camera rig, the sound manager), the quest arrows, the road traffic and the
// animals, and the code-built templates of the location worlds.
#include "frame/config/MainConfig.h"
#include "platform/di/Container.h"
#include "platform/templates/TemplateLibrary.h"
#include "shared/install/InstallStep.h"

namespace Game::Runtime::Gameplay::World {

void Install(Engine::Di::Container& container, Installers::InstallStep step);
// The location worlds, the vehicles, the animals and the quest arrow.
void RegisterTemplates(Engine::TemplateLibrary& library, const Data::Configs::MainConfig& config);

}  // namespace Game::Runtime::Gameplay::World
