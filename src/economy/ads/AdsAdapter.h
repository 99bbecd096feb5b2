#pragma once
// The scene's two ad slots over the app-wide ad facade. The start of play calls Init once per
// scene; the slots start once the SDK has initialised. Disposing the scene ends their delayed
// loads, so nothing of a finished scene runs later.
#include "economy/ads/IAdSdk.h"
#include "economy/ads/IAdsAdapter.h"
#include "economy/ads/InterstitialAd.h"
#include "economy/ads/RewardAd.h"
#include "platform/di/Hooks.h"

namespace Game::Runtime::Services::Economy {

class AdsAdapter final : public IAdsAdapter, public Engine::Di::IDisposable {
public:
    using DiInterfaces = Engine::Di::Interfaces<IAdsAdapter, Engine::Di::IDisposable>;

    explicit AdsAdapter(Ads::IAdSdk& adSdk);

    void Init();
    bool IsRewardedAvailable() const override;
    bool IsInterstitialReady() const override;
    bool ShowRewarded(const std::string& placement, std::function<void()> onComplete,
                      std::function<void()> onFail) override;
    void ShowInterstitial(std::function<void()> onComplete) override;
    void Dispose() override;

    const InterstitialAd& Interstitial() const { return _interstitialAd; }
    const RewardAd& Rewarded() const { return _rewardAd; }

private:
    void StartSlots();

    Ads::IAdSdk& _adSdk;
    InterstitialAd _interstitialAd;
    RewardAd _rewardAd;
    Engine::Subscription _initialized;
    bool _started = false;
};

}  // namespace Game::Runtime::Services::Economy
