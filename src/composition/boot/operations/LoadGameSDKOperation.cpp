#include "composition/boot/operations/LoadGameSDKOperation.h"

#include "frame/remote/RemoteConfigService.h"
#include "platform/async/Async.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/sdk/AttributionSdk.h"
#include "platform/sdk/ServiceSettings.h"
#include "platform/tween/TweenShortcuts.h"
#include "shared/time/TimeSync.h"

#include <exception>

namespace Game::Runtime::Boot::LoadingOperations {

namespace {
// Until the consent flow exists the answer is "no consent given" outside the EEA: nothing is
// personalised and no user data is shared.
Engine::Task<SdkConsent> NoConsent() { co_return SdkConsent{}; }

// The correction is never awaited; a failure is logged and the game runs on the device clock.
Engine::Task<void> SyncServerTime() {
    try {
        co_await Services::Times::TimeSync::SyncAsync(LoadGameSDKOperation::TimeSyncBudgetSeconds);
    } catch (const std::exception& e) {
        Engine::Log::Warning("[LoadGameSDKOperation] Server time correction failed: {}", e.what());
    }
}
}  // namespace

LoadGameSDKOperation::LoadGameSDKOperation(Services::Ads::IAdSdk& adSdk) : LoadGameSDKOperation(adSdk, NoConsent) {}

LoadGameSDKOperation::LoadGameSDKOperation(Services::Ads::IAdSdk& adSdk, ConsentRequest consentRequest)
    : _adSdk(adSdk), _consentRequest(consentRequest ? std::move(consentRequest) : ConsentRequest(NoConsent)) {}

std::vector<std::pair<std::string, std::string>> LoadGameSDKOperation::PartnerSharing(const SdkConsent& consent) {
    return {{"eea", consent.IsEea ? "1" : "0"},
            {"ad_personalization", consent.AdPersonalization ? "1" : "0"},
            {"ad_user_data", consent.AdUserData ? "1" : "0"}};
}

bool LoadGameSDKOperation::InitCallback(bool isInitialized) {
    if (!isInitialized) return false;
    Engine::Log::Debug("[LoadGameSDKOperation] Social SDK app activation");
    return true;
}

void LoadGameSDKOperation::OnVisibilityChanged(bool isGameShown) { Engine::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f); }

Engine::Task<void> LoadGameSDKOperation::Load(std::function<void(float)> onProgress) {
    auto report = [onProgress](float value) {
        if (onProgress) onProgress(value);
    };
    report(0.0f);
    Services::RemoteConfig::RemoteConfigService::Init();
    SyncServerTime().Forget();
    auto consentTask = _consentRequest();
    _progressTween = Engine::TweenShortcuts::Float(0.0f, 1.0f, ProgressSeconds, report);
    _progressTween->SetUnscaled(true);

    SdkConsent consent;
    try {
        consent = co_await std::move(consentTask);
    } catch (const std::exception& e) {
        Engine::Log::Warning("[LoadGameSDKOperation] Consent request failed, starting without consent: {}", e.what());
    }

    Engine::AttributionSdk::Config attribution;
    attribution.AppToken = Engine::ServiceSettings::GetString({"Attribution", "AppToken"});
    // The local attribution SDK has one sharing switch: share only with every DMA flag given.
    const auto sharing = PartnerSharing(consent);
    attribution.PartnerSharing = consent.AdPersonalization && consent.AdUserData;
    Engine::Log::Debug("[LoadGameSDKOperation] Partner sharing {}: eea={} ad_personalization={} ad_user_data={}",
                       DmaPartner, sharing[0].second, sharing[1].second, sharing[2].second);
    Engine::AttributionSdk::Start(attribution);

    _adSdk.SetHasUserConsent(consent.VendorConsent);

    // There is no social SDK on this platform; its start reports itself as not initialised.
    InitCallback(false);

    if (_progressTween && _progressTween->IsActive()) _progressTween->Complete();
    _progressTween.reset();
}

}  // namespace Game::Runtime::Boot::LoadingOperations
