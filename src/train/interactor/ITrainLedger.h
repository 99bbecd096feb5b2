#pragma once
// The passenger ledger as the world interactor and the stations use it.
#include "platform/core/Event.h"
#include "train/stats/IStationInfo.h"
#include "train/stats/UnitTravelCard.h"

#include <glm/glm.hpp>

#include <vector>

namespace Game::Runtime::Gameplay::Train {

class ITrainLedger {
public:
    virtual ~ITrainLedger() = default;
    virtual int32_t FreeSeats() const = 0;
    virtual bool IsMaxCount() const = 0;
    virtual int32_t MaxTrainUnitCapacity() const = 0;
    virtual int32_t PassengersCount() const = 0;
    virtual int32_t GetUnitsForStation(int32_t stationId) const = 0;
    // Takes every card for the station off the ledger, in ledger order.
    virtual std::vector<Stats::UnitTravelCard> GetUnitsByStationID(int32_t stationId) = 0;
    virtual bool TryUploadOneUnit(int32_t stationId, Stats::UnitTravelCard& card) = 0;
    // The card and its ticket; refused (false) when the train is full.
    virtual bool AddUit(const Stats::IUnit& unit, const glm::vec3& boardingPosition, const Stats::IStationInfo& station) = 0;
    virtual void SyncPosition() = 0;
    // A share of the ordinary passengers leaves the train with its coin penalty; true only when
    // someone left.
    virtual bool TryDropUnits(float share, const glm::vec3& position, std::vector<Stats::UnitTravelCard>& dropped) {
        (void)share, (void)position;
        dropped.clear();
        return false;
    }
    // The bonuses at the train's middle; the coins paid.
    virtual int32_t ApplyStopLineMoneyBonus(const glm::vec3& position) { (void)position; return 0; }
    virtual int32_t ApplyRailwayCrossingMoneyBonus(const glm::vec3& position) { (void)position; return 0; }
    virtual Engine::Event<>& OnAllChangeTrainStateEvent() = 0;
};

}  // namespace Game::Runtime::Gameplay::Train
