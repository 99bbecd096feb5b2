/*
 * Starts an interstitial and a rewarded slot once the ad SDK is ready, then passes show requests
 * to them. Init begins the chain, StartSlots runs it once, and Dispose ends both slots.
 * Availability changes and shown rewarded ads go out as events, which AdsManager listens to.
 */
#include "economy/ads/AdsAdapter.h"

#include "economy/ads/IAdSdk.h"

namespace Game::Runtime::Services::Economy {

AdsAdapter::AdsAdapter(Ads::IAdSdk& adSdk)
    : _adSdk(adSdk),
      _interstitialAd(adSdk),
      _rewardAd(adSdk, [this](bool available) { RewardedVideoAvailabilityChanged(available); }) {}

void AdsAdapter::Init() {
    if (_started) return;
    if (_adSdk.IsInitialized()) {
        StartSlots();
        return;
    }
    // Subscribing comes before Initialize, so an event raised during that call is still heard.
    _initialized = _adSdk.OnSdkInitializedEvent().Subscribe([this] {
        _initialized.Reset();
        StartSlots();
    });
    _adSdk.Initialize();
}

void AdsAdapter::StartSlots() {
    if (_started) return;
    _started = true;
    _interstitialAd.Start();
    _rewardAd.Start();
}

bool AdsAdapter::IsRewardedAvailable() const { return _adSdk.IsRewardedReady(); }
bool AdsAdapter::IsInterstitialReady() const { return _adSdk.IsInterstitialReady(); }

bool AdsAdapter::ShowRewarded(const std::string& placement, std::function<void()> onComplete,
                              std::function<void()> onFail) {
    const bool shown = _rewardAd.Show(placement, std::move(onComplete), std::move(onFail));
    // Raised only when the slot's Show returned true, since AdsManager answers it by restarting
    // the interstitial interval.
    if (shown) OnShowRewardedVideo();
    return shown;
}

void AdsAdapter::ShowInterstitial(std::function<void()> onComplete) { _interstitialAd.Show(std::move(onComplete)); }

void AdsAdapter::Dispose() {
    _initialized.Reset();
    _interstitialAd.Dispose();
    _rewardAd.Dispose();
    OnShowRewardedVideo.Clear();
    _started = false;
}

}  // namespace Game::Runtime::Services::Economy
