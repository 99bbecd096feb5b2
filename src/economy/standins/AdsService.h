#pragma once
// Stand-in for the awaitable rewarded ad until the ads gate exists: no ad is ever ready, so a
// request answers false at once, except for an owner of "skip_ads", who gets the placement at once.
#include "economy/features/PlayerFeatures.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"

#include <string>

namespace Game::Runtime::Services::Economy {

class AdsService final {
public:
    explicit AdsService(PlayerFeatures& features) : _features(features) {}

    bool IsRewardedAvailable() const { return _features.SkipAds(); }
    Engine::Task<bool> ShowRewarded(std::string placement) {
        (void)placement;
        co_return _features.SkipAds();
    }

    Engine::Event<bool> OnRewardedAvailabilityChanged;

private:
    PlayerFeatures& _features;
};

}  // namespace Game::Runtime::Services::Economy
