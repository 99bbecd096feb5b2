/*
 * Ranks the player among the event's bots, working out each bot's score from the config at the
 * given progress instead of storing it. GetSnapshot fills one reused buffer with the bots and the
 * player, then sorts it with ByScoreDesc. GetPlayerPlace needs only the scores, so it counts bots
 * without building or sorting a table. Both pass the same threshold to BotScore, so a bot has the
 * same score in either answer for the same progress.
 */
#include "leaderboard/LeaderboardSnapshotProvider.h"

#include "leaderboard/LeaderboardBotRoster.h"
#include "leaderboard/LeaderboardEventService.h"
#include "leaderboard/LeaderboardEventSession.h"
#include "leaderboard/PlayerNameSystem.h"

#include <algorithm>
#include <cmath>

namespace Game::Runtime::Gameplay::Leaderboard {

LeaderboardSnapshotProvider::LeaderboardSnapshotProvider(LeaderboardEventService& service,
                                                         LeaderboardEventSession& session,
                                                         LeaderboardBotRoster& roster, PlayerNameSystem& playerName)
    : _service(service), _session(session), _roster(roster), _playerName(playerName) {
    _buffer.reserve(32);
}

int32_t LeaderboardSnapshotProvider::BotScore(const Data::Configs::BotRankSetup& bot, float progress, int32_t threshold) {
    const float value = bot.Curve.Evaluate(progress) * static_cast<float>(bot.EndScore);
    const float floored = std::floor(value);
    // A float outside the int32_t range must not be cast, so the ends are tested first; 2147483520
    // is the largest float below 2^31. A curve value of 0.5 with an end score of 101 gives 50.5,
    // hence 50, which a threshold of 60 lifts to 60.
    const int32_t score = floored >= 2147483520.0f ? INT32_MAX : floored <= -2147483648.0f ? INT32_MIN
                                                                                            : static_cast<int32_t>(floored);
    return std::max(score, threshold);
}

bool LeaderboardSnapshotProvider::ByScoreDesc(const LeaderboardEntry& a, const LeaderboardEntry& b) {
    if (a.Score != b.Score) return a.Score > b.Score;
    if (a.IsPlayer != b.IsPlayer) return !a.IsPlayer;
    // Bots carry distinct indexes as their order, so equal bots still sort the same way each time
    // although std::sort is not stable.
    return a.Order < b.Order;
}

const std::vector<LeaderboardEntry>& LeaderboardSnapshotProvider::GetSnapshot(float progress) {
    const auto& config = _session.Current();
    const auto& bots = config.BotsConfig.Bots;
    // The roster is told the bot count before names and countries are read by index below.
    _roster.Ensure(static_cast<int32_t>(bots.size()));
    _buffer.clear();
    for (size_t i = 0; i < bots.size(); ++i) {
        const auto index = static_cast<int32_t>(i);
        _buffer.push_back({_roster.NameOf(index), BotScore(bots[i], progress, config.ScoreEntryThreshold), false, index,
                           _roster.CountryOf(index)});
    }
    _buffer.push_back({_playerName.Name(), _service.Score(), true, LeaderboardEntry::PlayerOrder, _roster.PlayerCountry});
    std::sort(_buffer.begin(), _buffer.end(), &ByScoreDesc);
    return _buffer;
}

int32_t LeaderboardSnapshotProvider::GetPlayerPlace(float progress) {
    const auto& config = _session.Current();
    const int32_t score = _service.Score();
    int32_t place = 1;
    // With a player score of 50 and bots at 70, 50 and 20 the place is 2, as the equal bot does
    // not count.
    for (const auto& bot : config.BotsConfig.Bots)
        if (BotScore(bot, progress, config.ScoreEntryThreshold) > score) ++place;
    return place;
}

}  // namespace Game::Runtime::Gameplay::Leaderboard
