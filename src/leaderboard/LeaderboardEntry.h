#pragma once
// One row of the leaderboard table.
#include "frame/types/CountryCode.h"

#include <cstdint>
#include <string>

namespace Game::Runtime::Gameplay::Leaderboard {

struct LeaderboardEntry {
    static constexpr int32_t PlayerOrder = 2147483647;

    std::string Name;  // as the player or the names asset wrote it: escape before showing
    int32_t Score = 0;
    bool IsPlayer = false;
    int32_t Order = 0;  // the bot's index in the event's list
    Data::CountryCode Country = Data::CountryCode::Unknown;

    bool operator==(const LeaderboardEntry&) const = default;
};

}  // namespace Game::Runtime::Gameplay::Leaderboard
