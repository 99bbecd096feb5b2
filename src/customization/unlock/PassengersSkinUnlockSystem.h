/*
 * Declares the passenger skin check together with the total and the event a progress display can
 * use.
 */
#pragma once
// Skins for passengers delivered in all locations together; checked again after every delivery.
#include "customization/SkinService.h"
#include "platform/di/Hooks.h"

namespace Game::Runtime::Data::Providers {
class LocationDataProvider;
}

namespace Game::Runtime::Gameplay::Customization {

class PassengersSkinUnlockSystem final : public Engine::Di::IDisposable {
public:
    using DiInterfaces = Engine::Di::Interfaces<Engine::Di::IDisposable>;

    PassengersSkinUnlockSystem(SkinService& skinService, const Data::Configs::MainConfig& config,
                               Data::Providers::LocationDataProvider& locations);

    // Raises ProgressChanged once itself, so only listeners subscribed earlier hear that first
    // check.
    void Initialize();
    void CheckIfCanUnlock();
    int64_t GetTransported() const;
    void Dispose() override { _deliveredSubscription.Reset(); }

    // Carries no value; listeners read the new total from GetTransported.
    Engine::Event<> ProgressChanged;

private:
    SkinService& _skinService;
    const Data::Configs::TrainItemsCollectionConfig& _collection;
    Data::Providers::LocationDataProvider& _locations;
    // Its handler captures this, so Dispose has to run before the object goes away.
    Engine::Subscription _deliveredSubscription;
};

}  // namespace Game::Runtime::Gameplay::Customization
