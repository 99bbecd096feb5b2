#pragma once
// A development aid: the current event's bots as a table in the log (name, country, end score,
// score now and share of the end score at the event's elapsed time).
#include <string>
#include <string_view>
#include <vector>

namespace Game::Runtime::Gameplay::Leaderboard {

class LeaderboardEventSession;
class LeaderboardBotRoster;

class LeaderboardBotDebugDump final {
public:
    static constexpr std::string_view Tag = "[BOTS]";
    static constexpr int IndexWidth = 3;
    static constexpr int NameWidth = 20;
    static constexpr int CountryWidth = 8;
    static constexpr int EndWidth = 6;
    static constexpr int NowWidth = 6;
    static constexpr int ShareWidth = 5;

    LeaderboardBotDebugDump(LeaderboardEventSession& session, LeaderboardBotRoster& roster)
        : _session(session), _roster(roster) {}

    // Writes the table; a failure while building it is logged and goes no further.
    void DumpToConsole();
    // The lines DumpToConsole writes, header first.
    std::vector<std::string> Dump();

    static std::string Row(std::string_view index, std::string_view name, std::string_view country,
                           std::string_view end, std::string_view now, std::string_view share);
    // "-" for an empty text; cut to the width and padded with spaces on the right.
    static std::string Fit(std::string_view text, int width);

private:
    LeaderboardEventSession& _session;
    LeaderboardBotRoster& _roster;
};

}  // namespace Game::Runtime::Gameplay::Leaderboard
