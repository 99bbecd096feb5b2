#pragma once
// Pays collected leaderboard rewards through the game's economy, each kind its own way.
#include "leaderboard/EventRewardPlacement.h"

#include <string_view>
#include <vector>

namespace Game::Runtime::Gameplay::Leaderboard {

class IEventRewardEconomy;
class ResourcePackResolver;
class ScoreBoosterSystem;

class LeaderboardEventRewardGranter final {
public:
    static constexpr std::string_view GemsAction = "leaderboard_event";

    LeaderboardEventRewardGranter(IEventRewardEconomy& economy, ScoreBoosterSystem& scoreBooster,
                                  ResourcePackResolver& packResolver)
        : _economy(economy), _scoreBooster(scoreBooster), _packResolver(packResolver) {}

    // In order; `hardObjectName` labels the gems for analytics. Requests no save itself.
    void Grant(const std::vector<EventRewardPlacement>& placements, std::string_view hardObjectName);

private:
    IEventRewardEconomy& _economy;
    ScoreBoosterSystem& _scoreBooster;
    ResourcePackResolver& _packResolver;
};

}  // namespace Game::Runtime::Gameplay::Leaderboard
