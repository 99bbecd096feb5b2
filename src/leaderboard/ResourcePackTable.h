#pragma once
// The base amounts of a resource pack, one per resource kind it holds.
#include "frame/config/EventReward.h"

#include <span>

namespace Game::Runtime::Gameplay::Leaderboard {

struct ResourcePackTable {
    static std::span<const int32_t> GetAmounts(Data::Configs::ResourcePackTier tier) {
        static constexpr int32_t pack1[] = {30};
        static constexpr int32_t pack2[] = {40, 60};
        static constexpr int32_t pack3[] = {50, 70, 90};
        switch (tier) {
            case Data::Configs::ResourcePackTier::Pack1: return pack1;
            case Data::Configs::ResourcePackTier::Pack2: return pack2;
            case Data::Configs::ResourcePackTier::Pack3: return pack3;
        }
        return {};
    }
};

}  // namespace Game::Runtime::Gameplay::Leaderboard
