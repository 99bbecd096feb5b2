/*
 * Simulates an ad network: LoadAd and ShowAd start coroutines that wait for the configured time
 * and then raise the callbacks of the ad's format. Each unit moves from loading to ready, and a
 * show uses that readiness up, so it has to be loaded again. The static state is shared by all of
 * it, and a generation number tells a routine that a reset happened while it waited. Initialize
 * has to come before the first load, which otherwise fails at once.
 */
#include "platform/sdk/MediationSdk.h"

#include "platform/async/Async.h"
#include "platform/core/Log.h"

namespace Engine {

namespace {

struct UnitState {
    bool Loading = false;
    bool Ready = false;
};

struct SdkState {
    MediationSdk::Behaviour Behaviour;
    bool Initialized = false;
    bool HasUserConsent = false;
    bool DoNotSell = true;
    bool Showing = false;
    int32_t RewardsGranted = 0;
    // A reset ends every pending load and show: their routines find another generation.
    int64_t Generation = 0;
    // Keyed by unit id alone: the format is not part of the key, so an id has one slot whichever
    // format asks.
    std::map<std::string, UnitState> Units;
    Event<> OnSdkInitialized;
    MediationSdk::Callbacks Interstitials;
    MediationSdk::Callbacks Rewarded;
};

SdkState& State() {
    static SdkState state;
    return state;
}

MediationSdk::Callbacks& CallbacksOf(AdFormat format) {
    return format == AdFormat::Rewarded ? State().Rewarded : State().Interstitials;
}

// Waits on the unscaled clock; without a frame loop (a bare unit test) the answer comes at once.
Task<void> Wait(float seconds) {
    if (seconds > 0.0f && Async::Scheduler::IsInstalled()) co_await Async::DelayRealtime(seconds);
}

// The unit is taken by value because the routine can outlive the caller's string.
Task<void> LoadRoutine(AdFormat format, std::string unit) {
    const int64_t generation = State().Generation;
    co_await Wait(State().Behaviour.LoadSeconds);
    auto& state = State();
    if (state.Generation != generation) co_return;
    // Looked up after the wait, since a reset meanwhile would have cleared the map and left an
    // earlier reference dangling.
    auto& slot = state.Units[unit];
    slot.Loading = false;
    bool fill = !state.Behaviour.NoFill && !state.Behaviour.NoFillUnits.count(unit);
    // Only a load that would have filled uses up a planned failure. With FailNextLoads at 2, two
    // such loads fail and the third fills; loads failing through NoFill leave the 2 as it is.
    if (fill && state.Behaviour.FailNextLoads > 0) {
        --state.Behaviour.FailNextLoads;
        fill = false;
    }
    // Both flags are settled before the callback, so a handler can show the ad or ask for another
    // load straight away.
    slot.Ready = fill;
    if (fill)
        CallbacksOf(format).OnAdLoaded(unit);
    else
        CallbacksOf(format).OnAdLoadFailed(unit);
}

Task<void> ShowRoutine(AdFormat format, AdInfo info) {
    const int64_t generation = State().Generation;
    auto& callbacks = CallbacksOf(format);
    auto& behaviour = State().Behaviour;
    const bool click = behaviour.ClickNext;
    const bool closeEarly = format == AdFormat::Rewarded && behaviour.CloseNextWithoutReward;
    // Both switches serve one show and are cleared before any callback, so a handler can set them
    // for the next one. An interstitial clears the early-close switch too, without acting on it.
    behaviour.ClickNext = false;
    behaviour.CloseNextWithoutReward = false;
    State().Showing = true;
    callbacks.OnAdDisplayed(info);
    callbacks.OnAdRevenuePaid(info);
    // A player who closes early sees a third of it.
    co_await Wait(closeEarly ? behaviour.PlaySeconds / 3.0f : behaviour.PlaySeconds);
    // After a reset the rest is dropped, OnAdHidden included. Going on would clear the Showing
    // flag of a newer show.
    if (State().Generation != generation) co_return;
    if (click) callbacks.OnAdClicked(info);
    if (format == AdFormat::Rewarded && !closeEarly) {
        ++State().RewardsGranted;
        callbacks.OnAdReceivedReward(info);
    }
    // Cleared before OnAdHidden, so a handler can show the next ad from there.
    State().Showing = false;
    callbacks.OnAdHidden(info);
}

}  // namespace

MediationSdk::Behaviour& MediationSdk::Configure() { return State().Behaviour; }

// The event subscriptions stay; only the behaviour, flags, counter and units go back to their
// defaults.
void MediationSdk::Reset() {
    auto& state = State();
    ++state.Generation;
    state.Behaviour = {};
    state.Initialized = false;
    state.HasUserConsent = false;
    state.DoNotSell = true;
    state.Showing = false;
    state.RewardsGranted = 0;
    state.Units.clear();
}

void MediationSdk::Initialize() {
    auto& state = State();
    if (state.Initialized) return;
    // Set before the event, so a handler can load ads at once. Later calls return early and do not
    // raise it again.
    state.Initialized = true;
    Log::Info("[MediationSdk] Initialised with the local test network");
    state.OnSdkInitialized();
}

bool MediationSdk::IsInitialized() { return State().Initialized; }
void MediationSdk::SetHasUserConsent(bool hasConsent) { State().HasUserConsent = hasConsent; }
void MediationSdk::SetDoNotSell(bool doNotSell) { State().DoNotSell = doNotSell; }
bool MediationSdk::HasUserConsent() { return State().HasUserConsent; }
bool MediationSdk::DoNotSell() { return State().DoNotSell; }

// The id is the player's; it is never written anywhere.
void MediationSdk::SetUserId(const std::string& userId) { (void)userId; }

void MediationSdk::LoadAd(AdFormat format, const std::string& adUnitId) {
    auto& state = State();
    if (!state.Initialized) {
        Log::Warning("[MediationSdk] Load asked before initialisation; it fails");
        CallbacksOf(format).OnAdLoadFailed(adUnitId);
        return;
    }
    auto& slot = state.Units[adUnitId];
    // A load already under way answers for this one too.
    if (slot.Loading) return;
    if (slot.Ready) {
        CallbacksOf(format).OnAdLoaded(adUnitId);
        return;
    }
    // Set before the routine starts, because without a frame loop it can finish within this call;
    // setting it afterwards would leave the unit loading for good.
    slot.Loading = true;
    LoadRoutine(format, adUnitId).Forget();
}

bool MediationSdk::IsAdReady(const std::string& adUnitId) {
    auto& units = State().Units;
    // Uses find, so asking about an unknown unit adds no slot.
    auto it = units.find(adUnitId);
    return it != units.end() && it->second.Ready;
}

void MediationSdk::ShowAd(AdFormat format, const std::string& adUnitId, const std::string& placement) {
    auto& state = State();
    AdInfo info{adUnitId, placement, NetworkName, state.Behaviour.Revenue};
    auto& slot = state.Units[adUnitId];
    if (!slot.Ready || state.Showing || state.Behaviour.FailNextDisplay) {
        // The planned failure is used up even when the unit was not ready or another ad was
        // showing.
        state.Behaviour.FailNextDisplay = false;
        // A unit that failed to display has spent its fill.
        slot.Ready = false;
        info.Revenue = 0.0;
        CallbacksOf(format).OnAdDisplayFailed(info);
        return;
    }
    slot.Ready = false;
    ShowRoutine(format, info).Forget();
}

bool MediationSdk::IsShowing() { return State().Showing; }
int32_t MediationSdk::RewardsGranted() { return State().RewardsGranted; }
MediationSdk::Callbacks& MediationSdk::Interstitials() { return State().Interstitials; }
MediationSdk::Callbacks& MediationSdk::Rewarded() { return State().Rewarded; }
Event<>& MediationSdk::OnSdkInitialized() { return State().OnSdkInitialized; }

}  // namespace Engine
