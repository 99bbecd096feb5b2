/*
 * Turns the SDK's rewarded-ad events into analytics calls, reloads and one answer per show. Show
 * stores the caller's two callbacks and opens the ad; the outcome arrives later, through the
 * hidden or failed-to-display handler that Start subscribed. Those handlers and the two load
 * handlers also re-read readiness through CheckAvailability, which passes on only changes. Start
 * has to run before Show, or an opened ad would never answer its caller.
 */
#include "economy/ads/RewardAd.h"

#include "economy/ads/IAdSdk.h"
#include "shared/analytics/GameAnalyticsService.h"

#include <utility>

namespace Game::Runtime::Services::Economy {

using Analytics::GameAnalyticsService;
using Ads::AdsType;

RewardAd::RewardAd(Ads::IAdSdk& adSdk, std::function<void(bool)> availabilityChanged)
    : _adSdk(adSdk), _loader([this] { _adSdk.LoadRewarded(); }), _availabilityChangedEvent(std::move(availabilityChanged)) {}

void RewardAd::Start() {
    // Dropping earlier subscriptions lets Start run again without handling an event twice.
    _subscriptions.Clear();
    _loader.Start();
    _subscriptions += _adSdk.OnRewardedAdDisplayedEvent().Subscribe([](const std::string& placement) {
        GameAnalyticsService::Instance().OnAdsStarted(AdsType::Rewarded, true, placement);
    });
    _subscriptions += _adSdk.OnRewardedAdFailedToDisplayEvent().Subscribe([this](const std::string& placement) {
        GameAnalyticsService::Instance().OnAdsStarted(AdsType::Rewarded, false, placement);
        // Both callbacks leave the members before `fail` runs, because it may call Show and store
        // new ones that a later reset would wipe.
        _completeAction = nullptr;
        if (auto fail = std::exchange(_failAction, nullptr)) fail();
        CheckAvailability();
        _loader.LoadAfter(ReloadDelaySeconds);
    });
    _subscriptions += _adSdk.OnRewardedAdClickedEvent().Subscribe([this] { _isClicked = true; });
    _subscriptions += _adSdk.OnRewardedAdReceivedRewardEvent().Subscribe([this] { _isRewarded = true; });
    _subscriptions += _adSdk.OnRewardedAdHiddenEvent().Subscribe([this](const std::string& placement) {
        GameAnalyticsService::Instance().OnAdsWatch(AdsType::Rewarded, _isRewarded, _isClicked, placement);
        // Each show answers once; the answer may start the next show, so it runs on its own copy.
        auto complete = std::exchange(_completeAction, nullptr);
        auto fail = std::exchange(_failAction, nullptr);
        if (_isRewarded) {
            if (complete) complete();
        } else if (fail) {
            fail();
        }
        CheckAvailability();
        _loader.LoadAfter(ReloadDelaySeconds);
    });
    _subscriptions += _adSdk.OnRewardedAdLoadedEvent().Subscribe([this] {
        CheckAvailability();
        _loader.OnLoaded();
    });
    _subscriptions += _adSdk.OnRewardedAdLoadFailedEvent().Subscribe([this] {
        CheckAvailability();
        _loader.OnLoadFailed();
    });
    _subscriptions += _adSdk.OnRewardedAdRevenuePaidEvent().Subscribe(
        [](double revenue, std::string placement, std::string network, std::string unit) {
            GameAnalyticsService::Instance().OnAdsPaid(AdsType::Rewarded, revenue, placement, network, unit);
        });
    _loader.LoadNow();
    // Pretending the slot was available makes the next check report false when nothing is loaded
    // yet. If an ad is ready already, no call is made.
    _lastAvailable = true;
    CheckAvailability();
}

void RewardAd::Dispose() {
    _loader.Stop();
    _subscriptions.Clear();
    // A show still open at this point gets neither answer.
    _completeAction = nullptr;
    _failAction = nullptr;
}

bool RewardAd::IsReady() const { return _adSdk.IsRewardedReady(); }

void RewardAd::CheckAvailability() {
    const bool available = _adSdk.IsRewardedReady();
    if (available == _lastAvailable) return;
    // Stored before the call, so a listener that leads back here finds the new state and is not
    // called again.
    _lastAvailable = available;
    if (_availabilityChangedEvent) _availabilityChangedEvent(available);
}

bool RewardAd::Show(const std::string& placement, std::function<void()> onComplete, std::function<void()> onFail) {
    if (!_adSdk.IsRewardedReady()) {
        // `onFail` has run by the time false is returned, so a caller that handles both would
        // count one failure twice.
        _loader.LoadNow();
        if (onFail) onFail();
        return false;
    }
    // Flags and callbacks are set before the ad opens, so events of this show cannot meet values
    // left from the previous one.
    _isRewarded = false;
    _isClicked = false;
    _completeAction = std::move(onComplete);
    _failAction = std::move(onFail);
    _adSdk.ShowRewarded(placement);
    return true;
}

}  // namespace Game::Runtime::Services::Economy
