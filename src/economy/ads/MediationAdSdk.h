/*
 * Declares the two-unit implementation of IAdSdk. Load, show and readiness calls go to one of two
 * Format objects, and the accessors hand out events that are stored here and raised from SDK
 * callbacks. The formats refer to the ids and events of the same object, which makes the
 * declaration order of the members matter: ids, then events, then formats, then subscriptions.
 */
#pragma once
// The app-wide face of the ad-mediation SDK. Every format is served by two ad units, a preferred
// one and a fallback: a format is ready when either is, a show takes the preferred unit first,
// and a load cycle loads every unit that is not ready and ends with one loaded or load-failed
// event for the format. The four unit ids are settings ("Ads" in services.json).
#include "economy/ads/IAdSdk.h"
#include "platform/sdk/MediationSdk.h"

#include <cstdint>
#include <string>

namespace Game::Runtime::Services::Ads {

class MediationAdSdk final : public IAdSdk {
public:
    // Reads the settings and subscribes to the SDK, but does not start it; Initialize does that.
    MediationAdSdk();

    // The unit ids as the settings give them (sixteen lower-case hexadecimal digits each).
    const std::string InterstitialHigh;
    // Shown when the High unit is not ready. It must not change, because the format holds a
    // reference to it and compares callback units with it.
    const std::string InterstitialNormal;
    const std::string RewardedHigh;
    const std::string RewardedNormal;

    void SetHasUserConsent(bool hasConsent) override;
    void SetUserId(const std::string& userId) override;
    bool IsInitialized() const override { return Engine::MediationSdk::IsInitialized(); }
    // The event belongs to this object, so a subscriber must not use the reference after the
    // object is destroyed.
    Engine::Event<>& OnSdkInitializedEvent() override { return _onSdkInitialized; }
    void Initialize() override;

    bool IsInterstitialReady() const override;
    Engine::Event<>& OnInterstitialLoadedEvent() override { return _onInterstitialLoaded; }
    Engine::Event<>& OnInterstitialLoadFailedEvent() override { return _onInterstitialLoadFailed; }
    PlacementEvent& OnInterstitialDisplayedEvent() override { return _onInterstitialDisplayed; }
    Engine::Event<>& OnInterstitialClickedEvent() override { return _onInterstitialClicked; }
    PlacementEvent& OnInterstitialHiddenEvent() override { return _onInterstitialHidden; }
    PlacementEvent& OnInterstitialAdFailedToDisplayEvent() override { return _onInterstitialFailedToDisplay; }
    RevenueEvent& OnInterstitialAdRevenuePaidEvent() override { return _onInterstitialRevenuePaid; }
    void ShowInterstitial(const std::string& placement) override;
    void LoadInterstitial() override;

    bool IsRewardedReady() const override;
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

    bool HasUserConsent() const { return Engine::MediationSdk::HasUserConsent(); }
    // Read back from the SDK; SetHasUserConsent sets it to the opposite of consent, so false there
    // gives true here.
    bool DoNotSell() const { return Engine::MediationSdk::DoNotSell(); }

private:
    // State of one ad format. The ids and events are references to members of the enclosing
    // object, so a Format must not outlive it. It is filled by aggregate initialization, so the
    // order of the fields must match the braces in the constructor.
    struct Format {
        Engine::AdFormat Kind;
        const std::string& High;
        const std::string& Normal;
        // Loads still unanswered, from 0 to 2; above 0, a new Load call returns at once.
        int32_t LoadingCount = 0;
        Engine::Event<>& Loaded;
        Engine::Event<>& LoadFailed;
        bool IsReady() const;
        bool Owns(const std::string& unit) const { return unit == High || unit == Normal; }
        void Load();
        void Show(const std::string& placement);
        void OnUnitLoaded(const std::string& unit);
        void OnUnitLoadFailed(const std::string& unit);
    };
    // receivedReward may be null, for a format that gives no reward; the other events are required
    // and must live as long as the subscriptions.
    void Subscribe(Engine::MediationSdk::Callbacks& callbacks, Format& format, PlacementEvent& displayed,
                   Engine::Event<>& clicked, PlacementEvent& hidden, PlacementEvent& failedToDisplay,
                   RevenueEvent& revenuePaid, Engine::Event<>* receivedReward);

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

    Format _interstitial;
    Format _rewarded;
    // Last, so that it is destroyed first, before the formats and events its callbacks refer to.
    Engine::SubscriptionBag _sdkSubscriptions;
};

}  // namespace Game::Runtime::Services::Ads
