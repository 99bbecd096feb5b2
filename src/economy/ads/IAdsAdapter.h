#pragma once
// What the ads gate asks of the scene's ad slots.
#include "platform/core/Event.h"

#include <functional>
#include <string>

namespace Game::Runtime::Services::Economy {

class IAdsAdapter {
public:
    virtual ~IAdsAdapter() = default;
    virtual bool IsRewardedAvailable() const = 0;
    virtual bool IsInterstitialReady() const = 0;
    // True when a rewarded ad started to show; with none ready `onFail` has run before it returns.
    virtual bool ShowRewarded(const std::string& placement, std::function<void()> onComplete,
                              std::function<void()> onFail) = 0;
    virtual void ShowInterstitial(std::function<void()> onComplete) = 0;

    Engine::Event<bool> RewardedVideoAvailabilityChanged;
    Engine::Event<> OnShowRewardedVideo;
};

}  // namespace Game::Runtime::Services::Economy
