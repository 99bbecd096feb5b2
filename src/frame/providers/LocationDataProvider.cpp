/*
 * Reads and edits the saved location records in place: SetData keeps a pointer to the caller's
 * map, so later changes land in the save itself. It has to run first, since the record lookups go
 * through that pointer; InitLocationData then starts a new location and publishes its progress.
 * The player stats say which location is current, and CurrentRecord turns that name into a record.
 * Configured maps are reached by slot, records by name plus cycle, and an absolute index combines
 * slot and cycle in one number. Level, progress and delivery changes are announced through events.
 */
#include "frame/providers/LocationDataProvider.h"

#include "frame/providers/GameDataProvider.h"
#include "frame/providers/PlayerStatsDataProvider.h"
#include "frame/providers/QuestDataProvider.h"
#include "frame/remote/RemoteConfigService.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "shared/analytics/GameAnalyticsService.h"
#include "shared/locations/LocationCycleUtility.h"
#include "shared/texts/LocalizationExtension.h"
#include "shared/texts/SumExtensions.h"
#include "shared/time/TimeExtensions.h"

#include <algorithm>
#include <cmath>

namespace Game::Runtime::Data::Providers {

using Services::Analytics::GameAnalyticsService;
using Services::RemoteConfig::RemoteConfigService;
using Util::Extensions::TimeExtensions;

namespace {

// Folds only the ASCII letters A to Z, so the result does not depend on the locale.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

std::string StationKey(StationID id) { return Engine::EnumName(id); }

}  // namespace

LocationDataProvider::LocationDataProvider(PlayerStatsDataProvider& playerStatsDataProvider,
                                           QuestDataProvider& questDataProvider, Engine::Di::Container& container,
                                           const Configs::MainConfig& config,
                                           Gameplay::Locations::ProgressionChainBuilder& chainBuilder,
                                           Gameplay::Locations::LocationSlotResolver& slotResolver)
    : _playerStatsDataProvider(playerStatsDataProvider),
      _questDataProvider(questDataProvider),
      _container(container),
      _levelConfig(config.Level),
      _chainBuilder(chainBuilder),
      _slotResolver(slotResolver) {}

float LocationDataProvider::GameTime() { return static_cast<float>(Engine::Time::TimeSinceStart()); }

// ---- Load, save, start ----

void LocationDataProvider::SetData(std::optional<LocationMap>& map) {
    // The new map is created inside the caller's optional, so the pointer kept by the other
    // overload still leads into the save.
    if (!map) map.emplace();
    SetData(*map);
}

// The steps build on each other: the map pointer comes before any record lookup, and the map
// settings and the game data provider come before the balance is selected.
void LocationDataProvider::SetData(LocationMap& map) {
    _locationData = &map;
    if (!_locationData->contains(CurLocationName())) {
        LocationData record;
        record.Stations.emplace();
        _locationData->TryAdd(CurLocationName(), std::move(record));
    }
    _mapSettings = MapAt(CurLocationIndex());
    if (!_mapSettings)
        Engine::Log::Error("[LocationDataProvider] Location {0} has no configuration entry", CurLocationName());
    // LevelTime is the game time minus this start, so a negative start counts the saved seconds as
    // already played: 90 saved seconds give -90, and at game time 10 the level time reads 100.
    _currentLevelTimeStart = -ReadSavedLevelTime();
    // Resolved here and not in the constructor, because GameDataProvider itself takes a
    // LocationDataProvider when it is built.
    _gameDataProvider = &_container.Resolve<GameDataProvider>();
    _locationProgress = LocationProgressData{};
    PreviousLocationsLevels = CalculatePreviousLocationsLevels();
    _locationProgress.StartLevel = PreviousLocationsLevels;
    // Selecting a balance looks up the map of the current index and would throw when that index
    // has no entry.
    if (_mapSettings) {
        _gameDataProvider->SetBalance(RemoteConfigService::BalanceConfigIndex);
        Util::Extensions::SumExtensions::SetMultiplier(_mapSettings->CoinsMultiplier);
    }
}

// More than a getter, and meant for the moment of saving: it stores the level time and the clock
// mark, flushes the preferences and, while CanChangeOfflineTime is set, stamps the current record
// with the present time.
LocationDataProvider::LocationMap& LocationDataProvider::GetData() {
    Engine::PlayerPrefs::SetFloat(LevelTimeKey(), LevelTime());
    TimeExtensions::StoreMark();
    // Handed to the store's writer; it goes out with the document in the same commit or before.
    Engine::PlayerPrefs::Flush();
    if (CanChangeOfflineTime) CurrentRecord().LastTime = TimeExtensions::Now();
    return *_locationData;
}

bool LocationDataProvider::InitLocationData() {
    // Level 0 means the location was never entered. It is raised to 1 before the progress is
    // filled in and sent out, and the result tells the caller that this was a first visit.
    const bool isNew = LocationLevel() == 0;
    if (isNew) TryLevelUp(false);
    _locationProgress.NextLocationIcon = GetNextLocationSprite();
    _locationProgress.NextLocationID = GetNextLocationID();
    _questDataProvider.FillLocationProgressData(_locationProgress);
    SetLocationProgressData(_locationProgress);
    CheckEndQuests();
    return isNew;
}

std::string LocationDataProvider::LevelTimeKey() const { return std::string(SAVED_CURRENT_LEVEL_TIME) + CurLocationName(); }

float LocationDataProvider::ReadSavedLevelTime() const {
    const std::string key = LevelTimeKey();
    // The key with the location name wins. The numeric fallback is limited to the first cycle,
    // because that number is the same in later cycles and a replay would pick up the time of the
    // first run.
    if (Engine::PlayerPrefs::HasKey(key)) return Engine::PlayerPrefs::GetFloat(key, 0.0f);
    if (CycleIndex() > 0) return 0.0f;
    // Older saves kept the time under the numeric LocationID.
    return Engine::PlayerPrefs::GetFloat(std::string(SAVED_CURRENT_LEVEL_TIME) + std::to_string(CurLocationIndex()), 0.0f);
}

float LocationDataProvider::LevelTime() const { return GameTime() - _currentLevelTimeStart; }

// ---- Identity ----

int32_t LocationDataProvider::CurLocationIndex() const {
    return static_cast<int32_t>(_playerStatsDataProvider.CurrentLocation);
}
const std::string& LocationDataProvider::CurLocationName() const { return _playerStatsDataProvider.CurrentLocationName; }
LocationID LocationDataProvider::CurrentLocationID() const {
    return _mapSettings ? _mapSettings->LocationID : _playerStatsDataProvider.CurrentLocation;
}
int32_t LocationDataProvider::CycleIndex() const { return _playerStatsDataProvider.CycleIndex; }
int32_t LocationDataProvider::AbsoluteLocationIndex() const { return _playerStatsDataProvider.AbsoluteLocationIndex; }
int64_t LocationDataProvider::LastLocationTime() { return CurrentRecord().LastTime; }
void LocationDataProvider::SetLastLocationTime(int64_t time) { CurrentRecord().LastTime = time; }

// Creates the record when it is missing, so even a plain read such as LocationLevel can add an
// entry to the save. Nothing that goes through here has to handle a missing record.
LocationData& LocationDataProvider::CurrentRecord() {
    if (auto* record = _locationData->TryGet(CurLocationName())) return *record;
    LocationData record;
    record.Stations.emplace();
    _locationData->TryAdd(CurLocationName(), std::move(record));
    return _locationData->at(CurLocationName());
}

// ---- Level ----

int32_t LocationDataProvider::LocationLevel() { return CurrentRecord().LocationLevel; }
void LocationDataProvider::SetLocationLevel(int32_t level) { CurrentRecord().LocationLevel = level; }
int32_t LocationDataProvider::MaxLocationLevel() const { return _mapSettings ? _mapSettings->MaxLevel() : 0; }
// Finished is one past the maximum: with a maximum of 5, level 5 is still being played and level 6
// is done.
bool LocationDataProvider::IsMaxLevel() { return LocationLevel() > MaxLocationLevel(); }

// Branch 0 needs no level; any later one opens one level after its own number, so branch 3 opens
// at level 4.
bool LocationDataProvider::IsOpenBranch(int32_t branch) {
    if (branch == 0) return true;
    return LocationLevel() >= branch + 1;
}

// Moves the level by one, from 0 up to the maximum plus one. With a maximum of 5, the call at
// level 0 reports a start and gives 1. The call at level 5 finishes that level, gives 6 and
// reports completion with no new level start. A call at level 6 changes nothing and returns false.
bool LocationDataProvider::TryLevelUp(bool withDelay) {
    const int32_t level = LocationLevel();
    const int32_t max = MaxLocationLevel();
    if (level > max) return false;

    auto& analytics = GameAnalyticsService::Instance();
    if (level <= 0) {
        analytics.LocationStatusChanged("start");
    } else {
        // Has to be read before the level clock is restarted below, or the finished level would
        // report no time. The general level is likewise read before the new level is stored.
        const int32_t seconds = static_cast<int32_t>(std::trunc(LevelTime()));
        analytics.OnLevelFinish(_gameDataProvider ? _gameDataProvider->GetGeneralLevel() : level, level, seconds,
                                CurLocationName());
    }

    const int32_t newLevel = level + 1;
    SetLocationLevel(newLevel);
    _currentLevelTimeStart = GameTime();

    if (newLevel >= max + 1) analytics.LocationStatusChanged("complete");
    analytics.SetLocationLevel(newLevel, CalculateGeneralLevel());
    analytics.LevelUpdate();
    if (newLevel < max + 1)
        analytics.OnLevelStart(_gameDataProvider ? _gameDataProvider->GetGeneralLevel() : newLevel, newLevel,
                               CurLocationName());
    // Sent last, so that listeners already see the new level and the restarted clock.
    LevelUpdateEvent.Invoke(newLevel, withDelay);
    return true;
}

int32_t LocationDataProvider::CalculateGeneralLevel() const {
    // Collected first and summed afterwards, because the last entry is treated differently and it
    // is known only once the keys that can't be parsed or have no map are left out.
    std::vector<std::pair<int32_t, int32_t>> kept;
    for (const auto& [key, record] : *_locationData) {
        if (record.LocationLevel <= 0) continue;
        LocationID id{};
        int32_t cycle = 0;
        if (!LocationCycleUtility::TryParse(key, id, cycle)) continue;
        const int32_t slot = _slotResolver.GetSlot(id);
        const auto* map = MapAt(slot);
        if (!map) continue;
        kept.emplace_back(record.LocationLevel, map->MaxLevel());
    }
    int32_t sum = 0;
    for (size_t i = 0; i < kept.size(); ++i) {
        const auto [level, max] = kept[i];
        // The last started location in saved order counts with its real level, the earlier ones at
        // most with their maximum, which trims the extra level of a finished one. Levels 6 and 3
        // with maximums of 5 give 5 + 3 = 8.
        sum += i + 1 == kept.size() ? level : std::min(level, max);
    }
    return sum;
}

// Adds the full maximum of each other started location, however far it was played: two of them
// with maximums 5 and 8 give 13. Unlike the general level, it leaves the current location out.
int32_t LocationDataProvider::CalculatePreviousLocationsLevels() const {
    int32_t sum = 0;
    for (const auto& [key, record] : *_locationData) {
        if (key == CurLocationName() || record.LocationLevel <= 0) continue;
        LocationID id{};
        int32_t cycle = 0;
        if (!LocationCycleUtility::TryParse(key, id, cycle)) continue;
        // Each level of a location opens one rail line, so its branch count is its maximum level.
        if (const auto* map = MapAt(_slotResolver.GetSlot(id))) sum += map->MaxLevel();
    }
    return sum;
}

// ---- Stations ----

OrderedMap<std::string, StationData>& LocationDataProvider::CurrentStations() {
    auto& record = CurrentRecord();
    // An absent station map is created here, so callers can search, loop and insert without a
    // check.
    if (!record.Stations) record.Stations.emplace();
    return *record.Stations;
}

StationData* LocationDataProvider::FindStation(StationID id) { return CurrentStations().TryGet(StationKey(id)); }

void LocationDataProvider::TryRegisterStation(StationID id, bool isOpened) {
    auto& stations = CurrentStations();
    const std::string key = StationKey(id);
    if (!stations.contains(key)) stations.TryAdd(key, StationData{});
    // Runs for a known station too, but touches only the opened flag; its passengers and
    // progression are kept.
    stations.at(key).IsOpened = isOpened;
}

void LocationDataProvider::TrySetNewOpenedStation(StationID id) {
    if (auto* station = FindStation(id)) {
        station->IsOpened = true;
        return;
    }
    Engine::Log::Warning("[LocationDataProvider] Station {0} is not registered; it is registered as opened", StationKey(id));
    TryRegisterStation(id, true);
}

bool LocationDataProvider::IsStationExisted(StationID id) { return FindStation(id) != nullptr; }

bool LocationDataProvider::IsStationOpened(StationID id) {
    const auto* station = FindStation(id);
    return station && station->IsOpened;
}

int32_t LocationDataProvider::GetDeliveredPassengers(StationID id) {
    const auto* station = FindStation(id);
    return station ? station->DeliveredPassengers : 0;
}

// The caller gets a reference into the save and may write through it. An unknown station is
// registered first, so the second lookup finds it.
ProgressionData& LocationDataProvider::GetStationData(StationID id) {
    if (!FindStation(id)) {
        Engine::Log::Warning("[LocationDataProvider] Station {0} is not registered; it is registered closed", StationKey(id));
        TryRegisterStation(id, false);
    }
    return FindStation(id)->Progression;
}

void LocationDataProvider::AddDeliveredPassengersOnStation(StationID id, int32_t count) {
    if (auto* station = FindStation(id))
        station->DeliveredPassengers += count;
    else
        Engine::Log::Warning("[LocationDataProvider] Passengers delivered to unregistered station {0}", StationKey(id));
    OnPassengersDelivered.Invoke();
}

void LocationDataProvider::AddDeliveredPassengersRandomStation(int32_t count) {
    // Picks the first opened station in saved order and stops there. With none open, no count
    // changes, though the event is still sent.
    for (auto& [key, station] : CurrentStations()) {
        if (station.IsOpened) {
            station.DeliveredPassengers += count;
            break;
        }
    }
    OnPassengersDelivered.Invoke();
}

std::vector<StationID> LocationDataProvider::GetOpenedStations() {
    std::vector<StationID> ids;
    for (const auto& [key, station] : CurrentStations())
        if (auto id = StationNameToID(key)) ids.push_back(*id);
    return ids;
}

// Saved station names are matched without regard to case; a name the enum does not have gives no
// value.
std::optional<StationID> LocationDataProvider::StationNameToID(std::string_view name) {
    for (const auto& entry : Engine::EnumValues<StationID>())
        if (EqualsIgnoreCase(entry.Name, name)) return entry.Value;
    return std::nullopt;
}

int64_t LocationDataProvider::GetTotalDeliveredPassengers() const {
    // Summed in 64 bits because the counts are 32-bit: three stations with 1000000000 passengers
    // each already exceed that range.
    int64_t total = 0;
    for (const auto& [key, record] : *_locationData) {
        if (!record.Stations) continue;
        for (const auto& [name, station] : *record.Stations) total += station.DeliveredPassengers;
    }
    return total;
}

// ---- Progress points ----

void LocationDataProvider::SetLocationProgressData(LocationProgressData progress) {
    _locationProgress = std::move(progress);
    OnChangeLocationProgressEvent.Invoke(_locationProgress);
}

void LocationDataProvider::AddCompletedQuest() {
    // Changes a copy and hands it to SetLocationProgressData, which stores it and sends the event
    // in one place. The end check follows, so progress listeners hear of the last quest before
    // OnEndQuests.
    LocationProgressData progress = _locationProgress;
    ++progress.Completed;
    SetLocationProgressData(std::move(progress));
    CheckEndQuests();
}

void LocationDataProvider::CheckEndQuests() {
    // A quest list without branch openings has no end to reach.
    if (_locationProgress.Points.empty()) return;
    // The last point is the number of quests that ends the list: with points 3, 7 and 12 the event
    // fires at 12. It fires again on any later check, since the count stays at or above it.
    if (_locationProgress.Completed >= _locationProgress.Points.back()) OnEndQuests.Invoke();
}

// ---- Other maps by index ----

const Configs::LevelConfig::MapCollections* LocationDataProvider::MapAt(int32_t slot) const {
    // A slot outside the list gives null, which the lookups below turn into their own default.
    if (slot < 0 || slot >= MapsCount()) return nullptr;
    return &_levelConfig.Maps[static_cast<size_t>(slot)];
}

// Uses the plain location name as the key, so the lookups by index see only the first cycle. Later
// cycles are reached by absolute index.
const LocationData* LocationDataProvider::RecordOfIndex(int32_t index) const {
    const auto* map = MapAt(index);
    return map ? _locationData->TryGet(Engine::EnumName(map->LocationID)) : nullptr;
}

std::string LocationDataProvider::GetLocationNameByIndex(int32_t index) const {
    const auto* map = MapAt(index);
    return map ? Engine::EnumName(map->LocationID) : std::string();
}

bool LocationDataProvider::IsLocationStarted(int32_t index) const {
    const auto* record = RecordOfIndex(index);
    return record && record->LocationLevel > 0;
}

bool LocationDataProvider::IsStartedLocation(int32_t index) const { return IsLocationStarted(index); }
bool LocationDataProvider::StartedLocation(int32_t index) const { return IsLocationStarted(index); }

bool LocationDataProvider::ReachLevelOnLocation(int32_t index, int32_t level) const {
    const auto* record = RecordOfIndex(index);
    return record && record->LocationLevel >= level;
}

bool LocationDataProvider::IsFinishedLocation(int32_t index) const {
    const auto* record = RecordOfIndex(index);
    // MapAt needs no check here: a record was found only because the index has a map.
    return record && record->LocationLevel > MapAt(index)->MaxLevel();
}

bool LocationDataProvider::IsLocationUnlocked(LocationID id) const {
    const auto* record = _locationData->TryGet(Engine::EnumName(id));
    return record && record->LocationLevel > 0;
}

// ---- By absolute index ----

int32_t LocationDataProvider::GetMapSlot(int32_t abs) const {
    const int32_t n = MapsCount();
    if (n <= 0) return 0;
    // In C++ the remainder keeps the sign of the left side. With 5 maps, 12 gives slot 2, while -1
    // gives -1 and is shifted to slot 4.
    const int32_t slot = abs % n;
    return slot < 0 ? slot + n : slot;
}

int32_t LocationDataProvider::GetCycleOf(int32_t abs, int32_t mapsCount) {
    // Counts the full rounds before the index: with 5 maps, 4 is still in cycle 0 and 12 is in
    // cycle 2. A negative index counts as cycle 0.
    if (abs < 0 || mapsCount <= 0) return 0;
    return abs / mapsCount;
}

std::string LocationDataProvider::GetLocationKeyByAbsolute(int32_t abs) const {
    const auto* map = MapAt(GetMapSlot(abs));
    if (!map) return {};
    return LocationCycleUtility::BuildKeyFor(map->LocationID, GetCycleOf(abs));
}

bool LocationDataProvider::TryGetLocationDataByAbsolute(int32_t abs, LocationData& record) const {
    // Hands out a copy, so edits to it do not reach the save. The caller's record is left
    // untouched when nothing is found.
    const auto* found = _locationData->TryGet(GetLocationKeyByAbsolute(abs));
    if (!found) return false;
    record = *found;
    return true;
}

bool LocationDataProvider::IsStartedByAbsolute(int32_t abs) const {
    const auto* found = _locationData->TryGet(GetLocationKeyByAbsolute(abs));
    return found && found->LocationLevel > 0;
}

bool LocationDataProvider::IsFinishedByAbsolute(int32_t abs) const {
    const auto* found = _locationData->TryGet(GetLocationKeyByAbsolute(abs));
    const auto* map = MapAt(GetMapSlot(abs));
    return found && map && found->LocationLevel > map->MaxLevel();
}

bool LocationDataProvider::IsCurrentByAbsolute(int32_t abs) const { return GetLocationKeyByAbsolute(abs) == CurLocationName(); }

std::string LocationDataProvider::GetLocationDisplayName(int32_t abs) const {
    const auto* map = MapAt(GetMapSlot(abs));
    return map ? Util::Extensions::LocalizationExtension::Localize(map->LocationID) : std::string();
}

Configs::SpriteRef LocationDataProvider::GetPreviewByAbsolute(int32_t abs) const {
    const auto* map = MapAt(GetMapSlot(abs));
    return map ? map->Preview : Configs::SpriteRef();
}

Configs::SpriteRef LocationDataProvider::GetTrainIconByAbsolute(int32_t abs) const {
    const auto* map = MapAt(GetMapSlot(abs));
    return map ? map->TrainIcon : Configs::SpriteRef();
}

int32_t LocationDataProvider::GetDefaultTrainIdByAbsolute(int32_t abs) const {
    const auto* map = MapAt(GetMapSlot(abs));
    return map ? map->TrainLocation.DefaultTrainID : 0;
}

int32_t LocationDataProvider::GetCoinsMultiplierByAbsolute(int32_t abs) const {
    const auto* map = MapAt(GetMapSlot(abs));
    // Without a map the multiplier is 1, which leaves an amount unchanged.
    return map ? map->CoinsMultiplier : 1;
}

int32_t LocationDataProvider::GetBranchCountByAbsolute(int32_t abs) const {
    const auto* map = MapAt(GetMapSlot(abs));
    return map ? map->MaxLevel() : 0;
}

std::vector<std::string> LocationDataProvider::GetPlayedKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, record] : *_locationData)
        if (record.LocationLevel > 0) keys.push_back(key);
    return keys;
}

bool LocationDataProvider::IsCurrentOnFront() const {
    // The front is the highest absolute index among the started locations the chain builder
    // recognises. With none it stays -1, so an index of 0 or more counts as being on the front.
    int32_t front = -1;
    for (const auto& key : GetPlayedKeys())
        if (auto entry = _chainBuilder.TryEntry(key)) front = std::max(front, entry->Abs);
    return AbsoluteLocationIndex() >= front;
}

std::pair<int32_t, int32_t> LocationDataProvider::GetNextCycleLocation() const {
    if (auto next = _chainBuilder.TryGetNext(GetPlayedKeys(), CurLocationName())) return {next->Slot, next->Cycle};
    // With no next entry the current location itself is returned. A caller that must notice the
    // end of the chain needs GetNextLocationAbsoluteIndex, which gives -1.
    return {CurLocationIndex(), CycleIndex()};
}

int32_t LocationDataProvider::GetNextLocationId() const {
    if (RemoteConfigService::LocationCycle) return GetNextCycleLocation().first;
    const int32_t next = CurLocationIndex() + 1;
    return next > MaxPlayableLocationIndex() ? -1 : next;
}

int32_t LocationDataProvider::GetNextLocationAbsoluteIndex() const {
    if (RemoteConfigService::LocationCycle) {
        auto next = _chainBuilder.TryGetNext(GetPlayedKeys(), CurLocationName());
        return next ? next->Abs : -1;
    }
    int32_t start = AbsoluteLocationIndex();
    // Without cycles the search moves on from the furthest started map, not just from the current
    // one. From index 1 with map 3 started, 6 maps give 4, while 4 maps give -1.
    for (int32_t i = start + 1; i < MapsCount(); ++i)
        if (StartedLocation(i)) start = i;
    return start + 1 < MapsCount() ? start + 1 : -1;
}

bool LocationDataProvider::HasNextLocationToOpen() {
    // A finished location offers the next one only from the front; a player who went back to an
    // earlier location has already opened what follows it.
    if (!IsMaxLevel() || !IsCurrentOnFront()) return false;
    const int32_t next = GetNextLocationAbsoluteIndex();
    return next >= 0 && !IsStartedByAbsolute(next);
}

std::vector<Gameplay::Locations::ChainEntry> LocationDataProvider::GetProgressionChain() {
    return _chainBuilder.BuildGeneralAndAfterLastFinished(GetPlayedKeys(), CurLocationName(), IsMaxLevel());
}

LocationID LocationDataProvider::GetNextLocationID() const {
    // With cycles the chain decides, and at its end this is the current location. Without them it
    // is the following map, and past the last map the placeholder entry FakeMapData stands in.
    const auto* map = RemoteConfigService::LocationCycle ? MapAt(GetNextCycleLocation().first) : MapAt(CurLocationIndex() + 1);
    return map ? map->LocationID : _levelConfig.FakeMapData.LocationID;
}

Configs::SpriteRef LocationDataProvider::GetNextLocationSprite() const {
    if (RemoteConfigService::LocationCycle) {
        const auto* map = MapAt(GetNextCycleLocation().first);
        return map ? map->Preview : _levelConfig.FakeMapData.Preview;
    }
    const auto* map = MapAt(CurLocationIndex() + 1);
    return map ? map->Preview : _levelConfig.FakeMapData.Preview;
}

}  // namespace Game::Runtime::Data::Providers
