#pragma once
// The result of a finished leaderboard event not shown to the player yet.
#include "frame/save/data/SaveRecord.h"

namespace Game::Runtime::Data {

struct PendingReward {
    std::optional<std::string> EventId;
    int32_t Place = 0;
    int32_t Score = 0;
    int32_t MilestonesClaimed = 0;

    bool operator==(const PendingReward&) const = default;
    RAILTRIP_FIELDS(PendingReward, EventId, Place, Score, MilestonesClaimed)
};

}  // namespace Game::Runtime::Data
