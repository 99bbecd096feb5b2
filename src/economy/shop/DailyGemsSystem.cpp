/*
 * Runs the daily gem claims from two saved values, the time of the last free claim and the number
 * of ad claims since. TryClaim picks the free or the ad path, and both pay through the reward
 * system and end in UpdateState. UpdateState keeps a timer going until the next free claim and
 * tells listeners to refresh; the timer and remote config changes lead back to it.
 */
#include "economy/shop/DailyGemsSystem.h"

#include "economy/rewards/RewardSystem.h"
#include "economy/ads/AdsService.h"
#include "frame/constants/GameConstants.h"
#include "frame/remote/RemoteConfigService.h"
#include "frame/save/data/GameStateData.h"
#include "shared/time/TimeExtensions.h"

#include <algorithm>

namespace Game::Runtime::Services::Economy {

using Util::Extensions::TimeExtensions;

DailyGemsSystem::DailyGemsSystem(Data::GameStateData& state, RewardSystem& rewardSystem, AdsService& ads)
    : _state(state), _rewardSystem(rewardSystem), _ads(ads) {
    if (!_state.DailyGems) _state.DailyGems.emplace();
    _timerSubscription = _timer.TimerFinished.Subscribe([this] { UpdateState(); });
    _remoteSubscription = RemoteConfig::RemoteConfigService::OnRemoteStateChanged.Subscribe([this] { UpdateState(); });
    UpdateState();
}

DailyGemsSystem::~DailyGemsSystem() { *_alive = false; }

Data::DailyGemsData& DailyGemsSystem::Data() const {
    // A load may have replaced the record's member.
    if (!_state.DailyGems) _state.DailyGems.emplace();
    return *_state.DailyGems;
}

int64_t DailyGemsSystem::GetNow() const { return TimeExtensions::Now(); }

bool DailyGemsSystem::CanClaimFree() const {
    // Strictly less: after a claim at 1000 it is still closed at 87400 and opens at 87401.
    return Data().FreeClaimTime + CooldownSeconds < GetNow();
}

// Ads are offered while the free claim is closed, so the two are never open together.
bool DailyGemsSystem::CanWatchAds() const { return !CanClaimFree() && Data().AdsClaimed < MaxAds; }

// Negative once the free claim is open; the clamp keeps a very old claim time within 32 bits.
int32_t DailyGemsSystem::SecondsLeft() const {
    const int64_t left = Data().FreeClaimTime + CooldownSeconds - GetNow();
    return static_cast<int32_t>(std::clamp<int64_t>(left, INT32_MIN, INT32_MAX));
}

int32_t DailyGemsSystem::FreeAmount() const { return RemoteConfig::RemoteConfigService::FreeGems; }

void DailyGemsSystem::UpdateState() {
    // One second past the day's end, so the wake-up finds the claim open.
    if (!CanClaimFree() && !_timer.isActive())
        _timer.Start(static_cast<float>(std::max(1, SecondsLeft() + 1)));
    OnStateChanged();
}

void DailyGemsSystem::TryClaim(glm::vec3 from) {
    if (CanClaimFree())
        ClaimFree(from);
    else if (CanWatchAds())
        ClaimByAd(from).Forget();
}

void DailyGemsSystem::ClaimFree(glm::vec3 from) {
    _rewardSystem.GiveGems(FreeAmount(), from, std::string(Data::GameConstants::HardGems::Action::Shop), "free_daily_gems")
        .Forget();
    auto& data = Data();
    data.FreeClaimTime = GetNow();
    // A free claim begins a new day and gives back both ad claims.
    data.AdsClaimed = 0;
    UpdateState();
}

Engine::Task<void> DailyGemsSystem::ClaimByAd(glm::vec3 from) {
    // A second press while the ad plays would claim twice for one ad.
    if (_adRunning) co_return;
    _adRunning = true;
    std::weak_ptr<bool> alive = _alive;
    std::string placement = "shop_free_gems";
    const bool watched = co_await _ads.ShowRewarded(std::move(placement));
    // Checked before any member is touched, because the system may have been destroyed while the
    // ad played.
    if (auto a = alive.lock(); !a || !*a) co_return;
    _adRunning = false;
    // Asked again because the day can end during the ad.
    if (!watched || !CanWatchAds()) co_return;
    _rewardSystem.GiveGems(AdsAmount, from, std::string(Data::GameConstants::HardGems::Action::Shop), "shop_free_gems")
        .Forget();
    ++Data().AdsClaimed;
    UpdateState();
}

// Both subscriptions call into this object, so they end here along with the timer.
void DailyGemsSystem::Dispose() {
    _remoteSubscription.Reset();
    _timerSubscription.Reset();
    _timer.Stop();
}

}  // namespace Game::Runtime::Services::Economy
