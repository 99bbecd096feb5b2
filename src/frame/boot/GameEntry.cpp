/*
 * Prepares the application scope at start: loads the designer data, lets GlobalInstaller bind from
 * it, then registers the builders of the boot and gameplay scenes and a report entry with the
 * active scene's name.
 */
#include "frame/boot/GameEntry.h"

#include "frame/boot/BootInstaller.h"
#include "frame/boot/GlobalInstaller.h"
#include "frame/config/MainConfigLoader.h"
#include "frame/constants/GameConstants.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/host/RunReport.h"
#include "platform/scene/SceneLoader.h"

#include <stdexcept>

namespace Game::Runtime::Boot {

void GameEntry::Install(Engine::Di::Container& appScope) {
    auto loaded = Data::Configs::MainConfigLoader::LoadFromAssets();
    // Thrown before anything is bound or registered, so a failed load leaves the scope untouched.
    if (!loaded) throw std::runtime_error("the designer data does not load: " + loaded.Error);
    GlobalInstaller(loaded.Config).InstallBindings(appScope);

    Engine::SceneLoader::Register(BOOT_SCENE, &BootInstaller::Build);
    Engine::SceneLoader::Register(std::string(Data::GameConstants::Scene::GAME), [](Engine::SceneContext&) {
        Engine::Log::Debug("[Game] Gameplay scene built");
    });

    // The scene is looked up inside the callback; without an active one the entry is null.
    Engine::RunReport::Add("scene", [] {
        auto* scene = Engine::SceneManager::ActiveScene();
        return scene ? Engine::Json::Value(scene->Name()) : Engine::Json::Value(nullptr);
    });
}

}  // namespace Game::Runtime::Boot
