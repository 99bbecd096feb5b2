#pragma once
// The one writer of the saved leaderboard record: the current event, its score and claimed
// milestones, the score booster and the result of an ended event still to be collected.
// It never saves; its callers force a save where a change must not be lost.
#include "frame/save/data/GameStateData.h"
#include "frame/types/LeaderboardEventId.h"
#include "platform/core/Event.h"

#include <string>

namespace Game::Runtime::Gameplay::Leaderboard {

class LeaderboardEventService final {
public:
    explicit LeaderboardEventService(Data::GameStateData& data);

    // Created empty and stored when the saved member is missing.
    Data::LeaderboardEventData& Data();
    Data::ScoreBooster& Booster();

    // Empty when no event was ever started.
    std::string EventId();
    int64_t StartTime() { return Data().StartTime; }
    int32_t Score() { return Data().Score; }
    int32_t MilestonesClaimed() { return Data().MilestonesClaimed; }
    // Null when no result waits.
    const Data::PendingReward* PendingReward();

    // A fresh event: score, claimed milestones and booster start over; a pending result stays.
    void StartNew(Data::LeaderboardEventId eventId, int64_t startTime);
    // Saturates instead of wrapping round.
    void AddScore(int32_t amount);
    void SetMilestonesClaimed(int32_t value);
    void SetPendingReward(const std::string& eventId, int32_t place, int32_t score, int32_t claimedMilestone);
    void SetScoreBooster(int64_t endTime, int64_t lastClaimTime);
    void AdvancePendingMilestones(int32_t claimedTo);
    void ClearPendingReward();

    Engine::Event<int32_t> OnScoreChanged;              // new total
    Engine::Event<int32_t> OnMilestonesClaimedChanged;  // new count
    Engine::Event<> OnEventStarted;
    Engine::Event<> OnPendingRewardChanged;

private:
    Data::GameStateData& _data;
};

}  // namespace Game::Runtime::Gameplay::Leaderboard
