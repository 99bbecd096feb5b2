#pragma once
// The saved location data as the location world asks for it.
#include "frame/providers/GameDataProvider.h"
#include "frame/providers/LocationDataProvider.h"
#include "frame/remote/RemoteConfigService.h"
#include "platform/data/Record.h"
#include "shared/localization/LocKeys.h"
#include "shared/texts/LocalizationExtension.h"
#include "train/stats/TrainStatsService.h"
#include "world/services/IMapLocationData.h"

namespace Game::Runtime::Boot {

class MapLocationDataAdapter final : public Gameplay::World::IMapLocationData {
public:
    MapLocationDataAdapter(Data::Providers::GameDataProvider& game, Gameplay::Train::Stats::TrainStatsService& trainStats)
        : _game(game), _locations(game.LocationDataProvider()), _trainStats(trainStats) {}

    bool IsStationExisted(Data::StationID station) const override { return _locations.IsStationExisted(station); }
    void TryRegisterStation(Data::StationID station, bool opened) override { _locations.TryRegisterStation(station, opened); }
    bool IsStationOpened(Data::StationID station) const override { return _locations.IsStationOpened(station); }
    void TrySetNewOpenedStation(Data::StationID station) override { _locations.TrySetNewOpenedStation(station); }
    void SetCompletedBuildings(int32_t count) override { _locations.SetCompletedBuildings(count); }

    bool IsOpenBranch(Data::BranchType branch) const override {
        return _locations.IsOpenBranch(static_cast<int32_t>(branch));
    }
    bool IsMaxLevel() const override { return _locations.IsMaxLevel(); }
    bool HasNextLocationToOpen() const override { return _locations.HasNextLocationToOpen(); }
    int32_t DisplayedLocationLevel() const override { return _locations.DisplayedLocationLevel(); }
    int32_t PreviousLocationsLevels() const override { return _locations.PreviousLocationsLevels; }
    glm::vec4 StopLineColor() const override { return _game.CurrentMapConfig().StopLineColor; }

    int32_t MapsCount() const override { return _locations.MapsCount(); }
    bool IsFinishedLocation(int32_t index) const override { return _locations.IsFinishedLocation(index); }
    bool IsLocationStarted(int32_t index) const override { return _locations.IsLocationStarted(index); }
    // The endless chain of locations is a remote switch: with it on, leaving judges the status of
    // the wrapped index in every cycle, the first one too.
    bool LocationCycle() const override { return Services::RemoteConfig::RemoteConfigService::LocationCycle; }
    int32_t NextLocationAbsoluteIndex() const override { return _locations.GetNextLocationAbsoluteIndex(); }
    // The instance before the current one in the chain of played locations.
    int32_t PreviousLocationAbsoluteIndex() const override {
        const auto chain = _locations.GetProgressionChain();
        const std::string& current = _locations.CurLocationName();
        for (size_t i = 1; i < chain.size(); ++i)
            if (chain[i].Key == current) return chain[i - 1].Abs;
        return -1;
    }

    // The train's stats service relays the location's level-ups, and refreshes the train's state after.
    Engine::Event<int32_t, bool>& LevelUpEvent() override { return _trainStats.LevelUpEvent; }

    std::string GateSignName(int32_t absoluteIndex) const override {
        if (absoluteIndex < 0) return LocKeys::ComingSoon();
        const auto id = Engine::ParseEnum<Data::LocationID>(
            _locations.GetLocationNameByIndex(_locations.GetMapSlot(absoluteIndex)));
        return id ? Util::Extensions::LocalizationExtension::Localize(*id) : LocKeys::ComingSoon();
    }
    std::string CurrentLocationKey() const override { return _locations.CurLocationName(); }
    std::string LocationKeyByAbsolute(int32_t absoluteIndex) const override {
        return _locations.GetLocationKeyByAbsolute(absoluteIndex);
    }

private:
    Data::Providers::GameDataProvider& _game;
    // The provider's reads are not const; the adapter's view of it is.
    Data::Providers::LocationDataProvider& _locations;
    Gameplay::Train::Stats::TrainStatsService& _trainStats;
};

}  // namespace Game::Runtime::Boot
