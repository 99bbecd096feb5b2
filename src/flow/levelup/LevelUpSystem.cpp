/*
 * Carries one level-up from reward to grant in a single coroutine: work out the reward, open the
 * matching window, loop until the player declines or a payment succeeds, then close the window and
 * grant. The reward list is fixed before the window opens, so what is shown is what is granted,
 * apart from the multiplier. The window stays open through failed payments, and nothing is
 * credited before it is closed.
 */
#include "flow/levelup/LevelUpSystem.h"

#include "economy/features/PlayerFeatures.h"
#include "economy/rewards/GemsSpendSystem.h"
#include "economy/rewards/RewardSystem.h"
#include "economy/ads/AdsService.h"
#include "economy/wallet/ResourcesSystem.h"
#include "frame/config/MainConfig.h"
#include "frame/providers/LocationDataProvider.h"
#include "frame/remote/RemoteConfigService.h"
#include "frame/save/SaveLoadManager.h"
#include "stations/StationController.h"
#include "train/stats/TrainStatsModifierSystem.h"
#include "world/rail/PathManager.h"

#include <fmt/format.h>

namespace Game::Runtime::Systems {

using Data::BranchType;
using Data::Configs::ResourceCost;
using Services::RemoteConfig::RemoteConfigService;

LevelUpSystem::LevelUpSystem(ILevelUpPresentation& presentation, Data::Providers::LocationDataProvider& locationDataProvider,
                             Services::Economy::AdsService& adsService, Services::Economy::RewardSystem& rewardSystem,
                             Services::Economy::ResourcesSystem& resourcesSystem,
                             Train::TrainStatsModifierSystem& modifierSystem, Services::Economy::PlayerFeatures& playerFeatures,
                             Services::Economy::GemsSpendSystem& gemsSpendSystem, const Data::Configs::MainConfig& config,
                             Services::SaveLoad::SaveLoadManager& saveLoadManager)
    : _presentation(presentation),
      _locationDataProvider(locationDataProvider),
      _adsService(adsService),
      _rewardSystem(rewardSystem),
      _resourcesSystem(resourcesSystem),
      _modifierSystem(modifierSystem),
      _playerFeatures(playerFeatures),
      _gemsSpendSystem(gemsSpendSystem),
      _config(config),
      _saveLoadManager(saveLoadManager) {}

// Walks the previous line backwards, skipping null stations without using up an amount. With
// stations A, B, null, B's resource gets the base 20 and A's the base 30, each passed through the
// income modifier. Two stations producing the same resource stay two entries, and an empty line
// leaves only the coins.
std::vector<ResourceCost> LevelUpSystem::BranchReward(BranchType branch, Gameplay::World::PathManager& pathManager) const {
    std::vector<ResourceCost> reward;
    // The line before is the enum value one lower, so the lines of BranchType must stay in
    // consecutive order.
    const auto previous = pathManager.GetStationsByBranch(static_cast<BranchType>(static_cast<int32_t>(branch) - 1));
    static constexpr int32_t Amounts[] = {20, 30};
    // The limit of two also keeps `Amounts[reward.size()]` in range.
    for (auto it = previous.rbegin(); it != previous.rend() && reward.size() < 2; ++it) {
        if (!*it) continue;
        const auto produce = (*it)->ResourcesProduce().Type;
        reward.emplace_back(produce, _modifierSystem.GetModifiedResourcesIncome(Amounts[reward.size()]));
    }
    reward.emplace_back(Data::ResourceType::Coin, 2 * _modifierSystem.GetModifiedAverageUpgradesPrice());
    return reward;
}

Engine::Task<void> LevelUpSystem::LevelUp(BranchType branch, Gameplay::World::PathManager& pathManager) {
    // With the remote switch off there is no window, no reward and no save.
    if (!RemoteConfigService::LevelUp) co_return;
    const int32_t level = _locationDataProvider.DisplayedLocationLevel();
    const bool byGems = _playerFeatures.SkipAds();
    // The window gets 10 when gems pay for the multiplier and -1 when an ad does.
    const int32_t gemsPrice = byGems ? GemsPrice : -1;
    const bool isExit = branch == BranchType::Exit;

    std::vector<ResourceCost> reward;
    if (!isExit) {
        reward = BranchReward(branch, pathManager);
        co_await _presentation.ShowNewLevelStations(level, reward, pathManager.GetStationsByBranch(branch),
                                                    RewardMultiplier, gemsPrice);
    } else {
        reward.emplace_back(Data::ResourceType::Gem, _modifierSystem.GetModifiedResourcesIncome(NextLocationGemsReward));
        const int32_t next = _locationDataProvider.NextLocationId();
        const auto& maps = _config.Level.Maps;
        // The placeholder map's picture and id stand unless the next id is a valid index into the
        // configured maps.
        Data::Configs::SpriteRef preview = _config.Level.FakeMapData.Preview;
        Data::LocationID id = _config.Level.FakeMapData.LocationID;
        if (next >= 0 && next < static_cast<int32_t>(maps.size())) {
            preview = maps[static_cast<size_t>(next)].Preview;
            id = maps[static_cast<size_t>(next)].LocationID;
        }
        co_await _presentation.ShowNewLevelNextLocation(level, reward, preview, id, RewardMultiplier, gemsPrice);
    }

    const std::string placement = isExit ? "levelup_final" : "levelup_simple";
    bool multiplied = false;
    bool paidWithGems = false;
    // Only a refusal or a successful payment leaves this loop; too few gems or an unfinished ad
    // waits for another press on the same window.
    while (true) {
        const bool multiply = co_await _presentation.WaitForAction();
        if (!multiply) break;
        if (byGems) {
            const std::string group = isExit ? "levelup_location" : "levelup_line";
            // Lines are reported counting from one, so branch value 0 becomes "line_1".
            const std::string object = isExit ? "exit" : fmt::format("line_{}", static_cast<int32_t>(branch) + 1);
            if (!_gemsSpendSystem.TrySpendGems(GemsPrice, group, object)) continue;
            paidWithGems = true;
        } else {
            // The weak pointer is a local of the coroutine, so it can be tested after the await
            // even when this object is gone. The test must come before any member is touched.
            const std::weak_ptr<bool> alive = _alive;
            const bool watched = co_await _adsService.ShowRewarded(placement);
            if (alive.expired()) co_return;  // the scene went while the ad ran
            if (!watched) continue;
        }
        multiplied = true;
        break;
    }

    // Read before the window closes, because without a window the point is the zero vector.
    const glm::vec3 from = _presentation.From();
    _presentation.HideNewLevel();
    Grant(reward, multiplied, !multiplied ? "simple" : paidWithGems ? "hard" : "ad", from);
}

void LevelUpSystem::Grant(const std::vector<ResourceCost>& reward, bool multiplied, const std::string& gemsSource,
                          glm::vec3 from) {
    // Each cost is copied, so multiplying leaves the caller's list as it was: an amount of 20 is
    // granted as 100.
    for (auto cost : reward) {
        if (multiplied) cost.Amount *= RewardMultiplier;
        // Gems carry their source for reporting, other resources do not. Neither call is awaited,
        // so the save below does not wait for the icons to land.
        if (cost.Type == Data::ResourceType::Gem)
            _rewardSystem.GiveGems(cost.Amount, from, "levelup_location", gemsSource).Forget();
        else
            _resourcesSystem.GiveResources(cost, from).Forget();
    }
    // The resources are credited as they are given; saved now, so a game that ends before the
    // next periodic save keeps them (and gems spent on the multiplier come with them).
    _saveLoadManager.ForceSave();
}

}  // namespace Game::Runtime::Systems
