/*
 * Serves the current location's train record out of a map borrowed through SetData, adding a
 * starting record when the location has none. Coin changes end in SetMyCurrency, and both coins
 * and resources refresh one shared list in UpdateResources, from which listeners learn the new
 * amounts. The wagon seat table is kept beside the record: it is rebuilt from the capacity level
 * when first asked for and lasts until it is replaced or SetData clears it. Before SetData, calls
 * work on a spare map under an empty key.
 */
#include "frame/providers/TrainStatsDataProvider.h"
#include "frame/providers/IResourcesFlyView.h"

#include "frame/providers/GameDataProvider.h"
#include "frame/providers/ITrainUnitsCounter.h"
#include "frame/providers/PlayerStatsDataProvider.h"
#include "frame/providers/SaturatingMath.h"

#include <algorithm>

namespace Game::Runtime::Data::Providers {

// The wallet callbacks look up the record at each call, so they follow a change of location. They
// hold this object's address, and a copy would carry callbacks into the original, hence the
// deleted copy operations.
TrainStatsDataProvider::TrainStatsDataProvider(Engine::Di::Container& container, const Configs::MainConfig& config)
    : Resources([this]() -> OrderedMap<ResourceType, int32_t>& { return CurrentData().Resources; },
                [this] { return CurrentData().Currency; }, [this](int32_t value) { SetMyCurrency(value); }),
      _mainConfig(config),
      _container(container) {}

// ---- Load and save ----

void TrainStatsDataProvider::SetData(std::optional<TrainStatsMap>& map) {
    if (!map) map.emplace();
    SetData(*map);
}

void TrainStatsDataProvider::SetData(TrainStatsMap& map) {
    _allData = &map;
    _gameDataProvider = &_container.Resolve<GameDataProvider>();
    // The counter is optional; without it GetData leaves the stored passenger count as it is.
    _trainStatsService = _container.TryResolve<ITrainUnitsCounter>();
    _playerStatsDataProvider = &_gameDataProvider->PlayerStatsProvider();
    // The seat table came from the earlier record, so it is emptied and the next Wagons call
    // rebuilds it.
    _wagons.clear();
    const std::string& key = CurrentKey();
    if (!_allData->contains(key)) _allData->TryAdd(key, NewRecord());
}

TrainStatsDataProvider::TrainStatsMap& TrainStatsDataProvider::GetData() {
    // The live passenger count enters the record only here, so a record read another way holds the
    // count of the last GetData.
    if (_trainStatsService) CurrentData().CurrentPassengersCount = _trainStatsService->UnitsCount();
    return *_allData;
}

// Asked by every read of the current record (the train's speed reads it twice a frame): no copy.
const std::string& TrainStatsDataProvider::CurrentKey() const {
    static const std::string none;
    return _playerStatsDataProvider ? _playerStatsDataProvider->CurrentLocationName : none;
}

const Configs::LevelConfig::MapCollections* TrainStatsDataProvider::CurrentMap() const {
    if (!_playerStatsDataProvider) return nullptr;
    // A negative location turns into a huge index, so the single bound check below rejects it as
    // well as one past the end.
    const auto index = static_cast<size_t>(static_cast<int32_t>(_playerStatsDataProvider->CurrentLocation));
    const auto& maps = _mainConfig.Level.Maps;
    return index < maps.size() ? &maps[index] : nullptr;
}

TrainStatsData TrainStatsDataProvider::NewRecord() const {
    TrainStatsData record;
    record.FuelAmount = 1.0f;
    record.SpeedLevel = 1;
    record.IncomeLevel = 1;
    // RestoreTrainWagons adds seats for levels above 1, so a new train has just its starting
    // seats.
    record.CapacityLevel = 1;
    record.WagonLevel = 0;
    record.FuelLevel = 1;
    // A location outside the map list takes its starting place from a default config.
    const Configs::TrainLocationConfig start = CurrentMap() ? CurrentMap()->TrainLocation : Configs::TrainLocationConfig{};
    record.LocationSplineProgress = start.StartSplinePercent;
    record.LocationTrainDirection = static_cast<int32_t>(start.StartLocationDirection);
    return record;
}

// ---- Current record ----

TrainStatsData& TrainStatsDataProvider::CurrentData() {
    const std::string& key = CurrentKey();
    if (auto* record = _allData->TryGet(key)) return *record;
    _allData->TryAdd(key, NewRecord());
    return _allData->at(key);
}

void TrainStatsDataProvider::SetCurrentData(const TrainStatsData& record) {
    const std::string& key = CurrentKey();
    if (auto* existing = _allData->TryGet(key))
        *existing = record;
    else
        _allData->TryAdd(key, record);
}

void TrainStatsDataProvider::SetMyCurrency(int32_t value) {
    // Stored before the events fire, so a listener that reads the balance already sees the new
    // one. The balance event comes first, then the list of all amounts.
    CurrentData().Currency = value;
    ChangeCurrencyEvent.Invoke(value);
    UpdateResources();
}

// ---- Coins ----

void TrainStatsDataProvider::AddCurrency(int32_t amount) { SetMyCurrency(SaturatingAdd(MyCurrency(), amount)); }

bool TrainStatsDataProvider::TrySpendCurrency(int32_t amount) {
    const int32_t balance = MyCurrency();
    // Zero and negative prices are refused: with 50 coins, a price of -10 would otherwise raise
    // the balance to 60.
    if (amount <= 0 || balance <= 0 || balance < amount) return false;
    SetMyCurrency(balance - amount);
    return true;
}

// ---- Resources ----

bool TrainStatsDataProvider::CanAffordResources(const std::vector<ResourceCost>& costs) {
    return std::all_of(costs.begin(), costs.end(), [&](const ResourceCost& c) { return c.Amount <= Resources.Get(c.Type); });
}

bool TrainStatsDataProvider::TrySpendResources(const std::vector<ResourceCost>& costs) {
    // Checked before anything is taken, so one cost out of reach leaves the whole wallet
    // untouched. An empty list counts as affordable.
    if (!CanAffordResources(costs)) return false;
    for (const auto& cost : costs) Resources.Set(cost.Type, SaturatingAdd(Resources.Get(cost.Type), -cost.Amount));
    // Set writes resource entries without an event, so this one refresh reports them together. A
    // coin cost has already fired its own events inside the loop.
    UpdateResources();
    return true;
}

void TrainStatsDataProvider::AddResource(ResourceCost cost) {
    // Coins take the balance path and do not raise OnUpdateResourceEvent.
    if (cost.Type == ResourceType::Coin) {
        AddCurrency(cost.Amount);
        return;
    }
    auto& amount = ResourcesDict()[cost.Type];
    amount = SaturatingAdd(amount, cost.Amount);
    UpdateResources();
    OnUpdateResourceEvent.Invoke(cost.Type);
}

void TrainStatsDataProvider::AddResourcesWithFly(ResourceCost cost, glm::vec3 from) {
    // Unlike AddResource, which accepts either sign, this one ignores grants of zero or less.
    if (cost.Amount <= 0) return;
    auto* view = _container.TryResolve<IResourcesFlyView>();
    if (!view) {
        AddResource(cost);
        return;
    }
    // Credited when the grant is decided, like every other reward: the icons only show it
    // arriving, so a flight cut short by leaving the location or closing the game loses nothing.
    AddResource(cost);
    view->FlyResources(cost, from, nullptr);
}

void TrainStatsDataProvider::AddAllResources(int32_t count) {
    Resources.AddAll(count);
    UpdateResources();
}

void TrainStatsDataProvider::UpdateResources() {
    _cachedResourceTypes.clear();
    _cachedResources.clear();
    // Coins live outside the resource map, so they are put in by hand. Going through a set gives
    // one row per type even if the map holds a coin entry, and Get then fills that row from the
    // balance.
    _cachedResourceTypes.insert(ResourceType::Coin);
    for (const auto& [type, amount] : ResourcesDict()) _cachedResourceTypes.insert(type);
    for (ResourceType type : _cachedResourceTypes) _cachedResources.emplace_back(type, Resources.Get(type));
    ChangeResourcesAmountEvent.Invoke(_cachedResources);
}

// ---- Upgrades and wagons ----

const Configs::UpgradeTrainConfig::WagonConfig& TrainStatsDataProvider::WagonConfig() const {
    // Static because a reference is returned; a local default would be gone by the time the caller
    // read it.
    static const Configs::UpgradeTrainConfig::WagonConfig defaults;
    return CurrentMap() ? CurrentMap()->Upgrade.Wagon : defaults;
}

int32_t TrainStatsDataProvider::MaxWagonCount() const {
    return CurrentMap() ? CurrentMap()->Train.MaxWagonCount : Configs::TrainConfig{}.MaxWagonCount;
}

int32_t TrainStatsDataProvider::SeatTotal(const OrderedMap<int32_t, int32_t>& wagons) const {
    // Summed in 64 bits so that large seat counts cannot wrap before the clamp.
    int64_t total = 0;
    for (const auto& [index, seats] : wagons) total += seats;
    return static_cast<int32_t>(std::clamp<int64_t>(total, 0, INT32_MAX));
}

bool TrainStatsDataProvider::CanAddWagonTo(const OrderedMap<int32_t, int32_t>& wagons) const {
    const auto& wagon = WagonConfig();
    const int32_t count = static_cast<int32_t>(wagons.size());
    if (count >= MaxWagonCount()) return false;
    if (SeatTotal(wagons) >= GetMaxTrainCapacity()) return false;
    // Only the last wagon is tested for being full, since seats are added to the last one alone.
    const int32_t last = wagons.empty() ? 0 : (wagons.end() - 1)->second;
    // With one or two wagons the last one is measured by the head limit, from the third on by the
    // simple limit.
    const int32_t full = count < 3 ? wagon.MaxCapacityHeadWagon : wagon.MaxCapacitySimpleWagon;
    return last >= full;
}

OrderedMap<int32_t, int32_t>& TrainStatsDataProvider::Wagons() {
    // An empty table means it is not built yet. A rebuilt one holds at least wagon 0, which is
    // what lets other methods take the last entry without a check.
    if (_wagons.empty()) RestoreTrainWagons();
    return _wagons;
}

// Replays the capacity levels above 1, each opening a wagon if the last one is full and adding
// seats to it otherwise. With 4 starting seats, steps of 2, a head limit of 8, new wagons of 4 and
// room for more, level 5 goes 4, 6, 8, then a second wagon with 4, then 6: the table ends as 8 and
// 6.
void TrainStatsDataProvider::RestoreTrainWagons() {
    _wagons.clear();
    _wagons[0] = _mainConfig.BaseStats.StartCapacity;
    const int32_t capacityLevel = CapacityLvl();
    for (int32_t i = 1; i < capacityLevel; ++i) {
        if (CanAddWagonTo(_wagons)) {
            const int32_t next = (_wagons.end() - 1)->first + 1;
            _wagons[next] = _mainConfig.BaseStats.NextWagonAddCapacity;
        } else {
            auto& last = (_wagons.end() - 1)->second;
            last = SaturatingAdd(last, WagonConfig().AddWagonCapacityValue);
        }
    }
}

bool TrainStatsDataProvider::IsCurrentHeadWagon() { return Wagons().size() < 3; }

int32_t TrainStatsDataProvider::GetMaxTrainCapacity() const {
    const auto& wagon = WagonConfig();
    // Two wagons count at the head limit and the rest at the simple one: 5 wagons with limits 8
    // and 12 give 12 * 3 + 8 * 2 = 52.
    return wagon.MaxCapacitySimpleWagon * (MaxWagonCount() - 2) + wagon.MaxCapacityHeadWagon * 2;
}

bool TrainStatsDataProvider::IsAllWagonSlotsPurchased() { return SeatTotal(Wagons()) >= GetMaxTrainCapacity(); }

bool TrainStatsDataProvider::IsPurchasedAllSlotsInLastWagon() { return GetLastWagonCapacity() >= GetFullLastWagonCapacity(); }

bool TrainStatsDataProvider::IsCanAddWagon() { return CanAddWagonTo(Wagons()); }

void TrainStatsDataProvider::AddCapacityToLastWagon() {
    // Changes the table only. The capacity level is set separately, and a later rebuild follows
    // that level, not the seats added here.
    auto& last = (Wagons().end() - 1)->second;
    last = SaturatingAdd(last, WagonConfig().AddWagonCapacityValue);
}

int32_t TrainStatsDataProvider::GetLastWagonCapacity() { return (Wagons().end() - 1)->second; }

int32_t TrainStatsDataProvider::GetFullLastWagonCapacity() {
    return IsCurrentHeadWagon() ? WagonConfig().MaxCapacityHeadWagon : WagonConfig().MaxCapacitySimpleWagon;
}

int32_t TrainStatsDataProvider::CalculateNextWagonCapacityRequiredLevel() {
    const auto& wagon = WagonConfig();
    const int32_t h = wagon.MaxCapacityHeadWagon;
    const int32_t s = wagon.MaxCapacitySimpleWagon;
    const int32_t c = _mainConfig.BaseStats.StartCapacity;
    const int32_t a = wagon.AddWagonCapacityValue;
    const int32_t n = static_cast<int32_t>(Wagons().size());
    // With limits 8 and 12, 4 starting seats and steps of 2, headSteps is 2 and simpleSteps is 4,
    // so the result is 3 for one wagon, 5 for two and 9 for three. A step of 0 would divide by
    // zero, so it counts as no steps.
    const int32_t headSteps = a == 0 ? 0 : (h - c) / a;
    const int32_t simpleSteps = a == 0 ? 0 : (s - c) / a;
    if (n < 3) return n < 2 ? headSteps + 1 : 2 * headSteps + 1;
    return 2 * headSteps + simpleSteps * (n - 2) + 1;
}

int32_t TrainStatsDataProvider::GetStoredPassengers() {
    // A saved count may exceed the seats of the rebuilt table, so it is cut to them. SeatTotal is
    // never negative, which keeps the clamp bounds in order.
    return std::clamp(CurrentData().CurrentPassengersCount, 0, SeatTotal(Wagons()));
}

// ---- Train place ----

void TrainStatsDataProvider::SetCurrentTrainPosition(int32_t branchIndex, int32_t splineIndex, float splineProgress,
                                                     int32_t direction) {
    auto& record = CurrentData();
    record.LocationBranchIndex = branchIndex;
    record.LocationSplineIndex = splineIndex;
    record.LocationSplineProgress = splineProgress;
    record.LocationTrainDirection = direction;
    // NewRecord fills in a starting place without touching this flag, so readers can tell a
    // reported place from the initial one.
    record.IsChangedLocationData = true;
}

TrainStatsDataProvider::TrainLocation TrainStatsDataProvider::GetTrainLocation() {
    const auto& record = CurrentData();
    // The order must match the fields of TrainLocation: the indexes share one type, so swapping
    // them would still compile.
    return {record.LocationBranchIndex, record.LocationSplineIndex, record.LocationSplineProgress,
            record.LocationTrainDirection, record.IsChangedLocationData};
}

}  // namespace Game::Runtime::Data::Providers
