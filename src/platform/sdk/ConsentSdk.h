#pragma once
// Local stand-in of the consent-management service: a consent information update, the consent
// status, whether a form is available, the consent form shown when required and the
// privacy-options form. The forms have no screen of their own here: they answer with the
// configured choice at once and store the consent strings under the IAB keys of the app's shared
// preferences (the preference store), as the real kind does. Callbacks may come on another
// thread, as they do on a phone. The status is kept in the preference store across runs.
//
// Outside tests the behaviour comes from the settings: Consent.Region "EEA" makes consent
// required, Consent.FormAnswer "reject" declines everything; otherwise consent is not required.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class ConsentSdk {
public:
    static constexpr std::string_view AddtlConsentKey = "IABTCF_AddtlConsent";
    static constexpr std::string_view PurposeConsentsKey = "IABTCF_PurposeConsents";
    static constexpr std::string_view StatusKey = "consent_sdk_status";

    enum class Status { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
    enum class Answer { AcceptAll, RejectAll };
    struct Error {
        int Code = 0;
        std::string Message;
    };
    using Completion = std::function<void(std::optional<Error>)>;

    struct Behaviour {
        bool InRegion = false;  // the player is where consent must be asked
        bool FormAvailable = true;
        Answer FormAnswer = Answer::AcceptAll;
        std::optional<Error> UpdateError;
        std::optional<Error> FormError;
        std::optional<Error> PrivacyOptionsError;
        bool CallbackOffMainThread = false;
    };
    // Tests steer the next answers here; Reset goes back to the settings.
    static void Configure(const Behaviour& behaviour);

    static void RequestConsentInfoUpdate(bool tagForUnderAgeOfConsent, Completion onComplete);
    static Status ConsentStatus();
    static bool IsConsentFormAvailable();
    static void LoadAndShowConsentFormIfRequired(Completion onDismissed);
    static void ShowPrivacyOptionsForm(Completion onDismissed);
    // A text of the app's shared preferences (empty when missing).
    static std::string SharedPreference(std::string_view key);

    static int UpdateRequests();  // tests
    static int FormsShown();      // tests: consent and privacy-options forms
    static void Reset();
};

}  // namespace Engine
