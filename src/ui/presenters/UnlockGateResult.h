#pragma once
// How the player answered a paid offer: with gems, with a rewarded ad, or not at all.
#include <cstdint>

namespace Game::Runtime::UI {

enum class UnlockGateResult : int32_t { Gems = 0, Ads = 1, Cancel = 2 };

}  // namespace Game::Runtime::UI
