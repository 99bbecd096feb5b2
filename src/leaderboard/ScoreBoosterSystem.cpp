/*
 * Derives the booster's phase from two timestamps held by the event service, its end and its last
 * claim, compared with the current time. No countdown is kept here, so a boost or cooldown runs
 * out without OnStateChanged being raised. TryClaim and AddFromReward write the timestamps first
 * and raise the event afterwards, so listeners can read the new state.
 */
#include "leaderboard/ScoreBoosterSystem.h"

#include "leaderboard/LeaderboardConstants.h"
#include "leaderboard/LeaderboardEventService.h"
#include "shared/time/TimeExtensions.h"

#include <algorithm>
#include <limits>

namespace Game::Runtime::Gameplay::Leaderboard {

using Util::Extensions::TimeExtensions;
using Booster = LeaderboardConstants::Booster;

namespace {
int32_t Clamp32(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
}  // namespace

bool ScoreBoosterSystem::IsActive() { return TimeExtensions::Now() < _service.Booster().ScoreBoosterEndTime; }

int32_t ScoreBoosterSystem::ActiveRemaining() {
    return Clamp32(std::max<int64_t>(0, _service.Booster().ScoreBoosterEndTime - TimeExtensions::Now()));
}

// The cooldown runs from the later of event start and last claim, so the first claim also has to
// wait after the start.
int64_t ScoreBoosterSystem::CooldownBase() {
    return std::max(_service.StartTime(), _service.Booster().ScoreBoosterLastClaimTime);
}

int32_t ScoreBoosterSystem::CooldownRemaining() {
    return Clamp32(std::max<int64_t>(
        0, CooldownBase() + Booster::CooldownSeconds - TimeExtensions::Now()));
}

ScoreBoosterState ScoreBoosterSystem::State() {
    // Checked first because the cooldown keeps running during a boost and may already be over.
    if (IsActive()) return ScoreBoosterState::Active;
    return CooldownRemaining() == 0 ? ScoreBoosterState::Ready : ScoreBoosterState::Cooldown;
}

int32_t ScoreBoosterSystem::ScoreMultiplier() { return IsActive() ? Booster::Multiplier : 1; }

bool ScoreBoosterSystem::TryClaim() {
    if (State() != ScoreBoosterState::Ready) return false;
    const int64_t now = TimeExtensions::Now();
    const auto& booster = _service.Booster();
    const int64_t end = std::max(booster.ScoreBoosterEndTime, now) + Booster::DurationSeconds;
    _service.SetScoreBooster(end, now);
    OnStateChanged();
    return true;
}

void ScoreBoosterSystem::AddFromReward(int32_t durationMinutes) {
    const int64_t now = TimeExtensions::Now();
    const auto& booster = _service.Booster();
    // Extends a running boost instead of replacing it: with 100 seconds left, a 5 minute reward
    // leaves 400. An expired end counts from now.
    const int64_t end = std::max(booster.ScoreBoosterEndTime, now) + static_cast<int64_t>(durationMinutes) * 60;
    // The old claim time is passed back, so a reward does not restart the cooldown.
    _service.SetScoreBooster(end, booster.ScoreBoosterLastClaimTime);
    OnStateChanged();
}

}  // namespace Game::Runtime::Gameplay::Leaderboard
