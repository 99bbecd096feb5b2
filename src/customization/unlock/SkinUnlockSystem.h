#pragma once
// The depot's paid unlocks by the kind of the skin's condition; one at a time for all skins.
#include "customization/unlock/GemsSkinUnlockSystem.h"
#include "customization/unlock/IapSkinUnlockSystem.h"
#include "customization/unlock/NoAdsPassSkinUnlockSystem.h"
#include "customization/unlock/RewardedAdsSkinUnlockSystem.h"

namespace Game::Runtime::Gameplay::Customization {

class SkinUnlockSystem {
public:
    SkinUnlockSystem(SkinService& skinService, GemsSkinUnlockSystem& gems, IapSkinUnlockSystem& iap,
                     NoAdsPassSkinUnlockSystem& noAdsPass, RewardedAdsSkinUnlockSystem& rewardedAds)
        : _skinService(skinService), _gems(gems), _iap(iap), _noAdsPass(noAdsPass), _rewardedAds(rewardedAds) {}

    // True when the skin became owned by this call. While one unlock waits for a store dialog or
    // an ad, every other call answers false at once.
    Engine::Task<bool> TryUnlock(const TrainItemConfig& item);
    bool IsBusy() const { return _isBusy; }

private:
    Engine::Task<bool> Dispatch(const TrainItemConfig& item);

    SkinService& _skinService;
    GemsSkinUnlockSystem& _gems;
    IapSkinUnlockSystem& _iap;
    NoAdsPassSkinUnlockSystem& _noAdsPass;
    RewardedAdsSkinUnlockSystem& _rewardedAds;
    bool _isBusy = false;
};

}  // namespace Game::Runtime::Gameplay::Customization
