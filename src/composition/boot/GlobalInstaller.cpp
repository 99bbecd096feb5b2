/*
 * Binds the services shared by all scenes into the app container: game state, designer config,
 * scene loading, the save repository, ads and interface sounds.
 */
#include "composition/boot/GlobalInstaller.h"

#include "composition/adapters/UiSoundsAdapter.h"
#include "economy/ads/IAdSdk.h"
#include "economy/ads/MediationAdSdk.h"
#include "frame/save/Repository.h"
#include "frame/save/data/GameStateData.h"
#include "shared/scenes/SceneService.h"

namespace Game::Runtime::Boot {

GlobalInstaller::GlobalInstaller(std::shared_ptr<Data::Configs::MainConfig> mainConfig)
    : _mainConfig(std::move(mainConfig)) {}

void GlobalInstaller::InstallBindings(Engine::Di::Container& container) {
    using Engine::Di::Form;
    using Engine::Di::When;
    container.Bind<Data::GameStateData>(Form::Self, When::FirstUse);
    auto config = _mainConfig;
    // The lambda holds its own shared pointer because the installer is a temporary in
    // GameEntry::Install. The container receives a copy of the config, so later changes to that
    // copy do not reach the loaded original.
    container.BindFactory<Data::Configs::MainConfig>(
        [config](Engine::Di::Container&) { return std::make_unique<Data::Configs::MainConfig>(*config); });
    container.Bind<Services::Scenes::SceneService>();
    container.Bind<Services::SaveLoad::Repository>();
    container.BindTo<Services::Ads::IAdSdk, Services::Ads::MediationAdSdk>();
    // App-wide: windows of any scene may still close while the scene goes.
    container.BindTo<UI::IUiSounds, UiSoundsAdapter>(When::FirstUse);
}

}  // namespace Game::Runtime::Boot
