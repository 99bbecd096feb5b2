#pragma once
// The train record of every location instance: coins, location resources, upgrade levels,
// passengers on board at the last save and the train's place on the rails. Exposes the current
// location's record, its wagon seat table, and spends and adds coins and resources with events.
#include "frame/config/MainConfig.h"
#include "frame/providers/ResourcesData.h"
#include "frame/save/data/TrainStatsData.h"
#include "frame/types/ResourceCost.h"
#include "frame/types/UpgradeStatsType.h"
#include "platform/core/Event.h"
#include "platform/data/OrderedSet.h"
#include "platform/di/Container.h"

#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Game::Runtime::Data::Providers {

class GameDataProvider;
class ITrainUnitsCounter;
class PlayerStatsDataProvider;

class TrainStatsDataProvider {
public:
    using TrainStatsMap = OrderedMap<std::string, TrainStatsData>;
    using ResourceCost = Configs::ResourceCost;

    struct TrainLocation {
        int32_t BranchIndex = 0;
        int32_t SplineIndex = 0;
        float SplineProgress = 0.0f;
        int32_t Direction = 0;
        bool IsChangedLocationData = false;
    };

    TrainStatsDataProvider(Engine::Di::Container& container, const Configs::MainConfig& config);
    TrainStatsDataProvider(const TrainStatsDataProvider&) = delete;
    TrainStatsDataProvider& operator=(const TrainStatsDataProvider&) = delete;

    // ---- Load and save ----
    void SetData(std::optional<TrainStatsMap>& map);
    void SetData(TrainStatsMap& map);
    TrainStatsMap& GetData();

    // ---- Current record ----
    TrainStatsData& CurrentData();
    void SetCurrentData(const TrainStatsData& record);
    int32_t MyCurrency() { return CurrentData().Currency; }
    void SetMyCurrency(int32_t value);
    int32_t TrainID() { return CurrentData().TrainId; }
    void SetTrainID(int32_t id) { CurrentData().TrainId = id; }
    int32_t SpeedLvl() { return CurrentData().SpeedLevel; }
    void SetSpeedLvl(int32_t v) { CurrentData().SpeedLevel = v; }
    int32_t IncomeLvl() { return CurrentData().IncomeLevel; }
    void SetIncomeLvl(int32_t v) { CurrentData().IncomeLevel = v; }
    int32_t CapacityLvl() { return CurrentData().CapacityLevel; }
    void SetCapacityLvl(int32_t v) { CurrentData().CapacityLevel = v; }
    int32_t WagonLvl() { return CurrentData().WagonLevel; }
    void SetWagonLvl(int32_t v) { CurrentData().WagonLevel = v; }
    int32_t EnergyLvl() { return CurrentData().FuelLevel; }
    void SetEnergyLvl(int32_t v) { CurrentData().FuelLevel = v; }
    OrderedMap<ResourceType, int32_t>& ResourcesDict() { return CurrentData().Resources; }

    ResourceSystem::ResourcesData Resources;

    // ---- Coins ----
    void AddCurrency(int32_t amount);  // any sign; stops at the 32-bit range
    bool TrySpendCurrency(int32_t amount);
    bool IsHasMoney(int32_t amount) { return MyCurrency() >= amount; }

    // ---- Resources ----
    bool CanAffordResources(const std::vector<ResourceCost>& costs);
    bool TrySpendResources(const std::vector<ResourceCost>& costs);
    void AddResource(ResourceCost cost);
    // The cost is added and flies in on the HUD from `from` (a point of the HUD canvas).
    void AddResourcesWithFly(ResourceCost cost, glm::vec3 from);
    void AddAllResources(int32_t count);
    void UpdateResources();

    // ---- Upgrades and wagons ----
    void SendUpgradeTrainStats(UpgradeStatsType type) { UpgradeTrainStatsEvent.Invoke(type); }
    OrderedMap<int32_t, int32_t>& Wagons();
    void SetWagons(OrderedMap<int32_t, int32_t> wagons) { _wagons = std::move(wagons); }
    void RestoreTrainWagons();
    bool IsCurrentHeadWagon();
    int32_t GetMaxTrainCapacity() const;
    bool IsAllWagonSlotsPurchased();
    bool IsPurchasedAllSlotsInLastWagon();
    bool IsCanAddWagon();
    void AddCapacityToLastWagon();
    int32_t GetLastWagonCapacity();
    int32_t GetFullLastWagonCapacity();
    int32_t CalculateNextWagonCapacityRequiredLevel();
    int32_t GetStoredPassengers();

    // ---- Train place ----
    void SetCurrentTrainPosition(int32_t branchIndex, int32_t splineIndex, float splineProgress, int32_t direction);
    TrainLocation GetTrainLocation();

    Engine::Event<int32_t> ChangeCurrencyEvent;  // new balance
    Engine::Event<UpgradeStatsType> UpgradeTrainStatsEvent;
    // The list is one object refilled by every refresh: read it during the call only.
    Engine::Event<const std::vector<ResourceCost>&> ChangeResourcesAmountEvent;
    Engine::Event<ResourceType> OnUpdateResourceEvent;

private:
    const std::string& CurrentKey() const;
    TrainStatsData NewRecord() const;
    const Configs::LevelConfig::MapCollections* CurrentMap() const;
    const Configs::UpgradeTrainConfig::WagonConfig& WagonConfig() const;
    int32_t MaxWagonCount() const;
    int32_t SeatTotal(const OrderedMap<int32_t, int32_t>& wagons) const;
    bool CanAddWagonTo(const OrderedMap<int32_t, int32_t>& wagons) const;

    OrderedMap<int32_t, int32_t> _wagons;
    TrainStatsMap _empty;
    TrainStatsMap* _allData = &_empty;
    const Configs::MainConfig& _mainConfig;
    PlayerStatsDataProvider* _playerStatsDataProvider = nullptr;
    Engine::Di::Container& _container;
    GameDataProvider* _gameDataProvider = nullptr;
    ITrainUnitsCounter* _trainStatsService = nullptr;
    Engine::OrderedSet<ResourceType> _cachedResourceTypes;
    std::vector<ResourceCost> _cachedResources;
};

}  // namespace Game::Runtime::Data::Providers
