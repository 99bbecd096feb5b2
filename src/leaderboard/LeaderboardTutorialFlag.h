#pragma once
// Whether the event's how-to-play window was shown once; kept in the preferences, never reset.
#include <string_view>

namespace Game::Runtime::Gameplay::Leaderboard {

class LeaderboardTutorialFlag final {
public:
    static constexpr std::string_view Key = "lb_event_tutorial_shown";

    bool Shown() const;
    // Stores and flushes the flag the first time only.
    void MarkShown();
};

}  // namespace Game::Runtime::Gameplay::Leaderboard
