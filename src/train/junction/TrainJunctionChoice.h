#pragma once
// Which way the train takes at a junction with several open ways. Driving by hand the train
// stops and the player picks a way on the junction panel; in idle driving the way is picked at
// once (the quest's way, else the way toward the autopilot's target, else any). Each offered way
// shows its first station and the passengers on board for it; the passengers are shared anew
// among the stations near the junction.
#include "platform/async/Async.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "world/graph/PathViewData.h"
#include "world/rail/JunctionSwitchPath.h"

#include <optional>
#include <vector>

namespace Game::Runtime::Gameplay::World {
class PathManager;
}

namespace Game::Runtime::Gameplay::Train {

class ISelectPathPanel;
class TrainController;
class TrainNavigator;
class TrainWorldInteractor;
namespace Stats {
class TrainStatsService;
}

class TrainJunctionChoice final : public Engine::Component {
public:
    using Bridge = World::JunctionSwitchPath::Bridge;
    using PathViewData = World::PathViewData;

    struct Parts {
        TrainController* Train = nullptr;
        TrainWorldInteractor* Interactor = nullptr;
        World::PathManager* Paths = nullptr;
        Stats::TrainStatsService* Ledger = nullptr;
        ISelectPathPanel* Panel = nullptr;         // none: every choice is made automatically
        TrainNavigator* Navigator = nullptr;       // none: no way is ever marked as guided
    };
    void Init(const Parts& parts);

    void SetAutoSelectPath(bool isAuto) { _isManualSelectPath = !isAuto; }
    bool IsManualSelectPath() const { return _isManualSelectPath; }
    // The autopilot's target; automatic choices head for it when no quest way is offered.
    void SetIdleNavTarget(const Engine::Component* target) { _idleNavTarget = Engine::Handle<const Engine::Component>(target); }
    bool IsSelecting() const { return _selecting; }
    ISelectPathPanel* Panel() const { return _parts.Panel; }

    Engine::Task<std::optional<Bridge>> OnSelectPathAsync(std::vector<Bridge> bridges);

    // The steps of a choice, open for the tests.
    std::vector<PathViewData>& GetPathViewData(const std::vector<Bridge>& bridges);
    void UpdatePathViewData(std::vector<PathViewData>& list) const;
    PathViewData AutoSelectBridge(std::vector<PathViewData>& list);
    PathViewData GetBestAutoPath(const std::vector<PathViewData>& list);
    PathViewData TrySelectTowardTarget(const std::vector<PathViewData>& list, const Engine::Component& target);

    static std::string DirectionText(World::PathDirectionType direction);
    // The name of a station as the panel shows it.
    static std::string StationDisplayName(const Stations::StationController& station);

private:
    static Engine::Task<std::optional<Bridge>> ChooseAsync(Engine::Handle<TrainJunctionChoice> self, std::vector<Bridge> bridges,
                                                           Engine::CancellationToken token);
    Engine::Task<PathViewData> SelectBridge(std::vector<PathViewData>& list, Engine::CancellationToken token);
    bool IsActiveNavigation() const;

    Parts _parts;
    bool _isManualSelectPath = true;
    bool _selecting = false;
    Engine::Handle<const Engine::Component> _idleNavTarget;
    std::vector<PathViewData> _viewDataCached;
};

}  // namespace Game::Runtime::Gameplay::Train
