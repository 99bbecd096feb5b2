#include "economy/ads/MediationAdSdk.h"

#include "platform/core/Log.h"

namespace Game::Runtime::Services::Ads {

// A player who gave no consent is opted out of data selling; one who did is not.
void MediationAdSdk::SetHasUserConsent(bool hasConsent) {
    _hasUserConsent = hasConsent;
    _doNotSell = !hasConsent;
}

// The id is the player's; it is never written to the log.
void MediationAdSdk::SetUserId(const std::string& userId) { (void)userId; }

void MediationAdSdk::Initialize() {
    if (_isInitialized) return;
    _isInitialized = true;
    Engine::Log::Info("[MediationAdSdk] Started without an ad network: no ads will fill");
    _onSdkInitialized.Invoke();
}

// With no ad ever ready a show does nothing, as the real facade does when no unit is ready.
void MediationAdSdk::ShowInterstitial(const std::string& placement) { (void)placement; }

void MediationAdSdk::ShowRewarded(const std::string& placement) { (void)placement; }

void MediationAdSdk::LoadInterstitial() { _onInterstitialLoadFailed.Invoke(); }

void MediationAdSdk::LoadRewarded() { _onRewardedLoadFailed.Invoke(); }

}  // namespace Game::Runtime::Services::Ads
