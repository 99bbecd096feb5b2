#pragma once
// A station as the passenger ledger sees it. The station controller of the stations subsystem
// serves it; until then tests and the location world hand in their own.
#include <glm/vec3.hpp>

#include <cstdint>

namespace Game::Runtime::Gameplay::Train::Stats {

class IStationInfo {
public:
    virtual ~IStationInfo() = default;
    virtual int32_t ID() const = 0;  // a StationID value
    virtual bool IsActive() const = 0;
    virtual bool IsTrainExists() const = 0;
    virtual glm::vec3 Position() const = 0;
    virtual float IncomeTimeMultiplier() const = 0;
    virtual int32_t TicketPriceOnStation() const = 0;
};

}  // namespace Game::Runtime::Gameplay::Train::Stats
