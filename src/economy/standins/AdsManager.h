#pragma once
// Stand-in for interstitial pacing and rewarded ads until the real one exists: bound in the
// gameplay scope. It answers whether ads are forced on the player (the no-connection overlay
// asks), and does nothing else yet.
#include "economy/features/PlayerFeatures.h"

namespace Game::Runtime::Services::Economy {

class AdsManager final {
public:
    explicit AdsManager(PlayerFeatures& features) : _features(features) {}

    // True unless the player owns the ad-free feature ("no_ads").
    bool IsForcedAds() const { return !_features.NoAds(); }

private:
    PlayerFeatures& _features;
};

}  // namespace Game::Runtime::Services::Economy
