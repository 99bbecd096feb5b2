#pragma once
// Sells the train's speed, income and seats. Each purchase raises one level of the location's
// train record, paid with coins at the stat's price, with 10 gems at any level, or by a rewarded ad
// when the coins fall only a little short; a seat upgrade that finds the last wagon full couples a
// new wagon instead. It tells the panel whenever prices,
// levels or affordability may have changed.
#include "frame/types/UpgradeStatsType.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "train/upgrades/UpgradeProgress.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Game::Runtime::Data::Configs {
struct MainConfig;
}
namespace Game::Runtime::Data::Providers {
class GameDataProvider;
class TrainStatsDataProvider;
}  // namespace Game::Runtime::Data::Providers
namespace Game::Runtime::Services::Calculations {
class GameStatsCalculator;
}
namespace Game::Runtime::Services::Economy {
class AdsManager;
class BoosterManager;
class GemsSpendSystem;
class PlayerFeatures;
}
namespace Engine::Di {
class Container;
}
namespace Game::Runtime::Systems::Train {
class TrainStatsModifierSystem;
}

namespace Game::Runtime::Gameplay::UpgradeSystem {

class ITrainUpgrade;

class UpgradeManager final : public Engine::Di::IDisposable {
public:
    using DiInterfaces = Engine::Di::Interfaces<Engine::Di::IDisposable>;
    using UpgradeStatsType = Data::UpgradeStatsType;

    static constexpr int32_t UpgradeByGemsCost = 10;

    UpgradeManager(Engine::Di::Container& container, const Data::Configs::MainConfig& config,
                   Data::Providers::GameDataProvider& gameDataProvider,
                   Systems::Train::TrainStatsModifierSystem& modifierSystem,
                   Services::Calculations::GameStatsCalculator& calculator, Services::Economy::GemsSpendSystem& gems,
                   Services::Economy::AdsManager& ads, Services::Economy::BoosterManager& boosterManager,
                   Services::Economy::PlayerFeatures& playerFeatures);
    ~UpgradeManager() override;

    void Init(ITrainUpgrade& train);
    void Dispose() override;
    bool IsInitialized() const { return _train != nullptr; }

    // ---- Reads ----
    int32_t NextBuySpeedCost() const;
    int32_t NextBuyIncomeCost() const;
    int32_t NextBuyWagonCapacityCost() const;
    int32_t NextCost(UpgradeStatsType type) const;
    int32_t CurSpeedLvl() const;
    int32_t CurIncomeLvl() const;
    int32_t CurWagonCapacityLvl() const;
    int32_t CurLevel(UpgradeStatsType type) const;
    bool IsHasMoney(int32_t cost) const;
    bool IsCanAddSpeed() const { return IsHasMoney(NextBuySpeedCost()); }
    bool IsCanAddIncome() const { return IsHasMoney(NextBuyIncomeCost()); }
    bool IsAllWagonCapacityPurchased() const;
    bool IsCanAddCapacity() const { return !IsAllWagonCapacityPurchased() && IsHasMoney(NextBuyWagonCapacityCost()); }
    bool IsAffordable(UpgradeStatsType type) const;
    int32_t CalculateAvailableUpgradesCount() const;
    // Ads run, a rewarded ad is there, and the player does not skip ads with the pass.
    bool CanShowRewardedAd() const;
    // The ad path of a stat: the coins fall short of its price, but by no more than the ad worker
    // allows, and its worker may show an ad now.
    bool IsCanUpgradeForAd(UpgradeStatsType type) const;
    bool NoAdsPass() const;
    bool CanAutoUpgrade(UpgradeStatsType type) const;
    UpgradeProgress CurSpeedProgress() const;
    UpgradeProgress CurIncomeProgress() const;
    UpgradeProgress CurCapacityProgress() const;
    UpgradeProgress CurProgress(UpgradeStatsType type) const;

    // ---- Commands ----
    void UpgradeClicked(UpgradeStatsType type, bool byGems);
    void OnPressAddSpeed(bool byGems) { Purchase(UpgradeStatsType::Speed, byGems); }
    void OnPressAddIncome(bool byGems) { Purchase(UpgradeStatsType::Income, byGems); }
    void OnPressAddWagonCapacity(bool byGems) { Purchase(UpgradeStatsType::Capacity, byGems); }
    bool TryAutoUpgrade(UpgradeStatsType type);

    static float SmoothNormalizedDeviation(float value, float base, float steepness);
    static std::string_view StatName(UpgradeStatsType type);

    // Screen messages ("not enough money", "max level"); the HUD sets it.
    std::function<void(const std::string&)> ShowMessage;

    Engine::Event<UpgradeManager&> UpdateStateEvent;
    Engine::Event<UpgradeStatsType> OnUpdateStatsEvent;

private:
    void Purchase(UpgradeStatsType type, bool byGems);
    void Apply(UpgradeStatsType type, std::string_view source);
    void RaiseUpdate() { UpdateStateEvent(*this); }

    Engine::Di::Container& _diContainer;
    const Data::Configs::MainConfig& _config;
    Data::Providers::GameDataProvider& _gameDataProvider;
    Data::Providers::TrainStatsDataProvider& _trainStats;
    Systems::Train::TrainStatsModifierSystem& _modifierSystem;
    Services::Calculations::GameStatsCalculator& _calculator;
    Services::Economy::GemsSpendSystem& _gems;
    Services::Economy::AdsManager& _ads;
    Services::Economy::BoosterManager& _boosterManager;
    Services::Economy::PlayerFeatures& _playerFeatures;
    ITrainUpgrade* _train = nullptr;
    // Cleared when the manager goes, so that an ad finishing later pays nothing into a gone scene.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    Engine::SubscriptionBag _subscriptions;
};

}  // namespace Game::Runtime::Gameplay::UpgradeSystem
