#pragma once
// Asks the player for data-protection consent once per run, before the attribution and ad SDKs
// start, and turns the answer into the four flags of ConsentData. Where consent is required and
// a form is available, the game's own notice comes first; its confirm opens the platform's form.
// SDK errors are logged and never stop the boot: the flags are then read from whatever the
// stored consent strings hold.
#include "platform/async/Task.h"
#include "shared/consent/ConsentData.h"
#include "shared/consent/IConsentNotice.h"

#include <string_view>

namespace Game::Runtime::Services::Consent {

class ConsentService {
public:
    // The ad-mediation vendor whose additional consent the ad flags need.
    static constexpr std::string_view AdVendorId = "2822";

    static Engine::Task<ConsentData> RequestConsentAsync();
    // The settings panel's consent button: the notice where consent is not required, else the
    // platform's privacy options.
    static void ShowConsentForm();
    static Engine::Task<void> TryRequestIosAttForm();
    static bool HasUserAttConsent() { return false; }
    static bool ShouldShowConsentFlow() { return true; }

    // The flags of the stored strings (IsEea left false).
    static ConsentData ReadFlags(std::string_view additionalConsent, std::string_view purposeConsents);
    // Whether `vendor` is among the consented provider ids of an additional-consent string
    // ("2~1.35.2822~dv.9"): the ids before "~dv." only, compared whole.
    static bool HasAdditionalConsent(std::string_view additionalConsent, std::string_view vendor);

    static void RegisterNotice(IConsentNotice* notice);
    static void UnregisterNotice(IConsentNotice* notice);
    static bool WasRequested() { return _consentRequested; }
    static void ResetForTests() { _consentRequested = false; }

private:
    static ConsentData ReadConsentData();
    static Engine::Task<void> AskOnce();
    static inline bool _consentRequested = false;
};

}  // namespace Game::Runtime::Services::Consent
