// The leaderboard events.
#include "shared/analytics/GameAnalyticsService.h"

#include "shared/analytics/GameAnalyticsValues.h"

namespace Game::Runtime::Services::Analytics {

using namespace Values;
using Data::StationID;

// Reports the stages of a leaderboard event to both back-ends, and clicks through SendEvent alone.
// The stage methods pass a status and whichever of points and place they have to LeaderboardEvent,
// which leaves out the fields it was not given instead of sending zeros.
void GameAnalyticsService::LeaderboardEvent(std::string_view status, Data::LeaderboardEventId id,
                                            std::optional<int32_t> points, std::optional<int32_t> place) {
    const std::string name = Engine::EnumName(id);
    CallbackParams attribution = {{"status", std::string(status)}, {"name", name}};
    if (points) attribution.emplace_back("points", Decimal(*points));
    if (place) attribution.emplace_back("place", Decimal(*place));
    SendAttribution("leaderboard", std::move(attribution));
    // Each mix of fields needs its own braced list. A place is expected only together with points,
    // as LeaderboardEventComplete gives it; a caller with a place alone would need a form of its
    // own.
    if (points && place)
        SendEvent("leaderboard_event", {{"status", status}, {"name", name}, {"points", *points}, {"place", *place}});
    else if (points)
        SendEvent("leaderboard_event", {{"status", status}, {"name", name}, {"points", *points}});
    else
        SendEvent("leaderboard_event", {{"status", status}, {"name", name}});
}

void GameAnalyticsService::LeaderboardEventUnlock(Data::LeaderboardEventId id, int32_t points) {
    LeaderboardEvent("unlock", id, points, std::nullopt);
}

void GameAnalyticsService::LeaderboardEventStart(Data::LeaderboardEventId id, int32_t points) {
    LeaderboardEvent("start", id, points, std::nullopt);
}

void GameAnalyticsService::LeaderboardEventComplete(Data::LeaderboardEventId id, int32_t points, int32_t place) {
    LeaderboardEvent("complete", id, points, place);
}

// The number is part of the status and not a field: milestone 3 gives "milestones_3". The joined
// string lives until the call ends, so passing it as a view is valid.
void GameAnalyticsService::LeaderboardEventMilestone(Data::LeaderboardEventId id, int32_t milestone) {
    LeaderboardEvent("milestones_" + Decimal(milestone), id, std::nullopt, std::nullopt);
}

void GameAnalyticsService::LeaderboardEventClick(std::string_view phase) {
    SendEvent("leaderboard_event_click", {{"phase", phase}});
}

}  // namespace Game::Runtime::Services::Analytics
