/*
 * Runs the interstitial cycle of load, show and reload. SDK events drive it: load results go to
 * the loader, a close or display failure schedules the next load, and display, close and revenue
 * are passed to analytics. Start must come before Show, since the completion action runs from the
 * hidden handler that Start subscribes.
 */
#include "economy/ads/InterstitialAd.h"

#include "economy/ads/IAdSdk.h"
#include "shared/analytics/GameAnalyticsService.h"

namespace Game::Runtime::Services::Economy {

using Analytics::GameAnalyticsService;
using Ads::AdsType;

InterstitialAd::InterstitialAd(Ads::IAdSdk& adSdk) : _adSdk(adSdk), _loader([this] { _adSdk.LoadInterstitial(); }) {}

void InterstitialAd::Start() {
    // Dropping the old handlers first keeps a second Start from reporting and completing each ad
    // twice.
    _subscriptions.Clear();
    _loader.Start();
    _subscriptions += _adSdk.OnInterstitialDisplayedEvent().Subscribe([](const std::string& placement) {
        GameAnalyticsService::Instance().OnAdsStarted(AdsType::Interstitial, true, placement);
    });
    _subscriptions += _adSdk.OnInterstitialAdFailedToDisplayEvent().Subscribe([this](const std::string& placement) {
        GameAnalyticsService::Instance().OnAdsStarted(AdsType::Interstitial, false, placement);
        _loader.LoadAfter(ReloadDelaySeconds);
    });
    _subscriptions += _adSdk.OnInterstitialClickedEvent().Subscribe([this] { _isClicked = true; });
    _subscriptions += _adSdk.OnInterstitialHiddenEvent().Subscribe([this](const std::string& placement) {
        GameAnalyticsService::Instance().OnAdsWatch(AdsType::Interstitial, true, _isClicked, placement);
        if (_completeAction) _completeAction();
        _loader.LoadAfter(ReloadDelaySeconds);
    });
    _subscriptions += _adSdk.OnInterstitialLoadedEvent().Subscribe([this] { _loader.OnLoaded(); });
    _subscriptions += _adSdk.OnInterstitialLoadFailedEvent().Subscribe([this] { _loader.OnLoadFailed(); });
    _subscriptions += _adSdk.OnInterstitialAdRevenuePaidEvent().Subscribe(
        [](double revenue, std::string placement, std::string network, std::string unit) {
            GameAnalyticsService::Instance().OnAdsPaid(AdsType::Interstitial, revenue, placement, network, unit);
        });
    // Last, because a load can answer during the call and the loaded handler must already be
    // subscribed.
    _loader.LoadNow();
}

void InterstitialAd::Dispose() {
    _loader.Stop();
    _subscriptions.Clear();
}

bool InterstitialAd::IsReady() const { return _adSdk.IsInterstitialReady(); }

void InterstitialAd::Show(std::function<void()> onComplete) {
    if (!_adSdk.IsInterstitialReady()) {
        _loader.LoadNow();
        return;
    }
    _completeAction = std::move(onComplete);
    // Cleared per show, so that a click on the previous ad is not counted in this one's OnAdsWatch
    // report.
    _isClicked = false;
    _adSdk.ShowInterstitial(InterstitialPlacement);
}

}  // namespace Game::Runtime::Services::Economy
