/*
 * Takes one skin at a time and hands it to the payment path its unlock condition names. TryUnlock
 * guards the whole attempt with a busy flag, and Dispatch picks the path and returns its answer.
 */
#include "customization/unlock/SkinUnlockSystem.h"

#include "platform/core/Log.h"

namespace Game::Runtime::Gameplay::Customization {

namespace Configs = Data::Configs;

Engine::Task<bool> SkinUnlockSystem::TryUnlock(const TrainItemConfig& item) {
    if (_isBusy || _skinService.IsUnlocked(item.TrainId)) co_return false;
    _isBusy = true;
    bool result = false;
    try {
        result = co_await Dispatch(item);
    } catch (...) {
        // Without this reset an exception from a store or an ad would leave the flag set and block
        // all later unlocks.
        _isBusy = false;
        throw;
    }
    _isBusy = false;
    co_return result;
}

Engine::Task<bool> SkinUnlockSystem::Dispatch(const TrainItemConfig& item) {
    const auto& condition = item.UnlockCondition;
    if (condition.IsAbsent()) {
        Engine::Log::Error("[SkinUnlockSystem] Skin by id {} has UnlockCondition == null", Engine::EnumName(item.TrainId));
        co_return false;
    }
    if (const auto* gems = condition.As<Configs::HardCurrencyCondition>()) co_return _gems.TryPurchase(item, *gems);
    if (const auto* iap = condition.As<Configs::IapCondition>()) co_return co_await _iap.TryPurchase(item, *iap);
    if (const auto* ads = condition.As<Configs::RewardedAdsCondition>())
        co_return co_await _rewardedAds.TryUnlock(item, *ads);
    if (condition.As<Configs::NoAdsPassCondition>()) {
        // The skin comes with the pass, through the feature check, if the player buys it.
        _noAdsPass.ShowNoAdsPopup();
        // Opening the popup grants nothing by itself, so the caller gets false.
        co_return false;
    }
    co_return false;
}

}  // namespace Game::Runtime::Gameplay::Customization
