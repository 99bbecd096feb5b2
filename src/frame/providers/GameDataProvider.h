#pragma once
// The one way most gameplay code reaches the saved-state providers and the configuration of the
// current location: its map entry, the balance variant selected for it and the general level.
#include "frame/config/MainConfig.h"

#include <unordered_map>
#include <vector>

namespace Game::Runtime::Data::Providers {

class LocationDataProvider;
class TutorialDataProvider;
class PlayerStatsDataProvider;
class TrainStatsDataProvider;

class GameDataProvider {
public:
    GameDataProvider(Data::Providers::LocationDataProvider& locationDataProvider,
                     TutorialDataProvider& tutorialProvider, PlayerStatsDataProvider& playerStatsProvider,
                     TrainStatsDataProvider& trainStatsProvider, const Configs::MainConfig& config);

    Data::Providers::LocationDataProvider& LocationDataProvider() const { return *_locationDataProvider; }
    TutorialDataProvider& TutorialProvider() const { return *_tutorialProvider; }
    PlayerStatsDataProvider& PlayerStatsProvider() const { return *_playerStatsProvider; }
    TrainStatsDataProvider& TrainStatsProvider() const { return *_trainStatsProvider; }

    // Throws std::out_of_range for a current location outside the list.
    const Configs::LevelConfig::MapCollections& CurrentMapConfig() const;
    // Throw std::logic_error before the first SetBalance.
    const Configs::GameQuestConfig::MainQuest& CurrentQuestConfig() const;
    const std::vector<Configs::ProgressionConfig>& LineRequire() const;
    int32_t GetGeneralLevel() const;
    int32_t GetMaxLevelOnLocation(int32_t locationId) const;
    // A variant beyond the location's list falls back to variant 0.
    void SetBalance(int32_t variant);
    // Throws std::out_of_range for a station that is not in the selected variant. A station listed
    // twice in one variant keeps its first row (one error line).
    const Configs::UpgradeStationConfig& GetStationConfig(StationID id) const;

    int32_t LastBalanceVariant() const { return _lastBalanceVariant; }
    bool HasBalance() const { return _balanceConfig != nullptr; }

private:
    const Configs::BalanceConfig& Balance() const;

    Data::Providers::LocationDataProvider* _locationDataProvider;
    Data::Providers::TutorialDataProvider* _tutorialProvider;
    Data::Providers::PlayerStatsDataProvider* _playerStatsProvider;
    Data::Providers::TrainStatsDataProvider* _trainStatsProvider;
    const std::vector<Configs::LevelConfig::MapCollections>& _mapData;
    const Configs::BalanceConfig* _balanceConfig = nullptr;
    int32_t _lastBalanceVariant = -1;
    std::unordered_map<int32_t, const Configs::UpgradeStationConfig*> _upgradeStationConfigs;
};

}  // namespace Game::Runtime::Data::Providers
