#include "flow/locations/LocationWelcomeService.h"

#include "frame/config/MainConfig.h"
#include "frame/providers/LocationDataProvider.h"
#include "platform/core/Log.h"
#include "shared/texts/LocalizationExtension.h"
#include "flow/ui/LocationPreviews.h"

namespace Game::Runtime::Systems {

LocationWelcomeService::LocationWelcomeService(Data::Providers::LocationDataProvider& locationDataProvider,
                                               ILocationWelcomeWindow& window, const Data::Configs::MainConfig& config,
                                               ILocationSkinOffer& skinOffer)
    : _locationDataProvider(locationDataProvider), _window(window), _config(config), _skinOffer(skinOffer) {}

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
    // The window is filled once it is open: the skin offer is looked up only then.
    co_await _window.ShowAsync([this] { return Settings(); }, [this] { UseSkin(); }, _scope.Token());
}

ILocationWelcomeWindow::WelcomeSettings LocationWelcomeService::Settings() {
    const auto id = _locationDataProvider.CurrentLocationID();
    ILocationWelcomeWindow::WelcomeSettings settings;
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
    return settings;
}

}  // namespace Game::Runtime::Systems
