/*
 * Forwards ledger calls to the train stats service, so the interactor can work with the passenger
 * count without depending on that service. It keeps no state of its own: each answer comes from
 * the service at the time of the call. The one decision made here is to refuse a passenger when
 * the train is full.
 */
#pragma once
// The passenger ledger of the train stats service behind the interactor's ledger interface.
#include "train/interactor/ITrainLedger.h"
#include "train/stats/TrainStatsService.h"

namespace Game::Runtime::Gameplay::Train {

class TrainStatsLedger final : public ITrainLedger {
public:
    // The service is held by reference and not owned, so it must outlive this ledger.
    explicit TrainStatsLedger(Stats::TrainStatsService& stats) : _stats(stats) {}

    int32_t FreeSeats() const override { return _stats.FreeSeats(); }
    bool IsMaxCount() const override { return _stats.IsMaxCount(); }
    // Read from the service at each call, so a changed capacity shows at once.
    int32_t MaxTrainUnitCapacity() const override { return _stats.MaxTrainUnitCapacity; }
    int32_t PassengersCount() const override { return _stats.GetPassengersCount(); }
    int32_t GetUnitsForStation(int32_t stationId) const override { return _stats.GetUnitsForStation(stationId); }
    std::vector<Stats::UnitTravelCard> GetUnitsByStationID(int32_t stationId) override {
        return _stats.GetUnitsByStationID(stationId);
    }
    bool TryUploadOneUnit(int32_t stationId, Stats::UnitTravelCard& card) override {
        return _stats.TryUploadOneUnit(stationId, card);
    }
    bool AddUit(const Stats::IUnit& unit, const glm::vec3& boardingPosition, const Stats::IStationInfo& station) override {
        // Checking first turns a full train into a false result and leaves the service untouched;
        // callers rely on this to keep the passenger on the platform.
        if (_stats.IsMaxCount()) return false;
        _stats.AddUit(unit, boardingPosition, station);
        return true;
    }
    void SyncPosition() override { _stats.SyncPosition(); }
    bool TryDropUnits(float share, const glm::vec3& position, std::vector<Stats::UnitTravelCard>& dropped) override {
        return _stats.TryDropUnits(share, position, dropped, true);
    }
    int32_t ApplyStopLineMoneyBonus(const glm::vec3& position) override { return _stats.ApplyStopLineMoneyBonus(position); }
    int32_t ApplyRailwayCrossingMoneyBonus(const glm::vec3& position) override {
        return _stats.ApplyRailwayCrossingMoneyBonus(position);
    }
    // This is the service's own event, so subscribers hear changes made directly on the service
    // too.
    Engine::Event<>& OnAllChangeTrainStateEvent() override { return _stats.OnAllChangeTrainStateEvent; }

    // For callers that need more of the service than the ledger interface offers.
    Stats::TrainStatsService& Service() const { return _stats; }

private:
    Stats::TrainStatsService& _stats;
};

}  // namespace Game::Runtime::Gameplay::Train
