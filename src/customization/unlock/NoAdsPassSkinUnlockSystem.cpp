/*
 * Unlocks every no-ads-pass skin once the player's features include skipping ads. Initialize does
 * the first check and subscribes to feature changes, so a pass gained later takes the same path.
 */
#include "customization/unlock/NoAdsPassSkinUnlockSystem.h"

#include "economy/features/PlayerFeatures.h"
#include "economy/offers/OfferFeatureSystem.h"

namespace Game::Runtime::Gameplay::Customization {

NoAdsPassSkinUnlockSystem::NoAdsPassSkinUnlockSystem(SkinService& skinService,
                                                     Services::Economy::PlayerFeatures& features,
                                                     const Data::Configs::MainConfig& config,
                                                     Services::Economy::OfferFeatureSystem& offers)
    : _skinService(skinService), _features(features), _collection(config.TrainItemsCollectionConfig), _offers(offers) {}

void NoAdsPassSkinUnlockSystem::Initialize() {
    // The subscription only reports later changes, so a pass already owned needs this direct
    // check.
    CheckIfCanUnlock();
    _featuresSubscription = _features.OnStateChanged.Subscribe([this] { CheckIfCanUnlock(); });
}

void NoAdsPassSkinUnlockSystem::CheckIfCanUnlock() {
    // The check only ever unlocks: without the feature it returns early and takes no skin back.
    if (!_features.SkipAds()) return;
    for (const auto* item : _collection.GetByCondition<Data::Configs::NoAdsPassCondition>())
        if (!_skinService.IsUnlocked(item->TrainId)) _skinService.Unlock(item->TrainId);
}

void NoAdsPassSkinUnlockSystem::ShowNoAdsPopup() { _offers.ShowNoAdsPopup(); }

}  // namespace Game::Runtime::Gameplay::Customization
