#pragma once
// Local stand-in of the ad-mediation SDK: initialisation, a consent and a do-not-sell flag, a user
// id, and per ad unit a load, a ready test and a show with a placement name. Nothing reaches a
// real ad network. A load fills after LoadSeconds; a shown ad "plays" for PlaySeconds and then
// pays its reward (rewarded units) and closes. Both waits run on the unscaled clock, which a
// headless run advances with its fixed steps, so an ad also ends inside a fast headless run.
// Every answer comes through the callbacks below on the main thread. Tests and runs steer the
// next answers through MediationSdk::Configure().
#include "platform/core/Event.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace Engine {

enum class AdFormat : int32_t { Interstitial = 0, Rewarded = 1 };

// What the SDK knows of a shown ad.
struct AdInfo {
    std::string AdUnitIdentifier;
    std::string Placement;
    std::string NetworkName;
    double Revenue = 0.0;  // US dollars
};

class MediationSdk {
public:
    static constexpr const char* NetworkName = "LocalTestNetwork";

    struct Behaviour {
        float LoadSeconds = 0.5f;
        float PlaySeconds = 3.0f;
        double Revenue = 0.012;            // US dollars an impression
        bool NoFill = false;               // every load fails
        std::set<std::string> NoFillUnits; // these units never fill
        int32_t FailNextLoads = 0;         // the next this-many unit loads fail
        bool FailNextDisplay = false;      // the next show fails to display
        bool CloseNextWithoutReward = false;  // the player closes the next rewarded ad early
        bool ClickNext = false;            // the player taps the next ad
    };
    static Behaviour& Configure();
    // Back to the default behaviour, uninitialised, nothing loaded (tests).
    static void Reset();

    static void Initialize();
    static bool IsInitialized();
    static void SetHasUserConsent(bool hasConsent);
    static void SetDoNotSell(bool doNotSell);
    static bool HasUserConsent();
    static bool DoNotSell();
    static void SetUserId(const std::string& userId);

    static void LoadAd(AdFormat format, const std::string& adUnitId);
    static bool IsAdReady(const std::string& adUnitId);
    static void ShowAd(AdFormat format, const std::string& adUnitId, const std::string& placement);
    // An ad is on the screen now.
    static bool IsShowing();
    // Rewarded ads that paid their reward in this process (the run report).
    static int32_t RewardsGranted();
    struct Callbacks {
        Event<std::string> OnAdLoaded;      // ad unit id
        Event<std::string> OnAdLoadFailed;  // ad unit id
        Event<AdInfo> OnAdDisplayed;
        Event<AdInfo> OnAdDisplayFailed;
        Event<AdInfo> OnAdClicked;
        Event<AdInfo> OnAdHidden;
        Event<AdInfo> OnAdRevenuePaid;
        Event<AdInfo> OnAdReceivedReward;
    };
    static Callbacks& Interstitials();
    static Callbacks& Rewarded();
    static Event<>& OnSdkInitialized();
};

}  // namespace Engine
