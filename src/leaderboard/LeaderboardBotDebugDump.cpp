/*
 * Rebuilds the bots' current standing from the event config, the roster and the event's progress,
 * and formats it as fixed-width text. DumpToConsole logs what Dump returns, and Dump passes each
 * line's cells through Row and Fit so that the columns line up.
 */
#include "leaderboard/LeaderboardBotDebugDump.h"

#include "leaderboard/LeaderboardBotRoster.h"
#include "leaderboard/LeaderboardEventSession.h"
#include "platform/core/Log.h"

#include <cmath>
#include <exception>
#include <fmt/format.h>

namespace Game::Runtime::Gameplay::Leaderboard {

void LeaderboardBotDebugDump::DumpToConsole() {
    try {
        // The whole table is built before the first line is logged, so a failure in Dump leaves an
        // error and no partial table.
        for (const auto& line : Dump()) Engine::Log::Info("{}", line);
    } catch (const std::exception& e) {
        Engine::Log::Error("{} Could not list the bots: {}", Tag, e.what());
    }
}

std::vector<std::string> LeaderboardBotDebugDump::Dump() {
    const auto& config = _session.Current();
    const auto& bots = config.BotsConfig.Bots;
    // NameOf and CountryOf read what the last Ensure built, so the roster must match this event
    // and bot count before the rows are made.
    _roster.Ensure(static_cast<int32_t>(bots.size()));
    // Read once so that all rows describe the same moment.
    const float progress = _session.Progress01();

    std::vector<std::string> lines;
    lines.push_back(fmt::format("{} Event: {} | Bots: {} | ", Tag, Engine::EnumName(config.EventId), bots.size()) +
                    fmt::format("Progress: {:.2f} | Threshold: {}", progress, config.ScoreEntryThreshold));
    lines.push_back(fmt::format("{} {}", Tag, Row("#", "Name", "Country", "End", "Now", "Share")));
    for (size_t i = 0; i < bots.size(); ++i) {
        const auto& bot = bots[i];
        const float share = bot.Curve.Evaluate(progress);
        // The fraction is dropped, then the entry threshold acts as a floor. A share of 0.5 of 101
        // gives 50, but shows as 60 if the threshold is 60; the share column still says 50%.
        const auto now = std::max(static_cast<int32_t>(std::trunc(share * static_cast<float>(bot.EndScore))),
                                  config.ScoreEntryThreshold);
        const auto index = static_cast<int32_t>(i);
        lines.push_back(fmt::format("{} {}", Tag,
                                    Row(std::to_string(i), _roster.NameOf(index), Engine::EnumName(_roster.CountryOf(index)),
                                        std::to_string(bot.EndScore), std::to_string(now),
                                        fmt::format("{:.0f}%", share * 100.0f))));
    }
    return lines;
}

std::string LeaderboardBotDebugDump::Row(std::string_view index, std::string_view name, std::string_view country,
                                         std::string_view end, std::string_view now, std::string_view share) {
    // The six widths add up to 48 and the five gaps to 10, so a row is 58 characters long before
    // the tag.
    return Fit(index, IndexWidth) + "  " + Fit(name, NameWidth) + "  " + Fit(country, CountryWidth) + "  " +
           Fit(end, EndWidth) + "  " + Fit(now, NowWidth) + "  " + Fit(share, ShareWidth);
}

std::string LeaderboardBotDebugDump::Fit(std::string_view text, int width) {
    std::string out(text.empty() ? std::string_view("-") : text.substr(0, static_cast<size_t>(width)));
    if (out.size() < static_cast<size_t>(width)) out.append(static_cast<size_t>(width) - out.size(), ' ');
    return out;
}

}  // namespace Game::Runtime::Gameplay::Leaderboard
