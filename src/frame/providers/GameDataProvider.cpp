/*
 * Answers configuration questions about the current location. The location provider's index picks
 * the map, SetBalance picks one of that map's variants and indexes its station rows, and the
 * quest, line and station getters read that choice. The choice is held as pointers into the
 * configuration, which must therefore outlive this object. It does not follow a change of location
 * by itself: SetBalance has to run again.
 */
#include "frame/providers/GameDataProvider.h"

#include "frame/providers/LocationDataProvider.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <stdexcept>

namespace Game::Runtime::Data::Providers {

GameDataProvider::GameDataProvider(Data::Providers::LocationDataProvider& locationDataProvider,
                                   Data::Providers::TutorialDataProvider& tutorialProvider,
                                   Data::Providers::PlayerStatsDataProvider& playerStatsProvider,
                                   Data::Providers::TrainStatsDataProvider& trainStatsProvider,
                                   const Configs::MainConfig& config)
    : _locationDataProvider(&locationDataProvider),
      _tutorialProvider(&tutorialProvider),
      _playerStatsProvider(&playerStatsProvider),
      _trainStatsProvider(&trainStatsProvider),
      _mapData(config.Level.Maps) {}

const Configs::LevelConfig::MapCollections& GameDataProvider::CurrentMapConfig() const {
    // A negative index turns into a huge size_t, so at() throws for it as well.
    return _mapData.at(static_cast<size_t>(_locationDataProvider->CurLocationIndex()));
}

const Configs::BalanceConfig& GameDataProvider::Balance() const {
    if (!_balanceConfig) throw std::logic_error("[GameDataProvider] No balance variant is selected yet");
    return *_balanceConfig;
}

const Configs::GameQuestConfig::MainQuest& GameDataProvider::CurrentQuestConfig() const { return Balance().Quest.Main; }

const std::vector<Configs::ProgressionConfig>& GameDataProvider::LineRequire() const { return Balance().LineRequire; }

int32_t GameDataProvider::GetGeneralLevel() const {
    // Earlier maps count with their full maximum and the current one with its actual level:
    // maximums 5 and 8 before a current level of 3 give 16. The min keeps the loop inside the map
    // list.
    const int32_t n = std::min(static_cast<int32_t>(_mapData.size()), _locationDataProvider->CurLocationIndex());
    int32_t sum = 0;
    for (int32_t i = 0; i < n; ++i) sum += _mapData[static_cast<size_t>(i)].MaxLevel();
    return sum + _locationDataProvider->LocationLevel();
}

int32_t GameDataProvider::GetMaxLevelOnLocation(int32_t locationId) const {
    return _mapData.at(static_cast<size_t>(locationId)).MaxLevel();
}

void GameDataProvider::SetBalance(int32_t variant) {
    const auto& balances = CurrentMapConfig().Balances;
    // Only a variant that is too high falls back: with 3 variants, 5 becomes 0, while -1 takes the
    // error path below. So does any variant when the list is empty.
    if (variant >= static_cast<int32_t>(balances.size())) variant = 0;
    if (variant < 0 || balances.empty()) {
        // Nothing to select; the quest list and station rows stay empty rather than reading past the list.
        Engine::Log::Error("[GameDataProvider] Location {0} has no balance variant {1}",
                           _locationDataProvider->CurLocationName(), variant);
        _balanceConfig = nullptr;
        _lastBalanceVariant = -1;
        _upgradeStationConfigs.clear();
        return;
    }
    _lastBalanceVariant = variant;
    _balanceConfig = &balances[static_cast<size_t>(variant)];

    _upgradeStationConfigs.clear();
    const auto& ids = _balanceConfig->StationsConfig.StationId;
    const auto& rows = _balanceConfig->Stations;
    // Ids and rows are paired by position, so the shorter list ends the pairing.
    for (size_t i = 0; i < rows.size() && i < ids.size(); ++i) {
        if (!_upgradeStationConfigs.emplace(static_cast<int32_t>(ids[i]), &rows[i]).second)
            Engine::Log::Error("[GameDataProvider] Station {0} is listed twice in balance variant {1}; its first row is used",
                               Engine::EnumName(ids[i]), variant);
    }
}

const Configs::UpgradeStationConfig& GameDataProvider::GetStationConfig(StationID id) const {
    auto it = _upgradeStationConfigs.find(static_cast<int32_t>(id));
    if (it == _upgradeStationConfigs.end())
        throw std::out_of_range("[GameDataProvider] Station " + Engine::EnumName(id) + " is not in the selected variant");
    return *it->second;
}

}  // namespace Game::Runtime::Data::Providers
