#pragma once
// The model of a simple location menu: the current and the next location, and the choice of
// another location, which leaves the current one through the world controller.
#include "frame/config/MainConfig.h"
#include "platform/di/Hooks.h"
#include "shared/locations/ILocationLeaver.h"
#include "shared/locations/LocationViewData.h"

namespace Game::Runtime::Data::Providers {
class GameDataProvider;
class LocationDataProvider;
}  // namespace Game::Runtime::Data::Providers
namespace Game::Runtime::UI {
class GameplayScreen;
class WindowManager;
}  // namespace Game::Runtime::UI

namespace Game::Assets::App::Scripts::Runtime::Gameplay::Locations {

class SelectLocatioManager final : public Engine::Di::IInitializable, public Engine::Di::IDisposable {
public:
    SelectLocatioManager(Game::Runtime::UI::GameplayScreen& gameplayScreen, Game::Runtime::UI::WindowManager& windowManager,
                         const Game::Runtime::Data::Configs::MainConfig& mainConfig,
                         Game::Runtime::Data::Providers::GameDataProvider& gameDataProvider,
                         Game::Runtime::Data::Providers::LocationDataProvider& locationDataProvider);

    void SetMapController(ILocationLeaver& mapController) { _mapController = &mapController; }
    LocationViewData GetCurrentLocationData() const;
    LocationViewData GetNextLocationData() const;
    // Leaves for the chosen map only from a finished location that is not the last configured one.
    void OnSelectLocation(int32_t mapIndex);

    void Initialize() override {}
    void Dispose() override {}

private:
    Game::Runtime::UI::GameplayScreen& _gameplayScreen;
    Game::Runtime::UI::WindowManager& _windowManager;
    const Game::Runtime::Data::Configs::MainConfig& _mainConfig;
    Game::Runtime::Data::Providers::GameDataProvider& _gameDataProvider;
    Game::Runtime::Data::Providers::LocationDataProvider& _locationDataProvider;
    ILocationLeaver* _mapController = nullptr;
};

}  // namespace Game::Assets::App::Scripts::Runtime::Gameplay::Locations
