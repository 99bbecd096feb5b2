/*
 * Guides the player by laying repeated trails of arrows from the train towards a target, and
 * remembers the station ahead. A request starts one coroutine; each pass asks the path manager for
 * a way of nodes, publishes it, samples it into points on a curve object, waits until the curve's
 * table is ready and then spawns the arrows. Without Init or a resolved train, a request only
 * stops the previous one. The token source held here lets a new request, Dispose or the train's
 * end stop the coroutine. The next station comes from the interactor's event or a graph search and
 * is announced only when its name changes.
 */
#include "train/navigation/TrainNavigator.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/host/RunReport.h"
#include "platform/spline/SplineComputer.h"
#include "shared/factories/Factory.h"
#include "shared/factories/ItemGenerator.h"
#include "frame/config/MainConfig.h"
#include "stations/StationController.h"
#include "train/TrainController.h"
#include "train/interactor/TrainWorldInteractor.h"
#include "train/wagons/HeadWagonController.h"
#include "train/IDirectionControl.h"
#include "train/ITrainHud.h"
#include "world/graph/Edge.h"
#include "world/graph/Node.h"
#include "world/rail/PathManager.h"
#include "world/rail/RailwayDeadEnd.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Game::Runtime::Gameplay::Train {

namespace {

// Vectors shorter than 0.00001 become zero instead of being divided by a length near zero. A zero
// result makes later dot products 0, so a degenerate handle is never taken for one that points
// backwards.
glm::vec3 NormalizedOrZero(const glm::vec3& v) {
    const float length = glm::length(v);
    return length < 0.00001f ? glm::vec3(0.0f) : v / length;
}

// The spline two neighbouring nodes share and the percents of the two nodes on it; false when
// they share none.
bool FindStretch(const World::Node& from, const World::Node& to, const std::vector<World::Edge>& edges,
                 const Engine::SplineComputer*& spline, double& fromPercent, double& toPercent) {
    for (const auto* candidate : from.computer) {
        // The first spline that both nodes lie on wins; later candidates are not compared with it.
        if (!candidate || !to.HasSpline(candidate)) continue;
        spline = candidate;
        for (const auto& edge : edges) {
            const bool forward = edge.one == &from && edge.two == &to;
            const bool backward = edge.one == &to && edge.two == &from;
            if (!forward && !backward) continue;
            const glm::vec3 atStart = candidate->EvaluatePosition(edge.start);
            const glm::vec3 atEnd = candidate->EvaluatePosition(edge.end);
            // Positions, not the order of one and two, decide which percent belongs to which node.
            // With start 0.2, end 0.6 and `from` lying at the 0.6 end, the result is from 0.6 to
            // 0.2, so the percents may fall along the way.
            const bool startIsFrom = glm::distance(atStart, from.point) <= glm::distance(atEnd, from.point);
            fromPercent = startIsFrom ? edge.start : edge.end;
            toPercent = startIsFrom ? edge.end : edge.start;
            return true;
        }
        // No stored edge joins the two nodes, so their points are projected onto the shared spline
        // to get the percents.
        fromPercent = candidate->Project(from.point).percent;
        toPercent = candidate->Project(to.point).percent;
        return true;
    }
    return false;
}

}  // namespace

TrainNavigator::TrainNavigator(Engine::Di::Container& container) : _diContainer(container) {}

TrainNavigator::~TrainNavigator() {
    // The coroutine works through a bare pointer to this object, so its token has to be cancelled
    // before the members go.
    if (_cts) _cts->Cancel();
}

void TrainNavigator::Init(World::PathManager& pathManager, TrainWorldInteractor& trainInteractor,
                          const NavigationConfig& config) {
    _pathManager = &pathManager;
    _trainInteractor = &trainInteractor;
    _config = config;
    // May stay null; requests and station searches check for it and then do nothing.
    _train = _diContainer.TryResolve<TrainController>();
    if (auto* screen = _diContainer.TryResolve<ITrainHud>()) screen->BindNavigationDistanceWidget(*this);
    _subscriptions += trainInteractor.TrainSelectPathCompletedEvent.Subscribe(
        [this](Stations::StationController* station) { SetNextStation(station); });
    _isInit = true;
    // The report callback holds the counter weakly: it can outlive the navigator and then reports
    // null instead of reading freed memory.
    std::weak_ptr<int64_t> shown = _arrowsShown;
    Engine::RunReport::Add("guidance_arrows", [shown]() -> Engine::Json::Value {
        auto count = shown.lock();
        return count ? Engine::Json::Value(*count) : Engine::Json::Value(nullptr);
    });
}

// Does nothing before Init or on a second call. Clearing _isInit also makes later guidance
// requests return before they start a coroutine.
void TrainNavigator::Dispose() {
    if (!_isInit) return;
    _subscriptions.Clear();
    if (_cts) _cts->Cancel();
    _isActiveNavigation = false;
    _isInit = false;
}

// Null until the first request has created the curve object, and again if that object is
// destroyed.
Engine::SplineComputer* TrainNavigator::GuidanceCurve() const {
    auto* object = _curveObject.Get();
    return object ? object->GetComponent<Engine::SplineComputer>() : nullptr;
}

IDirectionControl* TrainNavigator::Direction() const {
    if (auto* direction = _direction.Get()) return direction;
    auto* screen = _diContainer.TryResolve<ITrainHud>();
    auto* direction = screen ? screen->DirectionSwitch() : nullptr;
    // Kept while its object lives; one that is not a scene object is asked for each time.
    _direction = Engine::Handle<IDirectionControl>(direction);
    return direction;
}

// The flag is stored even when there is no switch to animate. The guidance loop compares against
// it and calls this only on a change, so a hint already showing is not started again each pass.
void TrainNavigator::SetHint(bool shown) {
    _hintShown = shown;
    if (auto* direction = Direction()) {
        if (shown)
            direction->ShowClickAnimation();
        else
            direction->HideClickAnimation();
    }
}

void TrainNavigator::ShowNavigationToObject(const Engine::Component& target, bool loop) {
    ShowNavigationToObject(target.gameObject(), loop);
}

void TrainNavigator::ShowNavigationToObject(const Engine::GameObject& target, bool loop) {
    // Runs before the checks, so a request that cannot be served still ends the guidance in
    // progress.
    HideLastNavigation();
    if (!_isInit || !_train) return;
    // A cancelled source cannot be used again, so each request gets its own. Linking it to the
    // train's lifetime token stops the guidance when the train is destroyed.
    _cts = std::make_unique<Engine::CancellationTokenSource>(
        Engine::CancellationTokenSource::CreateLinked({Engine::Async::LifetimeToken(*_train)}));
    ShowNavigationToObjectAsync(this, Engine::Handle<Engine::GameObject>(const_cast<Engine::GameObject&>(target)), _cts->Token(), loop)
        .Forget();
}

// Tells the switch to hide its hint whatever _hintShown says, then brings the flag in line for the
// next request.
void TrainNavigator::HideLastNavigation() {
    if (_cts && !_cts->IsCancellationRequested()) _cts->Cancel();
    _isActiveNavigation = false;
    if (auto* direction = Direction()) direction->HideClickAnimation();
    _hintShown = false;
}

// Runs until its token is cancelled (a new request, HideLastNavigation, the scene's end or the
// train's) or, without loop, until no way is found; nothing of the navigator is touched after a
// cancelled wait.
Engine::Task<void> TrainNavigator::ShowNavigationToObjectAsync(TrainNavigator* self, Engine::Handle<Engine::GameObject> target,
                                                               Engine::CancellationToken token, bool loop) {
    // One curve object serves all requests; it is made anew only when the handle is empty. The
    // Bezier type fits the points, which carry their own handles.
    if (!self->_curveObject) {
        auto& object = Engine::GameObject::Create("NavigationCurve");
        auto& curve = object.AddComponent<Engine::SplineComputer>();
        curve.SetType(Engine::SplineType::Bezier);
        self->_curveObject = Engine::Handle<Engine::GameObject>(object);
    }
    self->_hintShown = false;
    self->_isActiveNavigation = true;
    while (!token.IsCancellationRequested()) {
        const std::vector<World::Node*>* found = nullptr;
        Engine::GameObject* goal = target.Get();
        if (goal && self->_train && self->_pathManager) {
            // The marker may sit on the target itself or on a child of it (a station's platform).
            Engine::Component* marker = goal->GetComponent<Util::OnSplinePositioner>();
            if (!marker) marker = goal->GetComponentInChildren<Util::OnSplinePositioner>();
            // A buffer stop at a rail's dead end has none: the way leads to the rail nearest it.
            if (!marker) marker = goal->GetComponent<World::RailwayDeadEnd>();
            if (marker) found = self->_pathManager->FindPath(self->_train->RailPlace(), *marker);
        }
        // A way needs at least two nodes to have a direction and a stretch to draw.
        if (!found || found->size() < 2) {
            // A target that is gone never comes back.
            if (!loop || !goal) break;
            co_await Engine::Async::Delay(self->_config.ArrowsShowFailInterval, token);
            continue;
        }
        // The pass works on its own copy, so it does not depend on the list FindPath points to
        // while listeners of the event run.
        self->_way = *found;
        self->OnShowNavigationPath(self->_way);
        self->_points.clear();
        BuildGuidanceCurve(self->_way, self->_pathManager->_mapViewNodeData.Edges, self->_points);
        Engine::SplineComputer* curve = self->GuidanceCurve();
        if (!curve || self->_points.size() < 2) break;
        curve->SetPoints(self->_points);

        const HeadWagonController& head = self->_train->Head();
        // The sign of the dot product compares the first leg with the train's front. A leg of (0,
        // 0, 10) and a front of (0, 0, -1) give -10, so the hint shows; a leg at a right angle
        // gives 0 and does not.
        const bool behind = glm::dot(self->_way[1]->point - self->_way[0]->point, head.FrontForward()) < 0.0f;
        if (behind != self->_hintShown) self->SetHint(behind);

        // The curve is measured for the arrows from the next frame on, a share of its pieces a
        // frame: the frame that picked the target (a quest's start, say) has done enough, and the
        // table of a long way would overrun one frame.
        do {
            co_await Engine::Async::NextFrame(token);
            // Fetched again after every wait, because the curve object may have been destroyed in
            // the meantime.
            curve = self->GuidanceCurve();
        } while (curve && !curve->PrepareTable(CurvePiecesPerFrame));
        if (!curve) break;
        co_await self->ShowArrowsAsync(*curve, token);
        co_await Engine::Async::Delay(self->_config.ArrowsShowInterval, token);
    }
    // Guidance that ends by itself has had no HideLastNavigation call, so it takes its own hint
    // down.
    if (self->_hintShown) self->SetHint(false);
    self->_isActiveNavigation = false;
}

// Fewer than two nodes leave `points` empty, and pairs with a null node are skipped. The first
// loop collects the points, the second turns their handles along the way.
void TrainNavigator::BuildGuidanceCurve(const std::vector<World::Node*>& way, const std::vector<World::Edge>& edges,
                                        std::vector<Engine::SplinePoint>& points) {
    points.clear();
    for (size_t i = 0; i + 1 < way.size(); ++i) {
        const World::Node* from = way[i];
        const World::Node* to = way[i + 1];
        if (!from || !to) continue;
        const Engine::SplineComputer* spline = nullptr;
        double a = 0.0, b = 0.0;
        if (!FindStretch(*from, *to, edges, spline, a, b)) {
            // No shared rail: a straight piece between the two nodes.
            const glm::vec3 direction = to->point - from->point;
            // Handles a third of the distance long make an evenly spaced straight Bezier piece:
            // nodes 9 apart get handles of 3. The start is added only to an empty list, since
            // otherwise the previous piece already ended there.
            if (points.empty()) points.push_back(Engine::SplinePoint::Smooth(from->point, direction / 3.0f));
            points.push_back(Engine::SplinePoint::Smooth(to->point, direction / 3.0f));
            continue;
        }
        const double length = spline->Length() * std::abs(b - a);
        // A spline 100 long used from 0.2 to 0.55 gives a stretch of 35, and 35 / 2 rounds up to
        // 18 steps, about 1.94 apart. The minimum of 1 keeps a stretch of zero length from
        // dividing by zero below.
        const int steps = std::max(1, static_cast<int>(std::ceil(length / CurveSampleStep)));
        const float handle = static_cast<float>(length / steps) / 3.0f;
        // Later stretches start at sample 1, because sample 0 would repeat the joint with the
        // stretch before.
        for (int s = points.empty() ? 0 : 1; s <= steps; ++s) {
            const Engine::SplineSample sample = spline->Evaluate(a + (b - a) * (static_cast<double>(s) / steps));
            // A copy of the rail's own point: its handles follow the rail's direction, which is
            // backwards wherever the way runs against it.
            points.push_back(Engine::SplinePoint::Smooth(sample.position, sample.forward * handle));
        }
    }
    // Each point must leave along the way: where its outgoing handle points back, its two handles
    // trade places. Only the copies change; the stored graph and the rails stay as they were.
    for (size_t i = 0; i < points.size(); ++i) {
        Engine::SplinePoint& point = points[i];
        const glm::vec3 handle = NormalizedOrZero(point.tangent2 - point.position);
        // The last point has no successor, so it is measured against the one before it; a lone
        // point gets zero and keeps its handles.
        const glm::vec3 along = i + 1 < points.size() ? NormalizedOrZero(points[i + 1].position - point.position)
                                                      : (i > 0 ? NormalizedOrZero(point.position - points[i - 1].position)
                                                               : glm::vec3(0.0f));
        // On a way running towards -z over a rail that points to +z, the dot product is -1 and the
        // handles swap. Without this the curve would loop back at each such point.
        if (glm::dot(handle, along) < 0.0f) std::swap(point.tangent, point.tangent2);
    }
}

// Returns null when there is no generator or it gives no arrow; the caller then leaves that place
// in the trail empty.
NavigationArrow* TrainNavigator::GetNavigationArrow() {
    auto* items = _diContainer.TryResolve<Services::Items::ItemGenerator>();
    NavigationArrow* arrow = items ? items->GetNavigationArrow<NavigationArrow>() : nullptr;
    if (arrow && items->WorldContainer()) arrow->transform().SetParent(items->WorldContainer(), true);
    return arrow;
}

Engine::Task<void> TrainNavigator::ShowArrowsAsync(Engine::SplineComputer& spline, Engine::CancellationToken token) {
    if (spline.PointCount() < 2 || !_train) co_return;
    // The handle notices if the curve is destroyed during the waits between arrows; the reference
    // alone would dangle.
    Engine::Handle<Engine::SplineComputer> curve(spline);
    const glm::vec3 direction = spline.GetPointPosition(1) - spline.GetPointPosition(0);
    const glm::vec3 from = _train->Head().GetFrontPointInDirection(direction);
    // The trail is measured from the train's front point projected onto the curve, not from the
    // first node of the way.
    double start = spline.Project(from, 0.0, 0.3).percent;
    for (int32_t i = 0; i < _config.ArrowsCount; ++i) {
        Engine::SplineComputer* line = curve.Get();
        if (!line) co_return;
        const Engine::SplineTravel travel = line->Travel(start, _config.ArrowsStep);
        // Travel falls short at the curve's end. With a step of 5 and a limit of 1, moving 4.5
        // still places an arrow, while moving 3.5 leaves 1.5 and ends the trail.
        if (static_cast<float>(_config.ArrowsStep - travel.moved) > _config.LastArrowMoveMinDelta) co_return;
        const Engine::SplineSample sample = line->Evaluate(travel.percent);
        if (NavigationArrow* arrow = GetNavigationArrow()) {
            arrow->Show(sample.position, sample.Rotation());
            ++*_arrowsShown;
        }
        // Advances even when no arrow was available, so the following ones keep their spacing.
        start = travel.percent;
        co_await Engine::Async::Delay(_config.ArrowsSpawnTimeInterval, token);
    }
}

// `station` is overwritten in every case, with null when none is found. True means the station
// object changed; the event may still stay silent if its name is empty or the same.
bool TrainNavigator::TryChangeNextStation(Stations::StationController*& station) {
    station = _pathManager && _train ? _pathManager->FindNextStation(_train->RailPlace()) : nullptr;
    if (!station || station == _nextStation.Get()) return false;
    SetNextStation(station);
    return true;
}

void TrainNavigator::SetNextStation(Stations::StationController* station) {
    if (station == _nextStation.Get()) return;
    _nextStation = Engine::Handle<Stations::StationController>(station);
    // Null clears the station but keeps the last name, so coming back to a station of that name
    // raises no second event.
    if (!station) return;
    const std::string name = station->DisplayName();
    if (name.empty() || name == _nextStationName) return;
    _nextStationName = name;
    // Raised after both fields are set, so listeners can read the new station and name from the
    // navigator.
    ChangeNextStationEvent(*this);
}

}  // namespace Game::Runtime::Gameplay::Train
