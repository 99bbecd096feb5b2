/*
 * Saved progress of a leaderboard event, where the id, booster and pending reward may each be
 * absent.
 */
#pragma once
#include "frame/save/data/PendingReward.h"
#include "frame/save/data/ScoreBooster.h"

namespace Game::Runtime::Data {

struct LeaderboardEventData {
    std::optional<std::string> EventId;
    int64_t StartTime = 0;
    int32_t Score = 0;
    int32_t MilestonesClaimed = 0;
    std::optional<ScoreBooster> Booster;
    // Qualified because the member takes its type's name, which would otherwise change meaning
    // inside the struct.
    std::optional<Data::PendingReward> PendingReward;

    bool operator==(const LeaderboardEventData&) const = default;
    RAILTRIP_FIELDS(LeaderboardEventData, EventId, StartTime, Score, MilestonesClaimed, Booster, PendingReward)
};

}  // namespace Game::Runtime::Data
