#pragma once
// Milestone arithmetic: milestone i needs its requirement on top of all earlier ones.
#include "frame/config/LeaderboardEventConfig.h"
#include "leaderboard/MilestoneState.h"

namespace Game::Runtime::Gameplay::Leaderboard {

class LeaderboardEventSession;

class MilestoneProgressResolver final {
public:
    explicit MilestoneProgressResolver(LeaderboardEventSession& session) : _session(session) {}

    // An event without milestones reads as one completed milestone of 0.
    static MilestoneState Resolve(int32_t score, const Data::Configs::LeaderboardEventConfig& config);
    MilestoneState Resolve(int32_t score);
    // The score at which that milestone begins, in the current event.
    int32_t GetScoreAt(int32_t milestoneIndex);

private:
    LeaderboardEventSession& _session;
};

}  // namespace Game::Runtime::Gameplay::Leaderboard
