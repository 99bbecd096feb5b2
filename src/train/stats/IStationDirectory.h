#pragma once
// The location world as the passenger ledger and the formulas see it: station lookup, every
// station, the purchase event and the stations opened in the save.
#include "platform/core/Event.h"
#include "train/stats/IStationInfo.h"

#include <cstdint>
#include <vector>

namespace Game::Runtime::Gameplay::Train::Stats {

class IStationDirectory {
public:
    virtual ~IStationDirectory() = default;
    // None for a station the world does not hold.
    virtual IStationInfo* TryGetStationByID(int32_t id) const = 0;
    virtual std::vector<IStationInfo*> GetAllStations() const = 0;
    // The stations of the location that are open, in save order. Registered stations that are
    // not built yet are left out: a passenger sent there would ride for ever and keep a seat.
    virtual std::vector<int32_t> OpenedStations() const = 0;

    Engine::Event<int32_t> BuyNewStationEvent;  // station id
};

}  // namespace Game::Runtime::Gameplay::Train::Stats
