#pragma once
// Which event configuration is current, and its time window on the game clock.
#include "frame/config/LeaderboardEventCycleConfig.h"
#include "leaderboard/EventCountdown.h"

#include <string>

namespace Game::Runtime::Data::Configs {
struct MainConfig;
}

namespace Game::Runtime::Gameplay::Leaderboard {

class LeaderboardEventService;

class LeaderboardEventSession final {
public:
    using LeaderboardEventConfig = Data::Configs::LeaderboardEventConfig;

    LeaderboardEventSession(LeaderboardEventService& service, const Data::Configs::MainConfig& config);

    // The configuration of the saved event id; the cycle's first for an id that does not parse.
    const LeaderboardEventConfig& Current();
    const LeaderboardEventConfig& GetCurrentConfig() { return Current(); }
    // An event name ("TicketRush") or its number; the cycle's first event otherwise.
    const LeaderboardEventConfig& GetConfig(const std::string& eventId) const;
    const LeaderboardEventConfig& Next();
    bool HasSavedEvent();

    EventCountdown Countdown();
    static EventCountdown BuildCountdown(const LeaderboardEventConfig& config, int32_t startTime) {
        return {startTime, config.DurationSeconds()};
    }
    float Progress01();
    int32_t TimeLeftSeconds();
    bool IsExpired();

    const Data::Configs::LeaderboardEventCycleConfig& Cycle() const { return _cycle; }

private:
    LeaderboardEventService& _service;
    const Data::Configs::LeaderboardEventCycleConfig& _cycle;
    const LeaderboardEventConfig* _cachedConfig = nullptr;
    std::string _cachedEventId;
};

}  // namespace Game::Runtime::Gameplay::Leaderboard
