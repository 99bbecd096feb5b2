#pragma once
// The score booster of an event: once every cooldown the player may triple the score of station
// visits for a while; rewards add booster time in any state. Times live in the saved record.
#include "leaderboard/ScoreBoosterState.h"
#include "platform/core/Event.h"

#include <cstdint>

namespace Game::Runtime::Gameplay::Leaderboard {

class LeaderboardEventService;

class ScoreBoosterSystem final {
public:
    explicit ScoreBoosterSystem(LeaderboardEventService& service) : _service(service) {}

    bool IsActive();
    int32_t ActiveRemaining();
    // The later of the event's start and the last claim.
    int64_t CooldownBase();
    int32_t CooldownRemaining();
    ScoreBoosterState State();
    ScoreBoosterState GetState() { return State(); }
    int32_t ScoreMultiplier();

    // Only when Ready; false and no change otherwise.
    bool TryClaim();
    void AddFromReward(int32_t durationMinutes);

    Engine::Event<> OnStateChanged;

private:
    LeaderboardEventService& _service;
};

}  // namespace Game::Runtime::Gameplay::Leaderboard
