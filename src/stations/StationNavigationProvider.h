#pragma once
// Sends a new passenger to a free spot of the platform: a random point of the waiting plane at
// least 1 m from every other passenger of the spawner, tried once per frame.
#include "frame/config/StationConfig.h"
#include "platform/async/Async.h"

#include <glm/glm.hpp>

#include <vector>

namespace Game::Runtime::Gameplay::Units {
class IUnit;
}

namespace Game::Runtime::Gameplay::Stations {

class StationController;

class StationNavigationProvider {
public:
    using UnitList = std::vector<Units::IUnit*>;

    StationNavigationProvider(StationController& station, const Data::Configs::StationConfig::StationNavigationConfig& config)
        : _station(station), _config(config) {}

    // Ends without moving the passenger when cancelled or when the passenger left the list.
    Engine::Task<void> MoveToPlatformAsync(Units::IUnit* unit, Engine::CancellationToken token, const UnitList* units);
    bool TryGetRandomPositionOnPlatform(glm::vec3& point, const UnitList& units, const Units::IUnit* unit) const;
    static bool HasUnitToClose(const glm::vec3& point, const UnitList& units, const Units::IUnit* unit);

private:
    StationController& _station;
    Data::Configs::StationConfig::StationNavigationConfig _config;
};

}  // namespace Game::Runtime::Gameplay::Stations
