#pragma once
// The saved records of every location instance between load and save: the current location's
// level (with its level-up, analytics and LevelUpdateEvent), stations, delivered passengers and
// progress points, and the other instances of the endless location chain.
#include "frame/config/MainConfig.h"
#include "frame/providers/LocationProgressData.h"
#include "frame/save/data/LocationData.h"
#include "frame/types/StationID.h"
#include "platform/core/Event.h"
#include "platform/di/Container.h"
#include "shared/locations/ProgressionChainBuilder.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Game::Runtime::Data::Providers {

class GameDataProvider;
class PlayerStatsDataProvider;
class QuestDataProvider;

class LocationDataProvider {
public:
    using LocationMap = OrderedMap<std::string, LocationData>;
    using LocationProgressData = Gameplay::Locations::LocationProgressData;

    static constexpr std::string_view SAVED_CURRENT_LEVEL_TIME = "cur_level_time_";

    LocationDataProvider(PlayerStatsDataProvider& playerStatsDataProvider, QuestDataProvider& questDataProvider,
                         Engine::Di::Container& container, const Configs::MainConfig& config,
                         Gameplay::Locations::ProgressionChainBuilder& chainBuilder,
                         Gameplay::Locations::LocationSlotResolver& slotResolver);
    LocationDataProvider(const LocationDataProvider&) = delete;
    LocationDataProvider& operator=(const LocationDataProvider&) = delete;

    // ---- Load, save, start ----
    void SetData(std::optional<LocationMap>& map);
    void SetData(LocationMap& map);
    LocationMap& GetData();
    // True when the current location is new (its level was 0).
    bool InitLocationData();

    // ---- Identity of the current location ----
    int32_t CurLocationIndex() const;
    const std::string& CurLocationName() const;
    LocationID CurrentLocationID() const;
    int32_t CycleIndex() const;
    int32_t AbsoluteLocationIndex() const;
    bool IsFirstCycle() const { return CycleIndex() == 0; }
    int32_t MapsCount() const { return static_cast<int32_t>(_levelConfig.Maps.size()); }
    int32_t MaxPlayableLocationIndex() const { return MapsCount() - 1; }
    int64_t LastLocationTime();
    // The absence starts again from here: set when the offline earnings are granted.
    void SetLastLocationTime(int64_t time);
    bool CanChangeOfflineTime = false;

    // ---- Level of the current location ----
    int32_t LocationLevel();
    void SetLocationLevel(int32_t level);
    int32_t MaxLocationLevel() const;
    bool IsMaxLevel();
    int32_t DisplayedLocationLevel() { return LocationLevel() + PreviousLocationsLevels; }
    int32_t PreviousLocationsLevels = 0;
    int32_t GeneralLevel() const { return CalculateGeneralLevel(); }
    bool IsOpenBranch(int32_t branch);
    void LevelUp() { TryLevelUp(true); }
    // False when the location is finished already (nothing changes, nothing is reported).
    bool TryLevelUp(bool withDelay);

    // ---- Stations of the current location ----
    void TryRegisterStation(StationID id, bool isOpened);
    void TrySetNewOpenedStation(StationID id);
    bool IsStationExisted(StationID id);
    bool IsStationOpened(StationID id);
    int32_t GetDeliveredPassengers(StationID id);
    // The live record. Registering another station may move it: do not keep the reference.
    ProgressionData& GetStationData(StationID id);
    void AddDeliveredPassengersOnStation(StationID id, int32_t count);
    void AddDeliveredPassengersRandomStation(int32_t count);
    std::vector<StationID> OpenedStations() { return GetOpenedStations(); }
    std::vector<StationID> GetOpenedStations();
    static std::optional<StationID> StationNameToID(std::string_view name);
    int64_t GetTotalDeliveredPassengers() const;
    void SetCompletedBuildings(int32_t count) { _completedBuildings = count; }

    // ---- Progress points ----
    const LocationProgressData& GetLocationProgressData() const { return _locationProgress; }
    void SetLocationProgressData(LocationProgressData progress);
    void AddCompletedQuest();
    void CheckEndQuests();

    // ---- Other maps by map index (their cycle-0 records) ----
    std::string GetLocationNameByIndex(int32_t index) const;
    bool IsLocationStarted(int32_t index) const;
    bool IsStartedLocation(int32_t index) const;
    bool StartedLocation(int32_t index) const;
    bool ReachLevelOnLocation(int32_t index, int32_t level) const;
    bool IsFinishedLocation(int32_t index) const;
    bool IsLocationUnlocked(LocationID id) const;

    // ---- Location instances by absolute index ----
    int32_t GetMapSlot(int32_t abs) const;
    static int32_t GetCycleOf(int32_t abs, int32_t mapsCount);
    int32_t GetCycleOf(int32_t abs) const { return GetCycleOf(abs, MapsCount()); }
    std::string GetLocationKeyByAbsolute(int32_t abs) const;
    bool TryGetLocationDataByAbsolute(int32_t abs, LocationData& record) const;
    bool IsStartedByAbsolute(int32_t abs) const;
    bool IsFinishedByAbsolute(int32_t abs) const;
    bool IsCurrentByAbsolute(int32_t abs) const;
    std::string GetLocationDisplayName(int32_t abs) const;
    Configs::SpriteRef GetPreviewByAbsolute(int32_t abs) const;
    Configs::SpriteRef GetTrainIconByAbsolute(int32_t abs) const;
    // The train a location instance starts with (its configured default train id; 0 for none).
    int32_t GetDefaultTrainIdByAbsolute(int32_t abs) const;
    int32_t GetCoinsMultiplierByAbsolute(int32_t abs) const;
    int32_t GetBranchCountByAbsolute(int32_t abs) const;
    int32_t GetSlotByLocationId(LocationID id) const { return _slotResolver.GetSlot(id); }
    std::vector<std::string> GetPlayedKeys() const;
    bool IsCurrentOnFront() const;
    // (slot, cycle) of the next location instance.
    std::pair<int32_t, int32_t> GetNextCycleLocation() const;
    int32_t NextLocationId() const { return GetNextLocationId(); }
    int32_t GetNextLocationId() const;
    int32_t NextLocationAbsoluteIndex() const { return GetNextLocationAbsoluteIndex(); }
    int32_t GetNextLocationAbsoluteIndex() const;
    bool HasNextLocationToOpen();
    std::vector<Gameplay::Locations::ChainEntry> GetProgressionChain();
    Configs::SpriteRef GetNextLocationSprite() const;
    LocationID GetNextLocationID() const;  // the location GetNextLocationSprite pictures

    // The elapsed time of the current level, in seconds of game time.
    float LevelTime() const;

    Engine::Event<int32_t, bool> LevelUpdateEvent;  // new level, with delay
    Engine::Event<const LocationProgressData&> OnChangeLocationProgressEvent;
    Engine::Event<> OnEndQuests;
    Engine::Event<> OnPassengersDelivered;

private:
    LocationData& CurrentRecord();
    OrderedMap<std::string, StationData>& CurrentStations();
    StationData* FindStation(StationID id);
    const LocationData* RecordOfIndex(int32_t index) const;
    const Configs::LevelConfig::MapCollections* MapAt(int32_t slot) const;
    int32_t CalculateGeneralLevel() const;
    int32_t CalculatePreviousLocationsLevels() const;
    float ReadSavedLevelTime() const;
    std::string LevelTimeKey() const;
    static float GameTime();

    LocationMap _empty;
    LocationMap* _locationData = &_empty;
    PlayerStatsDataProvider& _playerStatsDataProvider;
    QuestDataProvider& _questDataProvider;
    Engine::Di::Container& _container;
    const Configs::LevelConfig& _levelConfig;
    const Configs::LevelConfig::MapCollections* _mapSettings = nullptr;
    GameDataProvider* _gameDataProvider = nullptr;
    float _currentLevelTimeStart = 0.0f;
    LocationProgressData _locationProgress;
    Gameplay::Locations::ProgressionChainBuilder& _chainBuilder;
    Gameplay::Locations::LocationSlotResolver& _slotResolver;
    int32_t _completedBuildings = 0;
};

}  // namespace Game::Runtime::Data::Providers
