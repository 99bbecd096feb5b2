/*
 * Starts the outside SDKs in one pass through Load, with the consent answer as the point that
 * divides it. Remote values, the server-time correction and the consent request are set off first,
 * while a tween moves the reported progress. Once the answer is in, it decides the attribution
 * settings and the ad consent flag, and the social SDK follows. AskConsent is the default request,
 * and a constructor argument can replace it.
 */
#include "composition/boot/operations/LoadGameSDKOperation.h"

#include "frame/remote/RemoteConfigService.h"
#include "platform/async/Async.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/sdk/AttributionSdk.h"
#include "platform/sdk/ServiceSettings.h"
#include "platform/sdk/SocialSdk.h"
#include "shared/consent/ConsentService.h"
#include "platform/tween/TweenShortcuts.h"
#include "shared/time/TimeSync.h"

#include <exception>

namespace Game::Runtime::Boot::LoadingOperations {

namespace {
// The consent flow's answer, as the SDK start needs it.
Engine::Task<SdkConsent> AskConsent() {
    const auto data = co_await Services::Consent::ConsentService::RequestConsentAsync();
    SdkConsent consent;
    consent.IsEea = data.IsEea;
    consent.AdPersonalization = data.AdPersonalization;
    consent.AdUserData = data.AdUserData;
    consent.VendorConsent = data.VendorConsent;
    co_return consent;
}

// The correction is never awaited; a failure is logged and the game runs on the device clock.
Engine::Task<void> SyncServerTime() {
    try {
        co_await Services::Times::TimeSync::SyncAsync(LoadGameSDKOperation::TimeSyncBudgetSeconds);
    } catch (const std::exception& e) {
        Engine::Log::Warning("[LoadGameSDKOperation] Server time correction failed: {}", e.what());
    }
}
}  // namespace

LoadGameSDKOperation::LoadGameSDKOperation(Services::Ads::IAdSdk& adSdk) : LoadGameSDKOperation(adSdk, AskConsent) {}

// An empty function is replaced by AskConsent, so Load can call the request without a check.
LoadGameSDKOperation::LoadGameSDKOperation(Services::Ads::IAdSdk& adSdk, ConsentRequest consentRequest)
    : _adSdk(adSdk), _consentRequest(consentRequest ? std::move(consentRequest) : ConsentRequest(AskConsent)) {}

std::vector<std::pair<std::string, std::string>> LoadGameSDKOperation::PartnerSharing(const SdkConsent& consent) {
    // Flags travel as text: an EEA player who refuses both ad uses gives eea 1, ad_personalization
    // 0, ad_user_data 0.
    return {{"eea", consent.IsEea ? "1" : "0"},
            {"ad_personalization", consent.AdPersonalization ? "1" : "0"},
            {"ad_user_data", consent.AdUserData ? "1" : "0"}};
}

void LoadGameSDKOperation::InitCallback() {
    if (Engine::SocialSdk::IsInitialized()) Engine::SocialSdk::ActivateApp();
}

void LoadGameSDKOperation::OnVisibilityChanged(bool isGameShown) { Engine::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f); }

Engine::Task<void> LoadGameSDKOperation::Load(std::function<void(float)> onProgress) {
    // The callback is captured by value because the tween keeps its own copy of this lambda, and
    // an empty callback is skipped.
    auto report = [onProgress](float value) {
        if (onProgress) onProgress(value);
    };
    report(0.0f);
    Services::RemoteConfig::RemoteConfigService::Init();
    // Left running on its own, so its budget of 5 seconds does not hold up the boot.
    SyncServerTime().Forget();
    auto consentTask = _consentRequest();
    _progressTween = Engine::TweenShortcuts::Float(0.0f, 1.0f, ProgressSeconds, report);
    // Unscaled, so the progress keeps moving even while the time scale is 0.
    _progressTween->SetUnscaled(true);

    // Starts with each flag false, and stays that way when the request throws.
    SdkConsent consent;
    try {
        consent = co_await std::move(consentTask);
    } catch (const std::exception& e) {
        Engine::Log::Warning("[LoadGameSDKOperation] Consent request failed, starting without consent: {}", e.what());
    }

    Engine::AttributionSdk::Config attribution;
    attribution.AppToken = Engine::ServiceSettings::GetString({"Attribution", "AppToken"});
    // Both answers are needed: personalization granted but user data refused still gives false.
    attribution.PartnerSharing = consent.AdPersonalization && consent.AdUserData;
    // The Digital Markets Act values go to the SDK before it starts.
    Engine::AttributionSdk::TrackThirdPartySharing(DmaPartner, PartnerSharing(consent));
    Engine::AttributionSdk::Start(attribution);

    _adSdk.SetHasUserConsent(consent.VendorConsent);

    // Both callbacks are static and hold no pointer to this operation, which may be gone when they
    // are called.
    Engine::SocialSdk::Init(InitCallback, OnVisibilityChanged);

    // An answer that comes within half a second finds the tween still running, so it is completed
    // here before Load returns.
    if (_progressTween && _progressTween->IsActive()) _progressTween->Complete();
    _progressTween.reset();
}

}  // namespace Game::Runtime::Boot::LoadingOperations
