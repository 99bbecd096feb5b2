/*
 * Pays a coin sum, read once at construction, for gems at once or for a rewarded ad when it
 * completes. Both routes end in Pay, which gives the coins, reports them, and marks the button
 * activated before releasing it.
 */
#include "economy/ads/RewardAdsButtonWorker.h"

#include "economy/ads/AdsManager.h"
#include "economy/ads/RewardAd.h"
#include "economy/rewards/GemsSpendSystem.h"
#include "economy/rewards/RewardSystem.h"
#include "platform/di/Container.h"
#include "shared/analytics/GameAnalyticsService.h"
#include "shared/texts/SumExtensions.h"
#include "train/stats/TrainStatsModifierSystem.h"

namespace Game::Runtime::Services::Economy {

RewardAdsButtonWorker::RewardAdsButtonWorker(const Data::Configs::BaseAdsButtonData& data,
                                             Engine::Di::Container& container)
    : BaseAdsButtonWorker(data, container), _rewardSystem(container.Resolve<RewardSystem>()) {
    // Without the modifier system the sum stays 0.
    if (auto* modifiers = container.TryResolve<Systems::Train::TrainStatsModifierSystem>())
        _rewardSum = modifiers->GetModifiedRewardedAdsSoftCurrencySum();
}

std::string RewardAdsButtonWorker::RewardSum() const {
    return Util::Extensions::SumExtensions::GetPriceNoSprite(_rewardSum);
}

void RewardAdsButtonWorker::TryActivate(const glm::vec3&, bool gems) {
    if (IsActivated() || IsReleased()) return;
    if (gems) {
        if (_gemsSpendSystem.TrySpendGems(GemsPrice, "money_bonus", _data.Placement)) Pay();
        return;
    }
    if (!IsCanShowAds()) return;
    // The ad may answer after this worker is gone, so the callback tests the token before it
    // touches `this`.
    std::weak_ptr<int> life = _life;
    _adsManager.TryShowRewardAd(RewardAd::MoneyBonus, [this, life] {
        if (!life.expired()) Pay();
    }, {});
}

void RewardAdsButtonWorker::Pay() {
    // Gems can be spent while an ad's answer is pending; whichever route comes second stops here.
    if (IsActivated()) return;
    _rewardSystem.GiveCurrency(_rewardSum, _viewPosition).Forget();
    Analytics::GameAnalyticsService::Instance().OnTakeAdsMoney(_rewardSum);
    OnActivated();
    Release();
}

}  // namespace Game::Runtime::Services::Economy
