#pragma once
// The welcome of a newly entered location: the start of play opens the welcome window (its name
// and picture) in place of the offline earnings, and offers the location's own train skin when it
// is ready and not seen yet.
#include "flow/locations/ILocationSkinOffer.h"
#include "flow/locations/ILocationWelcomeWindow.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"

namespace Game::Runtime::Data::Configs {
struct MainConfig;
}
namespace Game::Runtime::Data::Providers {
class LocationDataProvider;
}

namespace Game::Runtime::Systems {

class LocationWelcomeService final {
public:
    LocationWelcomeService(Data::Providers::LocationDataProvider& locationDataProvider, ILocationWelcomeWindow& window,
                           const Data::Configs::MainConfig& config, ILocationSkinOffer& skinOffer);
    ~LocationWelcomeService() { _scope.Cancel(); }

    // Starts the welcome and returns at once.
    void TryShowWelcome();
    // Equips the skin the window offered.
    void UseSkin();

    // How often the start of play asked for the welcome.
    int ShownCount() const { return _shownCount; }

private:
    Engine::Task<void> ShowWelcomeWindowAsync();
    // What the window shows of the current location; notes the skin it offers.
    ILocationWelcomeWindow::WelcomeSettings Settings();

    Data::Providers::LocationDataProvider& _locationDataProvider;
    ILocationWelcomeWindow& _window;
    const Data::Configs::MainConfig& _config;
    ILocationSkinOffer& _skinOffer;
    int32_t _locationSkinId = -1;
    int _shownCount = 0;
    Engine::CancellationTokenSource _scope;
};

}  // namespace Game::Runtime::Systems
