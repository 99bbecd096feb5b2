/*
 * Prices and applies the shortcuts of a build task, choosing by the task's state: Progress means a
 * timer to skip, Resources means missing goods to grant. The Open methods hand the task to the
 * window, which comes back for the price and for payment by gems or ad. Both payments end in
 * ApplyTask, which reads the state again. Tasks are held by pointer across ads, so their Life
 * token is tested before they are touched afterwards.
 */
#include "flow/shortcuts/ProgressionTaskSystem.h"

#include "economy/ads/AdsManager.h"
#include "economy/ads/AdsService.h"
#include "economy/ads/RewardAd.h"
#include "economy/rewards/GemsSpendSystem.h"
#include "flow/shortcuts/FreeUsesSystem.h"
#include "flow/shortcuts/ShortcutCosts.h"
#include "frame/remote/RemoteConfigService.h"
#include "stations/progression/ProgressionTask.h"
#include "train/stats/TrainStatsModifierSystem.h"

#include <algorithm>
#include <cmath>

namespace Game::Runtime::Systems {

using Gameplay::Stations::ProgressionTask;
using State = ProgressionTask::TaskState;

ProgressionTaskSystem::ProgressionTaskSystem(IProgressionTaskPresentation& presentation,
                                             Services::Economy::GemsSpendSystem& gemsSpendSystem,
                                             Services::Economy::AdsService& ads, FreeUsesSystem& freeUses,
                                             Train::TrainStatsModifierSystem& modifierSystem,
                                             Services::Economy::AdsManager& adsManager)
    : _presentation(presentation),
      _gemsSpendSystem(gemsSpendSystem),
      _ads(ads),
      _freeUses(freeUses),
      _modifierSystem(modifierSystem),
      _adsManager(adsManager) {}

bool ProgressionTaskSystem::CanShowInstantUpgradeReward() const { return _adsManager.CanShowInstantUpgradeReward(); }

bool ProgressionTaskSystem::SkipRewardedAds() const { return _adsManager.PremiumNoAds(); }

void ProgressionTaskSystem::ShowInstantUpgrade(ProgressionTask& task) {
    auto* adsManager = &_adsManager;
    // The callback captures the manager and the task but not this system. When the task is gone it
    // returns first, so the instant-upgrade time is not updated and the raw pointer is not
    // followed.
    _adsManager.TryShowRewardAd(
        Services::Economy::RewardAd::InstantUpgrade,
        [adsManager, target = &task, life = task.Life()] {
            if (life.expired()) return;
            adsManager->UpdateInstantUpgradeTime();
            target->InstantUpgradeApply();
        },
        {});
}

void ProgressionTaskSystem::OpenSkipTimer(ProgressionTask& task) { _presentation.Show(task); }

void ProgressionTaskSystem::OpenGetResources(ProgressionTask& task) {
    // Calculated before the window opens, since GetGemsPrice adds up FullGetResources.
    task.CalculateFullGetResources();
    _presentation.Show(task);
}

// A running timer is priced by its seconds alone: 300 s cost 10 gems. Otherwise the non-coin
// amounts are summed and priced on one curve, with coins priced apart: 50 + 70 goods make 120,
// which cost 11 gems, plus the coin part.
int32_t ProgressionTaskSystem::GetGemsPrice(const ProgressionTask& task) const {
    if (task.State() == State::Progress) return TimerSkipCost::GetCost(task.Seconds());
    int32_t resources = 0;
    int32_t coinPart = 0;
    for (const auto& line : task.FullGetResources()) {
        if (line.Type != Data::ResourceType::Coin) {
            resources += line.Amount;
            continue;
        }
        // Ten gems buy the coins of one rewarded coin ad.
        const float perGem = static_cast<float>(std::max(1, _modifierSystem.GetModifiedRewardedAdsSoftCurrencySum())) / 10.0f;
        // With 500 coins per ad a gem buys 50, so 1230 missing coins give 24.6, taken up to 25
        // unless MinCoinsGems is higher. The floor of 1 on the ad's coins keeps the divisor above
        // zero.
        coinPart = std::max(Services::RemoteConfig::RemoteConfigService::MinCoinsGems(),
                            static_cast<int32_t>(std::ceil(static_cast<float>(line.Amount) / perGem)));
    }
    return ResourceBuyCost::GetCost(resources) + coinPart;
}

bool ProgressionTaskSystem::IsFreeSkip(const ProgressionTask& task) const {
    return task.State() == State::Progress && _freeUses.IsFreeUseSkipTimer(task.ID());
}

bool ProgressionTaskSystem::ApplyWithGems(ProgressionTask* task, const glm::vec3& from) {
    if (!task) return false;
    const bool resources = task->State() == State::Resources;
    // Gems are taken before anything is applied; a failed spend leaves the task as it was.
    if (!_gemsSpendSystem.TrySpendGems(GetGemsPrice(*task), "level_upgrade",
                                       resources ? Services::Economy::RewardAd::GetResources
                                                 : Services::Economy::RewardAd::SkipTimer))
        return false;
    ApplyTask(*task, true, from);
    return true;
}

Engine::Task<bool> ProgressionTaskSystem::ApplyWithAds(ProgressionTask* task, glm::vec3 from) {
    if (!task) co_return false;
    if (IsFreeSkip(*task)) {
        // The free use is marked before the skip, and no ad is shown.
        _freeUses.SetUsedSkipTimer(task->ID());
        ApplyTask(*task, false, from);
        co_return true;
    }
    const bool resources = task->State() == State::Resources;
    // The task's own countdown may finish while the ad plays, or the task go with its station:
    // it is looked at again once the ad has paid.
    const auto life = task->Life();
    const bool paid = co_await _ads.ShowRewarded(resources ? Services::Economy::RewardAd::GetResources
                                                           : Services::Economy::RewardAd::SkipTimer);
    if (!paid || life.expired()) co_return false;
    ApplyTask(*task, false, from);
    co_return true;
}

// A task that left both states while an ad played, for instance because its countdown ended, gets
// nothing here.
void ProgressionTaskSystem::ApplyTask(ProgressionTask& task, bool withGems, const glm::vec3& from) {
    if (task.State() == State::Progress)
        task.SkipTimer();
    else if (task.State() == State::Resources)
        task.ApplyGetResources(withGems, from);
}

}  // namespace Game::Runtime::Systems
