/*
 * Reads and changes the leaderboard part of the save in place, then tells listeners so they can
 * redraw from it. Each method reaches the record through Data(), which creates it on demand, so
 * even a plain read can add an empty record to the save. Values are written before an event is
 * raised, so a handler that reads back sees the new state. Setting the booster and advancing the
 * pending milestones raise no event.
 */
#include "leaderboard/LeaderboardEventService.h"

#include "shared/analytics/GameAnalyticsService.h"

#include <algorithm>
#include <limits>

namespace Game::Runtime::Gameplay::Leaderboard {

LeaderboardEventService::LeaderboardEventService(Data::GameStateData& data) : _data(data) {}

Data::LeaderboardEventData& LeaderboardEventService::Data() {
    if (!_data.LeaderboardEventData) _data.LeaderboardEventData.emplace();
    return *_data.LeaderboardEventData;
}

Data::ScoreBooster& LeaderboardEventService::Booster() {
    auto& data = Data();
    if (!data.Booster) data.Booster.emplace();
    return *data.Booster;
}

std::string LeaderboardEventService::EventId() { return Data().EventId.value_or(std::string{}); }

// The pointer looks into the saved record itself, so it must not be kept past ClearPendingReward,
// which destroys the object.
const Data::PendingReward* LeaderboardEventService::PendingReward() {
    auto& data = Data();
    return data.PendingReward ? &*data.PendingReward : nullptr;
}

void LeaderboardEventService::StartNew(Data::LeaderboardEventId eventId, int64_t startTime) {
    auto& data = Data();
    // Stored as the enum's name, the form that LeaderboardEventSession::GetConfig tries first.
    data.EventId = Engine::EnumName(eventId);
    data.StartTime = startTime;
    data.Score = 0;
    data.MilestonesClaimed = 0;
    data.Booster = Data::ScoreBooster{};
    // Raised only after all fields are reset, because the window presenter rereads the claimed
    // milestones and score in its handler.
    OnEventStarted();
    Services::Analytics::GameAnalyticsService::Instance().LeaderboardEventUnlock(eventId, 0);
}

void LeaderboardEventService::AddScore(int32_t amount) {
    auto& data = Data();
    // Summed in 64 bits so the clamp sees the true total: 2147483600 plus 100 gives 2147483700,
    // stored as 2147483647.
    const int64_t total = static_cast<int64_t>(data.Score) + amount;
    data.Score = static_cast<int32_t>(std::clamp<int64_t>(total, std::numeric_limits<int32_t>::min(),
                                                          std::numeric_limits<int32_t>::max()));
    OnScoreChanged(data.Score);
}

void LeaderboardEventService::SetMilestonesClaimed(int32_t value) {
    Data().MilestonesClaimed = value;
    OnMilestonesClaimedChanged(value);
}

void LeaderboardEventService::SetPendingReward(const std::string& eventId, int32_t place, int32_t score,
                                               int32_t claimedMilestone) {
    Data().PendingReward = Data::PendingReward{eventId, place, score, claimedMilestone};
    OnPendingRewardChanged();
}

void LeaderboardEventService::SetScoreBooster(int64_t endTime, int64_t lastClaimTime) {
    Data().Booster = Data::ScoreBooster{endTime, lastClaimTime};
}

void LeaderboardEventService::AdvancePendingMilestones(int32_t claimedTo) {
    auto& data = Data();
    // With no result waiting this does nothing, so a late call cannot create one.
    if (data.PendingReward) data.PendingReward->MilestonesClaimed = claimedTo;
}

void LeaderboardEventService::ClearPendingReward() {
    Data().PendingReward.reset();
    OnPendingRewardChanged();
}

}  // namespace Game::Runtime::Gameplay::Leaderboard
