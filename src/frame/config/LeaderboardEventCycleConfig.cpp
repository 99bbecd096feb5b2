/*
 * Picks an event from the cycle by position or id. The lookups return references, not copies, so
 * one into _events lasts only while that list stays unchanged. GetById and GetNext both end in
 * GetFirst when no id matches, and GetFirst turns to a shared default event when the list is
 * empty.
 */
#include "frame/config/LeaderboardEventCycleConfig.h"

#include "platform/core/Log.h"

namespace Game::Runtime::Data::Configs {

namespace {
const LeaderboardEventConfig& Fallback() {
    static const LeaderboardEventConfig fallback = [] {
        LeaderboardEventConfig config;
        // The default event gets one milestone at its own entry threshold, 10 points, with an
        // empty reward.
        config.Milestones.push_back(MilestoneConfig{config.ScoreEntryThreshold, {}});
        return config;
    }();
    static bool warned = false;
    if (!warned) {
        warned = true;
        Engine::Log::Warning("[LeaderboardEventCycleConfig] The cycle holds no event; a default event runs");
    }
    return fallback;
}
}  // namespace

const LeaderboardEventConfig& LeaderboardEventCycleConfig::GetFirst() const {
    return _events.empty() ? Fallback() : _events.front();
}

const LeaderboardEventConfig& LeaderboardEventCycleConfig::GetById(LeaderboardEventId id) const {
    for (const auto& event : _events)
        if (event.EventId == id) return event;
    return GetFirst();
}

const LeaderboardEventConfig& LeaderboardEventCycleConfig::GetNext(LeaderboardEventId currentId) const {
    // With three events, a match at index 2 gives (2 + 1) % 3 = 0, the first; a lone event follows
    // itself.
    for (size_t i = 0; i < _events.size(); ++i)
        if (_events[i].EventId == currentId) return _events[(i + 1) % _events.size()];
    return GetFirst();
}

}  // namespace Game::Runtime::Data::Configs
