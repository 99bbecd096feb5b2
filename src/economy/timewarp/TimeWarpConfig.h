#pragma once
// The warps on sale: the HUD button's 3-minute warp (one for an ad, ten for 60 gems) and the
// shop's 5, 10 and 20-minute warps for gems.
#include "economy/timewarp/TimeWarp.h"

#include <array>
#include <cstdint>

namespace Game::Runtime::Services::Economy {

struct TimeWarpConfig {
    struct Offer {
        TimeWarp Warp;
        int32_t GemsPrice = 0;
    };

    struct Hud {
        static constexpr TimeWarp Warp{3};
        static constexpr int32_t GemsPackSize = 10;
        static constexpr int32_t GemsPrice = 60;
        static constexpr int32_t AdsPackSize = 1;
    };

    struct Shop {
        static constexpr std::array<Offer, 3> Offers{{{{5}, 15}, {{10}, 25}, {{20}, 40}}};
    };
};

}  // namespace Game::Runtime::Services::Economy
