/*
 * Lets game code work with ads without touching the SDK: a caller asks for a load or a show and
 * learns the outcome through events, not return values. Interstitial and rewarded ads have
 * parallel sets of operations, and a caller subscribes before it loads, because an answer may come
 * during the call. InterstitialAd follows that path: load, check readiness, show, then load again
 * after the hidden or failed-to-display event.
 */
#pragma once
// The game's one road to the ad-mediation SDK: plain operations and plain callback events.
// Placements name the feature that asked ("money_bonus", "core_loop_ad", ...).
#include "platform/core/Event.h"

#include <string>

namespace Game::Runtime::Services::Ads {

class IAdSdk {
public:
    // revenue in US dollars, placement, network name, ad unit id
    using RevenueEvent = Engine::Event<double, std::string, std::string, std::string>;
    using PlacementEvent = Engine::Event<std::string>;

    virtual ~IAdSdk() = default;

    virtual void SetHasUserConsent(bool hasConsent) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual bool IsInitialized() const = 0;
    virtual Engine::Event<>& OnSdkInitializedEvent() = 0;
    virtual void Initialize() = 0;

    virtual bool IsInterstitialReady() const = 0;
    virtual Engine::Event<>& OnInterstitialLoadedEvent() = 0;
    virtual Engine::Event<>& OnInterstitialLoadFailedEvent() = 0;
    virtual PlacementEvent& OnInterstitialDisplayedEvent() = 0;
    virtual Engine::Event<>& OnInterstitialClickedEvent() = 0;
    virtual PlacementEvent& OnInterstitialHiddenEvent() = 0;
    virtual PlacementEvent& OnInterstitialAdFailedToDisplayEvent() = 0;
    virtual RevenueEvent& OnInterstitialAdRevenuePaidEvent() = 0;
    // Returns nothing, so callers test IsInterstitialReady first to learn whether a show can
    // start.
    virtual void ShowInterstitial(const std::string& placement) = 0;
    virtual void LoadInterstitial() = 0;

    virtual bool IsRewardedReady() const = 0;
    virtual Engine::Event<>& OnRewardedAdLoadedEvent() = 0;
    virtual Engine::Event<>& OnRewardedAdLoadFailedEvent() = 0;
    virtual PlacementEvent& OnRewardedAdDisplayedEvent() = 0;
    virtual Engine::Event<>& OnRewardedAdClickedEvent() = 0;
    virtual RevenueEvent& OnRewardedAdRevenuePaidEvent() = 0;
    virtual PlacementEvent& OnRewardedAdHiddenEvent() = 0;
    virtual PlacementEvent& OnRewardedAdFailedToDisplayEvent() = 0;
    // Carries no placement, unlike the displayed and hidden events, so a listener must know from
    // its own state which show earned the reward.
    virtual Engine::Event<>& OnRewardedAdReceivedRewardEvent() = 0;
    virtual void ShowRewarded(const std::string& placement) = 0;
    virtual void LoadRewarded() = 0;
};

}  // namespace Game::Runtime::Services::Ads
