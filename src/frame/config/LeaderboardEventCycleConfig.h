#pragma once
// The leaderboard events in the order in which they follow each other; the cycle wraps.
#include "frame/config/LeaderboardEventConfig.h"

namespace Game::Runtime::Data::Configs {

struct LeaderboardEventCycleConfig {
    std::vector<LeaderboardEventConfig> _events;

    // The data must hold one event at least; without any, a default event stands in (one warning).
    const LeaderboardEventConfig& GetFirst() const;
    // The first event with that id; the cycle's first when none has it.
    const LeaderboardEventConfig& GetById(LeaderboardEventId id) const;
    // The event after the first one with that id, wrapping; the first when none has it.
    const LeaderboardEventConfig& GetNext(LeaderboardEventId currentId) const;

    RAILTRIP_FIELDS(LeaderboardEventCycleConfig, _events)
};

}  // namespace Game::Runtime::Data::Configs
