#pragma once
// Stand-in for the ad facade until the mediation back-end is wired: it initialises at once,
// keeps the consent flag, and never has an ad, so every load cycle ends with its failed event
// and every show does nothing. Callers see the same events the real facade raises.
#include "economy/ads/IAdSdk.h"

namespace Game::Runtime::Services::Ads {

class MediationAdSdk final : public IAdSdk {
public:
    MediationAdSdk() = default;

    void SetHasUserConsent(bool hasConsent) override;
    void SetUserId(const std::string& userId) override;
    bool IsInitialized() const override { return _isInitialized; }
    Engine::Event<>& OnSdkInitializedEvent() override { return _onSdkInitialized; }
    void Initialize() override;

    bool IsInterstitialReady() const override { return false; }
    Engine::Event<>& OnInterstitialLoadedEvent() override { return _onInterstitialLoaded; }
    Engine::Event<>& OnInterstitialLoadFailedEvent() override { return _onInterstitialLoadFailed; }
    PlacementEvent& OnInterstitialDisplayedEvent() override { return _onInterstitialDisplayed; }
    Engine::Event<>& OnInterstitialClickedEvent() override { return _onInterstitialClicked; }
    PlacementEvent& OnInterstitialHiddenEvent() override { return _onInterstitialHidden; }
    PlacementEvent& OnInterstitialAdFailedToDisplayEvent() override { return _onInterstitialFailedToDisplay; }
    RevenueEvent& OnInterstitialAdRevenuePaidEvent() override { return _onInterstitialRevenuePaid; }
    void ShowInterstitial(const std::string& placement) override;
    void LoadInterstitial() override;

    bool IsRewardedReady() const override { return false; }
    Engine::Event<>& OnRewardedAdLoadedEvent() override { return _onRewardedLoaded; }
    Engine::Event<>& OnRewardedAdLoadFailedEvent() override { return _onRewardedLoadFailed; }
    PlacementEvent& OnRewardedAdDisplayedEvent() override { return _onRewardedDisplayed; }
    Engine::Event<>& OnRewardedAdClickedEvent() override { return _onRewardedClicked; }
    RevenueEvent& OnRewardedAdRevenuePaidEvent() override { return _onRewardedRevenuePaid; }
    PlacementEvent& OnRewardedAdHiddenEvent() override { return _onRewardedHidden; }
    PlacementEvent& OnRewardedAdFailedToDisplayEvent() override { return _onRewardedFailedToDisplay; }
    Engine::Event<>& OnRewardedAdReceivedRewardEvent() override { return _onRewardedReceivedReward; }
    void ShowRewarded(const std::string& placement) override;
    void LoadRewarded() override;

    bool HasUserConsent() const { return _hasUserConsent; }
    bool DoNotSell() const { return _doNotSell; }

private:
    bool _isInitialized = false;
    bool _hasUserConsent = false;
    bool _doNotSell = true;

    Engine::Event<> _onSdkInitialized;
    Engine::Event<> _onInterstitialLoaded;
    Engine::Event<> _onInterstitialLoadFailed;
    PlacementEvent _onInterstitialDisplayed;
    Engine::Event<> _onInterstitialClicked;
    PlacementEvent _onInterstitialHidden;
    PlacementEvent _onInterstitialFailedToDisplay;
    RevenueEvent _onInterstitialRevenuePaid;
    Engine::Event<> _onRewardedLoaded;
    Engine::Event<> _onRewardedLoadFailed;
    PlacementEvent _onRewardedDisplayed;
    Engine::Event<> _onRewardedClicked;
    RevenueEvent _onRewardedRevenuePaid;
    PlacementEvent _onRewardedHidden;
    PlacementEvent _onRewardedFailedToDisplay;
    Engine::Event<> _onRewardedReceivedReward;
};

}  // namespace Game::Runtime::Services::Ads
