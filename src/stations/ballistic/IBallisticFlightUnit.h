#pragma once
// What the jump launcher drives on a flying unit, and what the dispatcher asks of a passenger
// before it lets it jump.
#include "frame/config/UnitConfig.h"

#include <glm/vec3.hpp>

namespace Engine {
class Transform;
}
namespace Game::Runtime::Gameplay::Units {
class IUnit;
}

namespace Game::Runtime::Gameplay::Stations {

class IBallisticFlightUnit {
public:
    virtual ~IBallisticFlightUnit() = default;
    virtual Engine::Transform& MyTransform() = 0;
    virtual void SetLookDirection(const glm::vec3& direction) = 0;
    virtual void ApplyBallisticPosition(const glm::vec3& position) = 0;
    virtual void OnBallisticLanded() = 0;
    // The jump is called off: back towards where it took off (or stood, when still queued).
    virtual void OnBallisticCancelled(const glm::vec3& origin) = 0;
};

class IPassengerBallisticUnit : public IBallisticFlightUnit {
public:
    // The unit that identifies the flight.
    virtual Units::IUnit* Unit() = 0;
    virtual bool IsAlive() const = 0;
    virtual bool IsInBallisticState() const = 0;
    virtual const Data::Configs::UnitConfig::BallisticConfig& BallisticConfig() const = 0;
    virtual void BeginBallisticFlight() = 0;
};

}  // namespace Game::Runtime::Gameplay::Stations
