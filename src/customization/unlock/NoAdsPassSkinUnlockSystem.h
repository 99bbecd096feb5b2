#pragma once
// Skins that come with the no-ads pass: owned as soon as the "skip_ads" feature is.
#include "customization/SkinService.h"
#include "platform/di/Hooks.h"

namespace Game::Runtime::Services::Economy {
class PlayerFeatures;
class OfferFeatureSystem;
}  // namespace Game::Runtime::Services::Economy

namespace Game::Runtime::Gameplay::Customization {

class NoAdsPassSkinUnlockSystem final : public Engine::Di::IDisposable {
public:
    using DiInterfaces = Engine::Di::Interfaces<Engine::Di::IDisposable>;

    NoAdsPassSkinUnlockSystem(SkinService& skinService, Services::Economy::PlayerFeatures& features,
                              const Data::Configs::MainConfig& config, Services::Economy::OfferFeatureSystem& offers);

    // Checks once, then again whenever the owned features change.
    void Initialize();
    void ShowNoAdsPopup();
    void Dispose() override { _featuresSubscription.Reset(); }

private:
    void CheckIfCanUnlock();

    SkinService& _skinService;
    Services::Economy::PlayerFeatures& _features;
    const Data::Configs::TrainItemsCollectionConfig& _collection;
    Services::Economy::OfferFeatureSystem& _offers;
    Engine::Subscription _featuresSubscription;
};

}  // namespace Game::Runtime::Gameplay::Customization
