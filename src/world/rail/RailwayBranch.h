#pragma once
// One rail line of a location (A to E): its rail pieces, the zone of the map it covers and the
// dead ends that close the way into lines not open yet. The whole line is switched on or off as
// one: rails, stations, depots and crossings appear and disappear together.
#include "frame/types/BranchType.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Object.h"
#include "platform/spline/SplineComputer.h"
#include "world/rail/RailwayDeadEnd.h"
#include "world/rail/ZoneBounds.h"

#include <functional>
#include <vector>

namespace Game::Runtime::Gameplay::Stations {
class StationController;
}
namespace Game::Runtime::Gameplay::Train {
class TrainUpgradeStation;
}

namespace Game::Runtime::Gameplay::World {

class PathManager;
class RailwayCrossingController;

class RailwayBranch {
public:
    struct RailroadDedEndView {
        Data::BranchType ActiveBranch = Data::BranchType::B;
        std::vector<RailwayDeadEnd*> CloseBranchDecorations;
    };

    Data::BranchType Type = Data::BranchType::A;
    ZoneBounds ZoneRect;
    bool IsActive = false;
    std::vector<Engine::SplineComputer*> paths;
    std::vector<RailroadDedEndView> _decorations;

    const std::vector<Engine::SplineComputer*>& Paths() const { return paths; }
    const std::vector<Stations::StationController*>& Stations() const { return _stations; }
    const std::vector<RailroadDedEndView>& Decorations() const { return _decorations; }
    const std::vector<Train::TrainUpgradeStation*>& UpgradeStations() const { return _upgradeStations; }
    const std::vector<RailwayCrossingController*>& RailwayCrossings() const { return _railwayCrossings; }
    bool HasPath(const Engine::SplineComputer* spline) const;

    // `levelsStart`: the lines of the locations played before, added to every dead end's level.
    void Init(PathManager& network, int32_t levelsStart);
    void Activate();
    // Rises out of the ground; `beforeRise` runs first (the network refreshes its dead ends).
    // Ends with the token: a scene torn down mid-show never resumes the opening.
    Engine::Task<void> ActivateAsync(std::function<void()> beforeRise, Engine::CancellationToken token = {});
    void Deactivate();
    void CheckDecorationsView();

    // Height the rails start their rise from, below their place.
    static constexpr float RiseDepth = 2.0f;

private:
    PathManager* _pathManager = nullptr;
    std::vector<Stations::StationController*> _stations;
    std::vector<Train::TrainUpgradeStation*> _upgradeStations;
    std::vector<RailwayCrossingController*> _railwayCrossings;
};

}  // namespace Game::Runtime::Gameplay::World
