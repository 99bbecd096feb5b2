#pragma once
// The ranked table of the current event at a moment of it, and the player's place.
#include "frame/config/LeaderboardEventConfig.h"
#include "leaderboard/LeaderboardEntry.h"

#include <vector>

namespace Game::Runtime::Gameplay::Leaderboard {

class LeaderboardBotRoster;
class LeaderboardEventService;
class LeaderboardEventSession;
class PlayerNameSystem;

class LeaderboardSnapshotProvider final {
public:
    LeaderboardSnapshotProvider(LeaderboardEventService& service, LeaderboardEventSession& session,
                                LeaderboardBotRoster& roster, PlayerNameSystem& playerName);

    // The curve's share at progress times the end score, rounded down, never below threshold.
    static int32_t BotScore(const Data::Configs::BotRankSetup& bot, float progress, int32_t threshold);
    // Higher score first; at equal scores bots before the player, then lower order.
    static bool ByScoreDesc(const LeaderboardEntry& a, const LeaderboardEntry& b);

    // Overwritten by the next call.
    const std::vector<LeaderboardEntry>& GetSnapshot(float progress);
    // 1 + the bots strictly above the player's saved score.
    int32_t GetPlayerPlace(float progress);

private:
    LeaderboardEventService& _service;
    LeaderboardEventSession& _session;
    LeaderboardBotRoster& _roster;
    PlayerNameSystem& _playerName;
    std::vector<LeaderboardEntry> _buffer;
};

}  // namespace Game::Runtime::Gameplay::Leaderboard
