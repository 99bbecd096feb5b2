#pragma once
// The leaderboard's own pictures, painted into the default atlas once per process: each event's
// HUD icon, banner, title ribbon, score and reward symbols and how-to-play pages, the reward
// icons (packs, multipliers, gold), the top-three medals and the country flags.
namespace Game::Runtime::UI {

class LeaderboardSprites {
public:
    static void Install();
};

}  // namespace Game::Runtime::UI
