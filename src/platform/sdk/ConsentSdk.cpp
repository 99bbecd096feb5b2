/*
 * Plays the part of a consent service whose forms answer at once, with behaviour taken from
 * Configure or else from the settings. An information update decides whether consent is required
 * and stores that status; the forms then store the consent strings and mark the status obtained.
 * The status and strings live in PlayerPrefs and outlast the run, while the updated flag and the
 * counters are in memory only. A successful update therefore has to come first in each run, before
 * the status or form availability can be read.
 */
#include "platform/sdk/ConsentSdk.h"

#include "platform/prefs/PlayerPrefs.h"
#include "platform/sdk/ServiceSettings.h"

#include <thread>

namespace Engine {
namespace {

struct ConsentState {
    std::optional<ConsentSdk::Behaviour> configured;
    bool updated = false;
    int updateRequests = 0;
    int formsShown = 0;
};

ConsentState& State() {
    static ConsentState state;
    return state;
}

// A configured behaviour replaces the settings as a whole. Without one the settings are read again
// on each call, so a changed setting counts from the next request.
ConsentSdk::Behaviour Current() {
    if (State().configured) return *State().configured;
    ConsentSdk::Behaviour behaviour;
    behaviour.InRegion = ServiceSettings::GetString({"Consent", "Region"}) == "EEA";
    if (ServiceSettings::GetString({"Consent", "FormAnswer"}) == "reject") behaviour.FormAnswer = ConsentSdk::Answer::RejectAll;
    return behaviour;
}

void Call(const ConsentSdk::Completion& done, std::optional<ConsentSdk::Error> error, bool offMainThread) {
    if (!done) return;
    if (!offMainThread) {
        done(std::move(error));
        return;
    }
    // The thread takes copies, because the caller's references may be gone by the time it runs.
    std::thread([done, error] { done(error); }).detach();
}

ConsentSdk::Status StoredStatus() {
    // A missing entry reads as 0, which is Unknown. The enum's numbers are what is stored, so
    // renumbering them would change the meaning of saved statuses.
    return static_cast<ConsentSdk::Status>(PlayerPrefs::GetInt(ConsentSdk::StatusKey, 0));
}

// The strings a consent platform writes: the additional-consent string ("2~" consented provider
// ids "~dv." disclosed ones) and one purpose character per purpose.
void StoreAnswer(ConsentSdk::Answer answer) {
    if (answer == ConsentSdk::Answer::AcceptAll) {
        PlayerPrefs::SetString(ConsentSdk::AddtlConsentKey, "2~89.2822.3116~dv.");
        PlayerPrefs::SetString(ConsentSdk::PurposeConsentsKey, "11111111111");
    } else {
        PlayerPrefs::SetString(ConsentSdk::AddtlConsentKey, "2~~dv.89.2822.3116");
        PlayerPrefs::SetString(ConsentSdk::PurposeConsentsKey, "00000000000");
    }
    // Rejecting also counts as obtained: the status says that the player answered, and the strings
    // say how.
    PlayerPrefs::SetInt(ConsentSdk::StatusKey, static_cast<int>(ConsentSdk::Status::Obtained));
}

}  // namespace

void ConsentSdk::Configure(const Behaviour& behaviour) { State().configured = behaviour; }

void ConsentSdk::RequestConsentInfoUpdate(bool tagForUnderAgeOfConsent, Completion onComplete) {
    (void)tagForUnderAgeOfConsent;
    auto& state = State();
    ++state.updateRequests;
    const Behaviour behaviour = Current();
    // A failed update leaves the updated flag and the stored status as they were, so after a
    // failed first request ConsentStatus still gives Unknown.
    if (behaviour.UpdateError) {
        Call(onComplete, behaviour.UpdateError, behaviour.CallbackOffMainThread);
        return;
    }
    state.updated = true;
    // Outside the region even an earlier Obtained is overwritten, so a player who returns goes
    // from NotRequired to Required and is asked again. Inside it, Obtained is kept and the form
    // does not come back.
    if (!behaviour.InRegion) {
        PlayerPrefs::SetInt(StatusKey, static_cast<int>(Status::NotRequired));
    } else if (StoredStatus() != Status::Obtained) {
        PlayerPrefs::SetInt(StatusKey, static_cast<int>(Status::Required));
    }
    Call(onComplete, std::nullopt, behaviour.CallbackOffMainThread);
}

ConsentSdk::Status ConsentSdk::ConsentStatus() { return State().updated ? StoredStatus() : Status::Unknown; }

bool ConsentSdk::IsConsentFormAvailable() { return State().updated && Current().FormAvailable; }

void ConsentSdk::LoadAndShowConsentFormIfRequired(Completion onDismissed) {
    const Behaviour behaviour = Current();
    if (ConsentStatus() == Status::Required) {
        ++State().formsShown;
        // Nothing is stored on a form error, so the status stays Required and the next call shows
        // the form again.
        if (behaviour.FormError) {
            Call(onDismissed, behaviour.FormError, behaviour.CallbackOffMainThread);
            return;
        }
        StoreAnswer(behaviour.FormAnswer);
    }
    Call(onDismissed, std::nullopt, behaviour.CallbackOffMainThread);
}

// Shows whatever the status is, so a player can change an earlier answer; an error keeps that
// answer.
void ConsentSdk::ShowPrivacyOptionsForm(Completion onDismissed) {
    const Behaviour behaviour = Current();
    ++State().formsShown;
    if (behaviour.PrivacyOptionsError) {
        Call(onDismissed, behaviour.PrivacyOptionsError, behaviour.CallbackOffMainThread);
        return;
    }
    StoreAnswer(behaviour.FormAnswer);
    Call(onDismissed, std::nullopt, behaviour.CallbackOffMainThread);
}

std::string ConsentSdk::SharedPreference(std::string_view key) { return PlayerPrefs::GetString(key); }

int ConsentSdk::UpdateRequests() { return State().updateRequests; }
int ConsentSdk::FormsShown() { return State().formsShown; }

// Leaves the preference store alone: a stored answer shows again after the next successful update.
void ConsentSdk::Reset() { State() = ConsentState{}; }

}  // namespace Engine
