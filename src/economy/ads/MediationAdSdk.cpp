/*
 * Turns per-unit SDK callbacks into per-format events. The constructor reads four unit ids, builds
 * one Format for interstitials and one for rewarded ads, and subscribes both to the SDK; a
 * callback is handled only if its unit belongs to the format. Format::Load counts the units it
 * asks for, and the answers come back through OnUnitLoaded and OnUnitLoadFailed, which lower that
 * count. Shows and readiness checks ask the SDK afresh, with no readiness cached here.
 */
#include "economy/ads/MediationAdSdk.h"

#include "frame/constants/GameConstants.h"
#include "platform/core/Log.h"
#include "platform/sdk/ServiceSettings.h"

#include <algorithm>
#include <cctype>

namespace Game::Runtime::Services::Ads {

namespace {

// A unit id is sixteen lower-case hexadecimal digits; a setting that is not gets the placeholder
// of its slot, with one line that names the slot (never the value).
std::string UnitId(std::string_view slot, const char* placeholder) {
    std::string id = Engine::ServiceSettings::GetString({std::string_view("Ads"), slot});
    // Only 0-9 and a-f pass, so an id with an upper-case A is refused. The unsigned char parameter
    // matters: std::isdigit is undefined for negative values other than EOF.
    const bool valid = id.size() == 16 && std::all_of(id.begin(), id.end(), [](unsigned char c) {
                           return std::isdigit(c) || (c >= 'a' && c <= 'f');
                       });
    if (valid) return id;
    Engine::Log::Warning("[MediationAdSdk] The ad unit setting {} is missing or not sixteen hexadecimal digits; a "
                         "placeholder unit serves",
                         slot);
    return placeholder;
}

}  // namespace

// The formats bind references to the ids and event members; the order in the class declaration,
// not the order written here, decides that the ids are built first. Subscribing in the
// constructor, before anyone can call Initialize on this object, means its answer is not missed.
MediationAdSdk::MediationAdSdk()
    : InterstitialHigh(UnitId(Data::GameConstants::Ads::InterstitialADUnitHighEcpm, "00000000000000a1")),
      InterstitialNormal(UnitId(Data::GameConstants::Ads::InterstitialADUnit, "00000000000000a2")),
      RewardedHigh(UnitId(Data::GameConstants::Ads::RewardADUnitHighEcpm, "00000000000000b1")),
      RewardedNormal(UnitId(Data::GameConstants::Ads::RewardADUnit, "00000000000000b2")),
      _interstitial{Engine::AdFormat::Interstitial, InterstitialHigh, InterstitialNormal, 0, _onInterstitialLoaded,
                    _onInterstitialLoadFailed},
      _rewarded{Engine::AdFormat::Rewarded, RewardedHigh, RewardedNormal, 0, _onRewardedLoaded, _onRewardedLoadFailed} {
    _sdkSubscriptions += Engine::MediationSdk::OnSdkInitialized().Subscribe([this] { _onSdkInitialized(); });
    Subscribe(Engine::MediationSdk::Interstitials(), _interstitial, _onInterstitialDisplayed, _onInterstitialClicked,
              _onInterstitialHidden, _onInterstitialFailedToDisplay, _onInterstitialRevenuePaid, nullptr);
    Subscribe(Engine::MediationSdk::Rewarded(), _rewarded, _onRewardedDisplayed, _onRewardedClicked, _onRewardedHidden,
              _onRewardedFailedToDisplay, _onRewardedRevenuePaid, &_onRewardedReceivedReward);
}

void MediationAdSdk::Subscribe(Engine::MediationSdk::Callbacks& callbacks, Format& format, PlacementEvent& displayed,
                               Engine::Event<>& clicked, PlacementEvent& hidden, PlacementEvent& failedToDisplay,
                               RevenueEvent& revenuePaid, Engine::Event<>* receivedReward) {
    // Only this format's units: another facade's placeholder units are not ours.
    _sdkSubscriptions += callbacks.OnAdLoaded.Subscribe([&format](const std::string& unit) {
        if (format.Owns(unit)) format.OnUnitLoaded(unit);
    });
    _sdkSubscriptions += callbacks.OnAdLoadFailed.Subscribe([&format](const std::string& unit) {
        if (format.Owns(unit)) format.OnUnitLoadFailed(unit);
    });
    // Makes the handlers for the three callbacks that differ only in the event they raise; each
    // forwards just the placement. The references they keep are to members of this object, so they
    // stay valid after Subscribe returns.
    auto relay = [&format](PlacementEvent& event) {
        return [&format, &event](const Engine::AdInfo& info) {
            if (format.Owns(info.AdUnitIdentifier)) event(info.Placement);
        };
    };
    _sdkSubscriptions += callbacks.OnAdDisplayed.Subscribe(relay(displayed));
    _sdkSubscriptions += callbacks.OnAdHidden.Subscribe(relay(hidden));
    _sdkSubscriptions += callbacks.OnAdDisplayFailed.Subscribe(relay(failedToDisplay));
    _sdkSubscriptions += callbacks.OnAdClicked.Subscribe([&format, &clicked](const Engine::AdInfo& info) {
        if (format.Owns(info.AdUnitIdentifier)) clicked();
    });
    // Three of the four arguments are strings, so the compiler would not catch a swap; they must
    // keep RevenueEvent's order of placement, network, unit.
    _sdkSubscriptions += callbacks.OnAdRevenuePaid.Subscribe([&format, &revenuePaid](const Engine::AdInfo& info) {
        if (format.Owns(info.AdUnitIdentifier))
            revenuePaid(info.Revenue, info.Placement, info.NetworkName, info.AdUnitIdentifier);
    });
    // Null for interstitials, which have no reward to report.
    if (receivedReward)
        _sdkSubscriptions += callbacks.OnAdReceivedReward.Subscribe([&format, receivedReward](const Engine::AdInfo& info) {
            if (format.Owns(info.AdUnitIdentifier)) (*receivedReward)();
        });
}

// Consent is passed on; a player who gave none is also opted out of data selling.
void MediationAdSdk::SetHasUserConsent(bool hasConsent) {
    Engine::MediationSdk::SetHasUserConsent(hasConsent);
    Engine::MediationSdk::SetDoNotSell(!hasConsent);
}

void MediationAdSdk::SetUserId(const std::string& userId) { Engine::MediationSdk::SetUserId(userId); }

void MediationAdSdk::Initialize() { Engine::MediationSdk::Initialize(); }

bool MediationAdSdk::IsInterstitialReady() const { return _interstitial.IsReady(); }
bool MediationAdSdk::IsRewardedReady() const { return _rewarded.IsReady(); }
void MediationAdSdk::ShowInterstitial(const std::string& placement) { _interstitial.Show(placement); }
void MediationAdSdk::ShowRewarded(const std::string& placement) { _rewarded.Show(placement); }
void MediationAdSdk::LoadInterstitial() { _interstitial.Load(); }
void MediationAdSdk::LoadRewarded() { _rewarded.Load(); }

bool MediationAdSdk::Format::IsReady() const {
    return Engine::MediationSdk::IsAdReady(High) || Engine::MediationSdk::IsAdReady(Normal);
}

// With neither unit ready this does nothing and raises no event, so callers check readiness first.
void MediationAdSdk::Format::Show(const std::string& placement) {
    if (Engine::MediationSdk::IsAdReady(High))
        Engine::MediationSdk::ShowAd(Kind, High, placement);
    else if (Engine::MediationSdk::IsAdReady(Normal))
        Engine::MediationSdk::ShowAd(Kind, Normal, placement);
}

void MediationAdSdk::Format::Load() {
    // A running cycle must end first: starting another would reset the count while answers are
    // still due.
    if (LoadingCount > 0) return;
    const bool highReady = Engine::MediationSdk::IsAdReady(High);
    const bool normalReady = Engine::MediationSdk::IsAdReady(Normal);
    // Counts only the units to load: with High ready and Normal not, 0 + 1 = 1, and one answer
    // brings it back to 0. With both ready it is 0 and no SDK answer will come, so Loaded is
    // raised here instead.
    LoadingCount = (highReady ? 0 : 1) + (normalReady ? 0 : 1);
    if (LoadingCount == 0) {
        Loaded();
        return;
    }
    // The SDK may answer during the call: the count is set before either load starts.
    if (!highReady) Engine::MediationSdk::LoadAd(Kind, High);
    if (!normalReady) Engine::MediationSdk::LoadAd(Kind, Normal);
}

// Loaded waits for the last outstanding answer: if one unit fails, 2 becomes 1 silently, and the
// other's success makes it 0 and raises the event. A success outside a cycle leaves the count at 0
// and raises it too.
void MediationAdSdk::Format::OnUnitLoaded(const std::string&) {
    LoadingCount = std::max(0, LoadingCount - 1);
    if (LoadingCount == 0) Loaded();
}

void MediationAdSdk::Format::OnUnitLoadFailed(const std::string&) {
    LoadingCount = std::max(0, LoadingCount - 1);
    if (LoadingCount == 0 && !IsReady()) LoadFailed();
}

}  // namespace Game::Runtime::Services::Ads
