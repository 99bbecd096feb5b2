/*
 * Lets the location world announce station upgrades, newly opened lines and location changes
 * without knowing who records them.
 */
#pragma once
// The game events the location world reports.
#include "frame/types/BranchType.h"
#include "frame/types/StationID.h"

#include <string>

namespace Game::Runtime::Gameplay::World {

class IMapAnalytics {
public:
    virtual ~IMapAnalytics() = default;
    virtual void UpgradeStation(Data::StationID station, int32_t level) = 0;
    virtual void OnNextRailwayLineOpened(Data::BranchType branch) = 0;
    virtual void OnLocationExitOpened() = 0;
    virtual void LocationStatusChanged(const std::string& status) = 0;
    // Has an empty body instead of being pure, so an implementation with no interest in moves
    // between locations can leave it out.
    virtual void LocationSwitched(const std::string& from, const std::string& to, const std::string& source) {
        (void)from, (void)to, (void)source;
    }
};

}  // namespace Game::Runtime::Gameplay::World
