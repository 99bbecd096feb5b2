#pragma once
// The scene's interstitial slot: kept loaded with the back-off, shown under "core_loop_ad",
// reloaded 5 s after every close or display failure, and reported to analytics.
#include "economy/ads/AdSlotLoader.h"
#include "platform/core/Event.h"

#include <functional>
#include <string>

namespace Game::Runtime::Services::Ads {
class IAdSdk;
}

namespace Game::Runtime::Services::Economy {

class InterstitialAd {
public:
    static constexpr const char* InterstitialPlacement = "core_loop_ad";
    static constexpr float ReloadDelaySeconds = 5.0f;

    explicit InterstitialAd(Ads::IAdSdk& adSdk);

    void Start();
    void Dispose();
    bool IsReady() const;
    // With nothing ready a load cycle starts and `onComplete` is not called.
    void Show(std::function<void()> onComplete);
    int32_t RetryAttempt() const { return _loader.RetryAttempt(); }

private:
    Ads::IAdSdk& _adSdk;
    AdSlotLoader _loader;
    bool _isClicked = false;
    std::function<void()> _completeAction;
    Engine::SubscriptionBag _subscriptions;
};

}  // namespace Game::Runtime::Services::Economy
