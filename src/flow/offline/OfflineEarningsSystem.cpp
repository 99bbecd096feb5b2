/*
 * Pays coins for an absence through a coroutine that measures the time since the stored location
 * time, opens the window and loops until an answer settles it. CanChangeOfflineTime is the state
 * shared with the saves: it is off from the decision to show the window until payment, so the
 * start of the absence stays put. The stored time is moved to now before the coins are granted.
 */
#include "flow/offline/OfflineEarningsSystem.h"

#include "economy/rewards/GemsSpendSystem.h"
#include "economy/rewards/RewardSystem.h"
#include "economy/ads/AdsService.h"
#include "frame/providers/LocationDataProvider.h"
#include "frame/remote/RemoteConfigService.h"
#include "platform/core/Log.h"
#include "shared/time/TimeExtensions.h"
#include "train/stats/TrainStatsModifierSystem.h"

#include <algorithm>

namespace Game::Runtime::Systems {

using Result = IOfflineEarningsPresentation::Result;
using Services::RemoteConfig::RemoteConfigService;
using Util::Extensions::TimeExtensions;

OfflineEarningsSystem::OfflineEarningsSystem(Data::Providers::LocationDataProvider& locationDataProvider,
                                             IOfflineEarningsPresentation& presentation,
                                             Train::TrainStatsModifierSystem& modifierSystem,
                                             Services::Economy::GemsSpendSystem& gemsSpendSystem,
                                             Services::Economy::RewardSystem& rewardSystem,
                                             Services::Economy::AdsService& adsService)
    : _locationDataProvider(locationDataProvider),
      _presentation(presentation),
      _modifierSystem(modifierSystem),
      _gemsSpendSystem(gemsSpendSystem),
      _rewardSystem(rewardSystem),
      _adsService(adsService) {}

// The share of the two-hour cap spent away, clamped to 0..1, times three average upgrade prices,
// with the fraction cut off. With an average of 100, 3600 s give 0.5 x 300 = 150 coins, and 7200 s
// or more give 300.
int32_t OfflineEarningsSystem::Reward(int32_t secondsAway, int32_t averageUpgradesPrice) {
    const float part = std::clamp(static_cast<float>(secondsAway) / static_cast<float>(MaxOfflineSeconds), 0.0f, 1.0f);
    return static_cast<int32_t>(part * static_cast<float>(averageUpgradesPrice * 3));
}

void OfflineEarningsSystem::ShowOfflineEarnings() {
    ++_shownCount;
    // The app went to the background for the ad of a running payment: that absence is being paid.
    if (_isPaying) return;
    Run().Forget();
}

Engine::Task<void> OfflineEarningsSystem::Run() {
    auto& locations = _locationDataProvider;
    // Set before the early returns, so that a run which opens no window leaves the saves free to
    // stamp the time.
    locations.CanChangeOfflineTime = true;
    if (!RemoteConfigService::OfflineEarnings) co_return;
    const int64_t last = locations.LastLocationTime();
    if (last == 0) co_return;
    const int64_t away = TimeExtensions::Now() - last;
    // Clamped while still 64-bit, so the narrowing cannot overflow; a clock set back gives 0 and
    // ends the run below the minimum.
    const int32_t seconds = static_cast<int32_t>(std::clamp<int64_t>(away, 0, MaxOfflineSeconds));
    if (seconds < MinOfflineSeconds) co_return;
    // While the window is open, saves leave the start of the absence where it is.
    locations.CanChangeOfflineTime = false;

    const int32_t averagePrice = _modifierSystem.GetModifiedAverageUpgradesPrice();
    int32_t reward = Reward(seconds, averagePrice);
    _presentation.TryCancel();
    co_await _presentation.Show(reward, seconds, MaxOfflineSeconds, GemsMultiplier, GemsPrice, AdsMultiplier);

    const std::weak_ptr<bool> alive = _alive;
    while (true) {
        const Result result = co_await _presentation.WaitForAction();
        // Returns without touching CanChangeOfflineTime, which the newer run has already switched
        // off for its own window.
        if (result == Result::Cancel) co_return;  // a newer run has the window
        if (result == Result::Close) break;
        if (result == Result::Gems) {
            // A failed spend leaves the reward as it was and waits for another answer in the same
            // window.
            if (!_gemsSpendSystem.TrySpendGems(GemsPrice, "offline_earnings", locations.CurLocationName())) continue;
            reward *= GemsMultiplier;
            break;
        }
        _isPaying = true;
        const bool watched = co_await _adsService.ShowRewarded("offline_earnings");
        // _alive dies with this object, so this test must come before the next use of a member.
        if (alive.expired()) co_return;  // the scene went while the ad ran
        _isPaying = false;
        if (!watched) continue;
        reward *= AdsMultiplier;
        break;
    }

    // The absence is paid: it starts again now, and the grant's save carries the new start with
    // the coins.
    locations.SetLastLocationTime(TimeExtensions::Now());
    locations.CanChangeOfflineTime = true;
    s_paid += reward;
    Engine::Log::Info("[OfflineEarningsSystem] Paid {} coins for {} s away (average upgrade price {})", reward, seconds,
                      averagePrice);
    // Read before Hide, while the window with the coins is still held.
    const auto from = _presentation.From();
    _rewardSystem.GiveCurrency(reward, from).Forget();
    _presentation.Hide();
}

}  // namespace Game::Runtime::Systems
