#pragma once
// Guides the player along the rails: searches the rail graph for the way from the train to a
// target and, pass after pass until told to stop, lays a short trail of chevrons along that way
// ahead of the train. When the way starts behind the train the direction switch shows its
// tap-to-reverse hint. Every way found is published, so an open junction panel can mark the
// guided way. It also keeps the next station ahead, for the passengers' re-destination.
#include "frame/config/TrainConfig.h"
#include "platform/async/Async.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/di/Hooks.h"
#include "platform/spline/SplinePoint.h"
#include "train/navigation/NavigationArrow.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class SplineComputer;
namespace Di {
class Container;
}
}  // namespace Engine
namespace Game::Runtime::Gameplay::World {
class PathManager;
struct Node;
struct Edge;
}  // namespace Game::Runtime::Gameplay::World
namespace Game::Runtime::Gameplay::Stations {
class StationController;
}
namespace Game::Runtime::Gameplay::Train {

class IDirectionControl;
class TrainController;
class TrainWorldInteractor;

class TrainNavigator final : public Engine::Di::IDisposable {
public:
    using DiInterfaces = Engine::Di::Interfaces<Engine::Di::IDisposable>;
    using NavigationConfig = Data::Configs::TrainConfig::NavigationConfig;
    // Spacing of the rail samples the guidance curve is built from.
    static constexpr float CurveSampleStep = 2.0f;
    // Pieces of the guidance curve measured a frame (a count, so a seed plays the same anywhere).
    static constexpr int CurvePiecesPerFrame = 160;

    explicit TrainNavigator(Engine::Di::Container& container);
    ~TrainNavigator() override;

    // Called by the train once it stands on the rails.
    void Init(World::PathManager& pathManager, TrainWorldInteractor& trainInteractor, const NavigationConfig& config);
    void Dispose() override;

    // Stops any running guidance and guides to the target (an object with an on-rails marker);
    // with `loop` the way is searched again every pass until stopped, else guidance ends once no
    // way is found.
    void ShowNavigationToObject(const Engine::Component& target, bool loop);
    void ShowNavigationToObject(const Engine::GameObject& target, bool loop);
    void HideLastNavigation();
    bool IsActiveNavigation() const { return _isActiveNavigation; }

    bool TryChangeNextStation(Stations::StationController*& station);
    void SetNextStation(Stations::StationController* station);
    Stations::StationController* NextStation() const { return _nextStation.Get(); }
    const std::string& NextStationName() const { return _nextStationName; }
    int32_t NextStationDistance() const { return 0; }
    bool IsShowDistanceInfo() const { return false; }

    // The guidance curve through a way of the rail graph: the rails between consecutive nodes,
    // sampled into smooth points whose handles lead along the way. It reads the stored graph and
    // the rails and changes neither: every point is a copy.
    static void BuildGuidanceCurve(const std::vector<World::Node*>& way, const std::vector<World::Edge>& edges,
                                   std::vector<Engine::SplinePoint>& points);
    Engine::SplineComputer* GuidanceCurve() const;
    // Chevrons laid since the scene began (the run report and the tests read it).
    int64_t ArrowsShown() const { return *_arrowsShown; }

    // The distance widget listens to these two; the distance to the next station is not measured,
    // so nothing raises them and the widget stays hidden.
    Engine::Event<TrainNavigator&> ChangeDistanceToNextStationEvent;
    Engine::Event<bool> ShowDistanceInfoEvent;
    Engine::Event<TrainNavigator&> ChangeNextStationEvent;
    Engine::Event<const std::vector<World::Node*>&> OnShowNavigationPath;

private:
    static Engine::Task<void> ShowNavigationToObjectAsync(TrainNavigator* self, Engine::Handle<Engine::GameObject> target,
                                                          Engine::CancellationToken token, bool loop);
    Engine::Task<void> ShowArrowsAsync(Engine::SplineComputer& spline, Engine::CancellationToken token);
    NavigationArrow* GetNavigationArrow();
    IDirectionControl* Direction() const;
    void SetHint(bool shown);

    Engine::Di::Container& _diContainer;
    World::PathManager* _pathManager = nullptr;
    TrainWorldInteractor* _trainInteractor = nullptr;
    TrainController* _train = nullptr;
    NavigationConfig _config;
    bool _isActiveNavigation = false;
    bool _isInit = false;
    bool _hintShown = false;
    std::unique_ptr<Engine::CancellationTokenSource> _cts;
    Engine::Handle<Stations::StationController> _nextStation;
    std::string _nextStationName;
    std::vector<Engine::SplinePoint> _points;
    std::vector<World::Node*> _way;
    Engine::Handle<Engine::GameObject> _curveObject;
    // The HUD's direction switch, found once: every new target hides its hint, and finding it
    // searches the whole screen.
    mutable Engine::Handle<IDirectionControl> _direction;
    std::shared_ptr<int64_t> _arrowsShown = std::make_shared<int64_t>(0);
    Engine::SubscriptionBag _subscriptions;
};

}  // namespace Game::Runtime::Gameplay::Train
