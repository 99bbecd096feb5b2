/*
 * Answers station queries from two sources: live station objects come from the map, opened ids
 * from the saved location data. Ids cross the interface as int32_t and are cast to and from
 * StationID here. Purchases travel the other way, as the map's event is raised again through the
 * event this class inherits.
 */
#pragma once
// The location world's stations and the saved opened stations as the train's ledger sees them;
// relays the world's station purchases.
#include "frame/providers/LocationDataProvider.h"
#include "stations/StationController.h"
#include "train/stats/IStationDirectory.h"
#include "world/map/MapController.h"

namespace Game::Runtime::Boot {

class StationDirectoryAdapter final : public Gameplay::Train::Stats::IStationDirectory {
public:
    StationDirectoryAdapter(Gameplay::World::MapController& map, Data::Providers::LocationDataProvider& locations)
        : _map(map), _locations(locations) {
        // The lambda captures this, so its subscription is kept in a member beside the references
        // it serves.
        _buySubscription = map.BuyNewStationEvent.Subscribe(
            [this](Data::StationID id) { BuyNewStationEvent(static_cast<int32_t>(id)); });
    }

    Gameplay::Train::Stats::IStationInfo* TryGetStationByID(int32_t id) const override {
        Gameplay::Stations::StationController* station = nullptr;
        return _map.TryGetStationByID(static_cast<Data::StationID>(id), station) ? station : nullptr;
    }
    std::vector<Gameplay::Train::Stats::IStationInfo*> GetAllStations() const override {
        std::vector<Gameplay::Train::Stats::IStationInfo*> out;
        for (auto* station : _map.GetAllStations()) out.push_back(station);
        return out;
    }
    std::vector<int32_t> OpenedStations() const override {
        std::vector<int32_t> out;
        // A listed id is still checked with IsStationOpened, and one that fails is left out.
        for (auto id : _locations.OpenedStations())
            if (_locations.IsStationOpened(id)) out.push_back(static_cast<int32_t>(id));
        return out;
    }

private:
    Gameplay::World::MapController& _map;
    Data::Providers::LocationDataProvider& _locations;
    Engine::Subscription _buySubscription;
};

}  // namespace Game::Runtime::Boot
