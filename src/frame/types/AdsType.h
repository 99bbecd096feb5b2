#pragma once
// The two kinds of ad, as analytics names them.
#include <cstdint>

namespace Game::Runtime::Services::Ads {

enum class AdsType : int32_t { Interstitial = 0, Rewarded = 1 };

}  // namespace Game::Runtime::Services::Ads
