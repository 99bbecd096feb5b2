#include "flow/locations/LocationWelcomeService.h"

#include "frame/config/MainConfig.h"
#include "frame/providers/LocationDataProvider.h"
#include "platform/core/Log.h"
#include "shared/texts/LocalizationExtension.h"
#include "ui/windows/WindowManager.h"
#include "flow/ui/LocationPreviews.h"
#include "hud/windows/flow/WelcomeWindow.h"

namespace Game::Runtime::Systems {

LocationWelcomeService::LocationWelcomeService(Data::Providers::LocationDataProvider& locationDataProvider,
                                               UI::WindowManager& windowManager, const Data::Configs::MainConfig& config,
                                               ILocationSkinOffer& skinOffer)
    : _locationDataProvider(locationDataProvider), _windowManager(windowManager), _config(config), _skinOffer(skinOffer) {}

void LocationWelcomeService::TryShowWelcome() {
    ++_shownCount;
    // The welcome stands in for the offline earnings, which would let the saves stamp the time
    // spent here; without that the first absence from the new location would never be paid.
    _locationDataProvider.CanChangeOfflineTime = true;
    ShowWelcomeWindowAsync().Forget();
}

void LocationWelcomeService::UseSkin() {
    if (_locationSkinId >= 0) _skinOffer.Equip(_locationSkinId);
}

Engine::Task<void> LocationWelcomeService::ShowWelcomeWindowAsync() {
    auto* window = co_await _windowManager.OpenWindowAsync<UI::WelcomeWindow>(/*isPriority=*/false, _scope.Token());
    const auto id = _locationDataProvider.CurrentLocationID();
    UI::WelcomeWindow::WelcomeSettings settings;
    settings.LocationName = Util::Extensions::LocalizationExtension::Localize(id);
    const int32_t slot = _locationDataProvider.GetSlotByLocationId(id);
    if (slot >= 0 && slot < static_cast<int32_t>(_config.Level.Maps.size()))
        settings.Preview = _config.Level.Maps[static_cast<size_t>(slot)].Preview;
    UI::LocationPreviews::Get(settings.Preview, id);
    if (const auto offer = _skinOffer.FindOffer(id)) {
        settings.WithSkin = true;
        settings.SkinPreview = offer->Icon;
        _locationSkinId = offer->TrainId;
    }
    window->PostInit(settings, [this] { UseSkin(); });
}

}  // namespace Game::Runtime::Systems
