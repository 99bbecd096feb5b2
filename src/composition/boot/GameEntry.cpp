/*
 * Prepares the app before its first scene opens and answers the launcher's question about pending
 * saves. Install registers the main quest kinds, loads the designer data, binds the app scope and
 * then registers a builder for each of the two scenes.
 */
#include "composition/boot/GameEntry.h"

#include "composition/boot/BootInstaller.h"
#include "composition/boot/GlobalInstaller.h"
#include "composition/SceneInstaller.h"
#include "frame/config/MainConfigLoader.h"
#include "quests/config/MainQuestConfigs.h"
#include "frame/constants/GameConstants.h"
#include "frame/save/SaveLoadManager.h"
#include "platform/core/Scene.h"
#include "platform/scene/SceneLoader.h"
#include "platform/di/Container.h"

#include <stdexcept>

namespace Game::Runtime::Boot {

void GameEntry::Install(Engine::Di::Container& appScope) {
    Data::Configs::RegisterMainQuestKinds();
    auto loaded = Data::Configs::MainConfigLoader::LoadFromAssets();
    // Thrown before anything is bound or registered, so a failed load leaves no half-filled scope.
    if (!loaded) throw std::runtime_error("the designer data does not load: " + loaded.Error);
    GlobalInstaller(loaded.Config).InstallBindings(appScope);

    Engine::SceneLoader::Register(BOOT_SCENE, &BootInstaller::Build);
    Engine::SceneLoader::Register(std::string(Data::GameConstants::Scene::GAME), &SceneInstaller::Build);
}

bool GameEntry::IsSaving() {
    auto* scene = Engine::SceneManager::GetSceneByName(Data::GameConstants::Scene::GAME);
    auto* container = scene ? Engine::SceneLoader::ContainerOf(*scene) : nullptr;
    // The scene, its container or the save manager may each be absent, for instance during boot;
    // any gap counts as nothing to save.
    auto* manager = container ? container->TryResolve<Services::SaveLoad::SaveLoadManager>() : nullptr;
    return manager && manager->HasPendingSave();
}

}  // namespace Game::Runtime::Boot
