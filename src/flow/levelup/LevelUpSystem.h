#pragma once
// The reward of a location level-up. The world opens the new rail line (or, at the last level,
// the exit) and awaits LevelUp: the level-up window shows the reward, the player takes it plain
// or five times larger (10 gems for an owner of "skip_ads", otherwise a rewarded ad), and the
// reward is granted and saved with its grant. A new line pays resources of the stations of the
// line before it and coins; the exit pays gems and shows the next location.
#include "flow/levelup/ILevelUpPresentation.h"
#include "frame/types/BranchType.h"
#include "frame/types/ResourceCost.h"
#include "platform/async/Task.h"

#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

namespace Game::Runtime::Data::Configs {
struct MainConfig;
}
namespace Game::Runtime::Data::Providers {
class LocationDataProvider;
}
namespace Game::Runtime::Gameplay::World {
class PathManager;
}
namespace Game::Runtime::Services::Economy {
class AdsService;
class GemsSpendSystem;
class PlayerFeatures;
class ResourcesSystem;
class RewardSystem;
}  // namespace Game::Runtime::Services::Economy
namespace Game::Runtime::Services::SaveLoad {
class SaveLoadManager;
}
namespace Game::Runtime::Systems::Train {
class TrainStatsModifierSystem;
}

namespace Game::Runtime::Systems {

class LevelUpSystem final {
public:
    static constexpr int32_t RewardMultiplier = 5;
    static constexpr int32_t GemsPrice = 10;
    static constexpr int32_t NextLocationGemsReward = 5;

    LevelUpSystem(ILevelUpPresentation& presentation, Data::Providers::LocationDataProvider& locationDataProvider,
                  Services::Economy::AdsService& adsService, Services::Economy::RewardSystem& rewardSystem,
                  Services::Economy::ResourcesSystem& resourcesSystem, Train::TrainStatsModifierSystem& modifierSystem,
                  Services::Economy::PlayerFeatures& playerFeatures, Services::Economy::GemsSpendSystem& gemsSpendSystem,
                  const Data::Configs::MainConfig& config, Services::SaveLoad::SaveLoadManager& saveLoadManager);

    // `branch`: the line that opened, or Exit. Completes once the reward is granted (its icons
    // still fly).
    Engine::Task<void> LevelUp(Data::BranchType branch, Gameplay::World::PathManager& pathManager);

    // The reward of a new line, before the player's choice: up to two resources of the previous
    // line's stations, from its last station back, then coins.
    std::vector<Data::Configs::ResourceCost> BranchReward(Data::BranchType branch,
                                                          Gameplay::World::PathManager& pathManager) const;

private:
    void Grant(const std::vector<Data::Configs::ResourceCost>& reward, bool multiplied, const std::string& gemsSource,
               glm::vec3 from);

    ILevelUpPresentation& _presentation;
    Data::Providers::LocationDataProvider& _locationDataProvider;
    Services::Economy::AdsService& _adsService;
    Services::Economy::RewardSystem& _rewardSystem;
    Services::Economy::ResourcesSystem& _resourcesSystem;
    Train::TrainStatsModifierSystem& _modifierSystem;
    Services::Economy::PlayerFeatures& _playerFeatures;
    Services::Economy::GemsSpendSystem& _gemsSpendSystem;
    const Data::Configs::MainConfig& _config;
    Services::SaveLoad::SaveLoadManager& _saveLoadManager;
    // An ad that ends after the scene has gone finds this expired.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Game::Runtime::Systems
