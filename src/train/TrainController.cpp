/*
 * Joins the head wagon, which does the actual driving, to the stats, HUD, junctions, stations and
 * effects around it. Construct stores the services, then Init wires the events and registers the
 * train for updates; each tick moves the head, syncs the seats and, in idle mode, steers. Manual
 * and idle driving both go through Move, which _isCanMove and _movementLocked can shut. A station
 * stop in idle mode runs as a coroutine, and while its _idleStationCts exists the tick leaves the
 * driving to it.
 */
#include "train/TrainController.h"

#include "frame/providers/TrainStatsDataProvider.h"
#include "platform/core/GameObject.h"
#include "platform/host/RunReport.h"
#include "shared/factories/ItemGenerator.h"
#include "shared/ticks/UpdateEntityService.h"
#include "train/upgrades/IUpgradePanel.h"
#include "train/IRailPaths.h"
#include "train/mode/IAutoModeVariantProvider.h"
#include "train/mode/IDeliveryModeProvider.h"
#include "train/mode/IGameModeSwitcher.h"
#include "economy/boosters/BoosterManager.h"
#include "customization/SkinService.h"
#include "train/stats/TrainStatsModifierSystem.h"
#include "train/stats/TrainStatsService.h"
#include "train/view/TrainControllerView.h"
#include "train/interactor/TrainWorldInteractor.h"
#include "train/junction/TrainJunctionChoice.h"
#include "train/navigation/TrainNavigator.h"
#include "train/junction/TrainJunctionInteractor.h"
#include "shared/analytics/GameAnalyticsService.h"
#include "train/IDirectionControl.h"
#include "train/ITrainHud.h"
#include "train/junction/ISelectPathPanel.h"
#include "world/audio/AudioManager.h"
#include "world/map/MapController.h"
#include "stations/StationController.h"
#include "train/interactor/TrainBoardingSlot.h"
#include "train/wagons/AddictiveTrainCapacityWorker.h"
#include "train/wagons/HeadWagonController.h"
#include "train/wagons/SpecialWagonController.h"
#include "train/wagons/TrainSeatRegistry.h"
#include "train/wagons/WagonController.h"
#include "stations/StationController.h"
#include "stations/platform/UnitPlatform.h"
#include "train/tapfever/TapFeverController.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Game::Runtime::Gameplay::Train {

// The three parts sit on the same object and each may be absent, hence the null checks throughout.
// The interactor is looked up again in Init, SetIdleMode and OnUpdate if it was not there yet.
void TrainController::Awake() {
    _head = GetComponent<HeadWagonController>();
    _view = GetComponent<TrainControllerView>();
    _interactor = GetComponent<TrainWorldInteractor>();
}

void TrainController::InjectDependencies(Engine::Di::Container& container) {
    Engine::Di::InvokeInjected(container, *this, &TrainController::Construct);
}

void TrainController::Construct(Services::Entities::UpdateEntityService& updateService,
                                Stats::TrainStatsService& trainStats, Customization::SkinService& skinService,
                                GameMode::IGameModeSwitcher& gameModeSwitcher,
                                Systems::Train::TrainStatsModifierSystem& modifierSystem,
                                ::Game::Runtime::Services::Economy::BoosterManager& boosterManager,
                                Data::Providers::TrainStatsDataProvider& trainStatsData, Engine::Di::Container& container) {
    _updateService = &updateService;
    _trainStats = &trainStats;
    _skinService = &skinService;
    _gameModeSwitcher = &gameModeSwitcher;
    _trainStatsModifierSystem = &modifierSystem;
    _boosterManager = &boosterManager;
    _trainStatsData = &trainStatsData;
    // These four are optional: TryResolve may leave them null, and their users fall back or skip
    // the work. The container itself is kept because Init looks up more services through it, such
    // as the map, the navigator and the HUD.
    _deliveryModeProvider = container.TryResolve<GameMode::IDeliveryModeProvider>();
    _autoModeVariantProvider = container.TryResolve<GameMode::IAutoModeVariantProvider>();
    _seatRegistry = container.TryResolve<TrainSeatRegistry>();
    _itemGenerator = container.TryResolve<Services::Items::ItemGenerator>();
    _container = &container;

    _subscriptions += gameModeSwitcher.OnModeChanged.Subscribe([this](GameMode::GameMode mode) {
        if (_head) _head->SetActiveAutopilotSpeedVfx(mode == GameMode::GameMode::Idle);
    });
    _subscriptions += boosterManager.OnAddBooster.Subscribe([this](Data::BoosterType type, int32_t) {
        if (type == Data::BoosterType::SpeedMultiplier && _head) _head->SetActiveSpeedVfx(true);
    });
    _subscriptions += boosterManager.OnRemoveBooster.Subscribe([this](Data::BoosterType type) {
        if (type == Data::BoosterType::SpeedMultiplier && _head) _head->SetActiveSpeedVfx(false);
    });
    _subscriptions += modifierSystem.ModifiersChanged.Subscribe([this] { CheckForAdditionalCapacity(); });
    if (auto* tapFever = container.TryResolve<GameMode::TapFever::TapFeverController>())
        _subscriptions += tapFever->DrainingChanged.Subscribe([this](bool draining) {
            if (_head) _head->SetActiveTapFeverVfx(draining);
        });
}

void TrainController::Init(const Data::Configs::TrainConfig& config, const IRailPaths& rails) {
    _config = config;
    // Only the address is kept, so the rails must outlive the train's use of them.
    _pathManager = &rails;
    // Without a head nothing below is wired and the train is not registered for updates.
    if (!_head) return;
    // Subscribed ahead of the head's own Init, so a front wagon announced during that call is
    // already heard.
    _subscriptions += _head->OnChangeFrontWagon.Subscribe([this](BaseWagonController* wagon) { ChangeFrontWagon(wagon); });
    _head->Init(_skinService ? _skinService->Equipped() : TrainId::L1, config.Engine, this, _trainStats);
    _subscriptions += _head->ChangeSpeedValueEvent.Subscribe(
        [this](float progress, int32_t speed) { ChangeSpeedValueEvent(progress, speed); });
    if (_view) _view->Init(config.View, *this);
    // _registered guards against a second registration and tells OnDestroy whether there is one to
    // take back.
    if (_updateService && !_registered) {
        _updateService->AddUpdate(*this);
        _registered = true;
    }
    if (_trainStatsData)
        _subscriptions += _trainStatsData->UpgradeTrainStatsEvent.Subscribe(
            [this](Data::UpgradeStatsType type) { PumpWagons(type); });
    if (!_interactor) _interactor = GetComponent<TrainWorldInteractor>();
    // Must run before the DirectionToggled subscriptions below: it fills in _map, and without a
    // map the junction swap is not subscribed at all.
    InitJunctionChoice();
    if (_interactor && _container)
        if (auto* panel = _container->TryResolve<UpgradeSystem::IUpgradePanel>()) {
            // The upgrade panel gives way while a path is being chosen and comes back when the
            // choice is completed.
            _subscriptions += _interactor->TrainStartSelectPathEvent.Subscribe([panel] { panel->TryHide(); });
            _subscriptions += _interactor->TrainSelectPathCompletedEvent.Subscribe(
                [panel](Stations::StationController*) { panel->TryShow(); });
        }
    // The junctions swap their two choices before the train shows its new direction.
    if (_map) _subscriptions += _head->DirectionToggled.Subscribe([this](bool) { if (_map) _map->SwapJunctions(); });
    _subscriptions += _head->DirectionToggled.Subscribe([this](bool reversed) { ReverseToggled(reversed); });
    if (_container)
        if (auto* screen = _container->TryResolve<ITrainHud>()) _directionControl = screen->DirectionSwitch();
    if (_directionControl) {
        // A tap does not change the switch directly. It turns the head, whose DirectionToggled
        // event leads to ReverseToggled, and that updates the switch; a turn from another source
        // therefore shows on it too.
        _subscriptions += _directionControl->ToggleEvent().Subscribe([this] {
            if (_head) _head->ToggleDirection();
        });
        _directionControl->ToggleDirection(_head->Reverse());
    }
    _head->UpdateFrontWagon();
    // Starts the distance count from where the train stands now, so its placement on the rails is
    // not counted as driving.
    _lastPosition = _head->transform().Position();
    if (_container)
        if (auto* worker = _container->TryResolve<AddictiveTrainCapacityWorker>()) worker->Init(*this);
    RebuildAllSeats();
    // The report may ask after the train is gone, so its callbacks hold a handle instead of a bare
    // this: a dead train reports 0 metres and an empty list of lines.
    Engine::Handle<TrainController> self(this);
    Engine::RunReport::Add("train_distance_m", [self]() -> Engine::Json::Value {
        // Rounds to one decimal: 123.456 becomes 1234.56, then 1235, then 123.5.
        return self ? std::round(self->_distance * 10.0) / 10.0 : 0.0;
    });
    // Records the line the train starts on without waiting for the first tick.
    NoteLine();
    Engine::RunReport::Add("lines_driven", [self]() -> Engine::Json::Value {
        Engine::Json::Value lines = Engine::Json::Value::array();
        if (self)
            for (auto type : self->_linesDriven) lines.push_back(std::string(Engine::EnumName(type)));
        return lines;
    });
}

// Collects what the junction choice needs and hands it over in one Parts value; map, navigator and
// panel may each be missing. Called from Init once _head is known to exist, which the
// JunctionInteractor call below relies on.
void TrainController::InitJunctionChoice() {
    if (!_interactor) return;
    if (_container) _map = _container->TryResolve<World::MapController>();
    _junctionChoice = GetComponent<TrainJunctionChoice>();
    if (!_junctionChoice) _junctionChoice = &gameObject().AddComponent<TrainJunctionChoice>();
    TrainJunctionChoice::Parts parts;
    parts.Train = this;
    parts.Interactor = _interactor;
    parts.Paths = _map ? &_map->GetPathManager() : nullptr;
    parts.Ledger = _trainStats;
    if (_container) _navigator = _container->TryResolve<TrainNavigator>();
    if (_navigator && _map) _navigator->Init(_map->GetPathManager(), *_interactor, _config ? _config->Navigation : Data::Configs::TrainConfig::NavigationConfig{});
    parts.Navigator = _navigator;
    if (_container)
        if (auto* screen = _container->TryResolve<ITrainHud>()) parts.Panel = screen->JunctionPanel();
    if (parts.Panel && _gameModeSwitcher) parts.Panel->Construct(*_gameModeSwitcher);
    _junctionChoice->Init(parts);
    // Idle mode may have been switched on before this component was set up, so the current mode is
    // passed on here.
    _junctionChoice->SetAutoSelectPath(_isIdleMode);
    _interactor->SetJunctionChoice(_junctionChoice);
    if (parts.Paths) parts.Paths->BindPathSelectionEvents(_interactor->TrainStartSelectPathEvent, _interactor->TrainSelectPathCompletedEvent);
    if (auto* junctionInteractor = _head->JunctionInteractor()) junctionInteractor->SetInteractor(_interactor);
    // Once the train is clear of a station, a share of the riders is bound for a new station ahead.
    if (parts.Paths && _trainStats)
        _subscriptions += _interactor->TrainLeftStationEvent.Subscribe([this](Stations::StationController*) {
            if (!_map || !_trainStats) return;
            Stations::StationController* next = nullptr;
            // The navigator reports whether the next station changed. Without one, the map is
            // searched from the train's present place, and finding any station counts as a change.
            // The ledger is touched only when there is a station to send riders to.
            const bool changed = _navigator ? _navigator->TryChangeNextStation(next)
                                            : (next = _map->GetPathManager().FindNextStation(RailPlace())) != nullptr;
            if (changed && next) _trainStats->TryRecalculatePassengerDestinationForNextStation(next);
        });
}

// Direction and back point come from the head, spline and percent from the front wagon's tracer.
// Where a part is missing, the matching fields keep their defaults, so callers can get a place
// without a spline.
World::TrainRailPlace TrainController::RailPlace() const {
    World::TrainRailPlace place;
    if (!_head) return place;
    place.Forward = _head->FrontForward();
    place.BackPoint = _head->BackPoint();
    if (auto* front = _head->FrontWagon(); front && front->MyWagon() && front->MyWagon()->Tracer()) {
        place.Spline = front->MyWagon()->Tracer()->Spline();
        place.Percent = front->MyWagon()->Tracer()->GetPercent();
    }
    return place;
}

void TrainController::NoteLine() {
    const Engine::SplineFollower* follower = _head ? _head->Follower() : nullptr;
    // Runs every tick, so an unchanged spline ends it here and the index lookup happens only when
    // the train moves onto another piece.
    if (!follower || !_pathManager || follower->Spline() == _lineSpline) return;
    _lineSpline = follower->Spline();
    const int32_t branch = _pathManager->GetSplineIndex(_lineSpline).first;
    // A spline outside the location gives -1 and is not recorded. _lineSpline is already set by
    // then, so the lookup is not repeated until the spline changes again.
    if (branch < 0) return;
    auto type = static_cast<Data::BranchType>(branch);
    if (_map) {
        const auto& branches = _map->GetPathManager().Branches();
        // The map's own branch record decides the type; the branch index read as a type is only
        // the fallback when there is no map or the index lies beyond its branches.
        if (static_cast<size_t>(branch) < branches.size()) type = branches[static_cast<size_t>(branch)].Type;
    }
    // Each type is listed once, in the order it was first driven: lines A, B, A give A, B.
    if (std::find(_linesDriven.begin(), _linesDriven.end(), type) == _linesDriven.end()) _linesDriven.push_back(type);
}

void TrainController::OnDestroy() {
    // Handlers capture this, so they are dropped first. The centred-at-station subscription is
    // cleared separately because SetIdleMode replaces it on its own, outside _subscriptions.
    _subscriptions.Clear();
    _centeredSubscription = {};
    CancelIdleStationWait();
    if (_updateService && _registered) _updateService->RemoveUpdate(*this);
    _registered = false;
}

// ---- Reads ----

Engine::Transform* TrainController::FollowPoint() const { return _view ? _view->FollowPoint : nullptr; }
Engine::Transform* TrainController::LookPoint() const { return _view ? _view->LookPoint : nullptr; }

float TrainController::CurrentSizeProgress() const {
    const int32_t max = _config ? _config->MaxWagonCount : Data::Configs::TrainConfig{}.MaxWagonCount;
    // Not clamped: with a maximum of 12, 3 wagons give 0.25 and 15 give 1.25. A maximum of zero or
    // less gives 0 instead of dividing by it.
    return max > 0 ? static_cast<float>(AllTypeWagonCount()) / static_cast<float>(max) : 0.0f;
}

std::vector<BaseWagonController*> TrainController::PassengerWagons() const {
    return _head ? _head->PassengerWagons() : std::vector<BaseWagonController*>{};
}
void TrainController::AppendPassengerWagons(std::vector<BaseWagonController*>& out) const {
    if (_head) _head->AppendPassengerWagons(out);
}
int32_t TrainController::PassengerWagonCount() const { return static_cast<int32_t>(PassengerWagons().size()); }
int32_t TrainController::AllTypeWagonCount() const { return _head ? _head->AllWagonCount() : 0; }
bool TrainController::IsMoving() const { return _head && _head->IsMoving(); }
float TrainController::CurrentSpeed() const { return _head ? _head->CurrentWorldSpeed() : 0.0f; }

Data::AutoModeVariant TrainController::AutoModeVariant() const {
    return _autoModeVariantProvider ? _autoModeVariantProvider->AutoModeVariant() : Data::AutoModeVariant::A;
}

int32_t TrainController::WagonsForStopLineCount() const {
    const int32_t passenger = PassengerWagonCount();
    // In reverse each wagon that is not a passenger wagon counts twice: with 5 wagons of which 4
    // carry passengers, 2 * 5 - 4 = 6, against 4 when driving forward.
    return _head && _head->Reverse() ? 2 * AllTypeWagonCount() - passenger : passenger;
}

glm::vec3 TrainController::TrainCenterPosition() const {
    const auto wagons = PassengerWagons();
    if (wagons.empty()) return _head ? _head->transform().Position() : transform().Position();
    glm::vec3 sum{0.0f};
    for (auto* wagon : wagons) sum += wagon->transform().Position();
    // The mean of the passenger wagons' positions: wagons at x = 0, 4 and 8 give 4. On a curve
    // this point can lie beside the rails, so the stop logic projects distances onto the front's
    // direction.
    return sum / static_cast<float>(wagons.size());
}

// ---- Move and stop ----

void TrainController::Move() {
    // Has to be called again each frame by the idle code; a call while either flag forbids moving
    // is dropped, not remembered.
    if (_isCanMove && !_movementLocked && _head) _head->AddAccelerate();
}

void TrainController::ResetMove() {
    if (_head) _head->ResetAccelerate();
}

void TrainController::SetActiveMoving(bool active) {
    _isCanMove = active;
    if (!active) ResetMove();
}

void TrainController::SetMovementLocked(bool locked) {
    // Kept apart from _isCanMove, which idle mode and AutoMove set back to true by themselves. A
    // lock therefore outlasts them and ends only when this is called with false.
    _movementLocked = locked;
    if (locked) ResetMove();
}

void TrainController::FastStopAndDisableMove() {
    // Nothing here gives movement back: a later SetActiveMoving(true), the end of an AutoMove or
    // idle mode has to do it.
    _isCanMove = false;
    if (_head) _head->FastStop();
}

void TrainController::AutoMove(float seconds) {
    // Shuts out Move for the duration, which is why the throttle is applied on the head directly:
    // Move would refuse it. AutoMoveAsync lets go and reopens Move when the time is up.
    _isCanMove = false;
    if (_head) _head->AddAccelerate();
    AutoMoveAsync(Engine::Handle<TrainController>(this), seconds, Engine::Async::LifetimeToken(*this)).Forget();
}

Engine::Task<void> TrainController::AutoMoveAsync(Engine::Handle<TrainController> self, float seconds,
                                                 Engine::CancellationToken token) {
    try {
        co_await Engine::Async::Delay(seconds, token);
    } catch (const Engine::OperationCanceled&) {
        // Cancelled through the train's lifetime token, so there is no state left worth restoring.
        co_return;
    }
    // The train may have gone during the delay; the handle is checked before anything is touched.
    if (!self) co_return;
    if (self->_head) self->_head->ResetAccelerate();
    self->_isCanMove = true;
}

void TrainController::SetIdleMode(bool enabled) {
    // Repeating the current mode does nothing, so a running stop is not disturbed and the seats
    // are not rebuilt needlessly.
    if (enabled == _isIdleMode) return;
    _isIdleMode = enabled;
    if (!_interactor) _interactor = GetComponent<TrainWorldInteractor>();
    if (_interactor) _interactor->SetAutoSelectPath(enabled);
    if (enabled) {
        if (_interactor)
            _centeredSubscription = _interactor->TrainCenteredAtStationEvent.Subscribe(
                [this](Stations::StationController* station) { OnIdleTrainCentered(station); });
        _isCanMove = true;
        RebuildAllSeats();
        return;
    }
    // Leaving idle mode clears all its state: the subscription, a stop in progress, both target
    // points, the braking latches, the pause and any special stop offset. The next idle run then
    // starts clean, and ResetMove releases the throttle that the idle tick was holding.
    _centeredSubscription = {};
    CancelIdleStationWait();
    _idleCenterStopPoint.reset();
    _idleTrafficHoldPoint.reset();
    _idleBraking = false;
    _idleTrafficBraking = false;
    _idleTrafficStopOffset = _idleCrossingStopOffset;
    _idlePaused = false;
    ResetMove();
}

void TrainController::SetIdlePaused(bool paused) {
    if (paused == _idlePaused) return;
    _idlePaused = paused;
    // Releases the throttle only. OnUpdate stops steering while paused, and a station stop already
    // under way does its own braking and then stays until the pause ends.
    if (paused) ResetMove();
}

namespace {
bool SamePoint(const std::optional<glm::vec3>& a, const std::optional<glm::vec3>& b) {
    if (!a && !b) return true;
    if (a && b) {
        const glm::vec3 d = *a - *b;
        // Compares squared lengths, so points closer than about 0.00001 count as the same:
        // 0.000005 apart gives 2.5e-11 and matches, 0.00002 apart gives 4e-10 and does not. Two
        // empty points match; an empty and a set one do not.
        return glm::dot(d, d) < 9.99999944e-11f;
    }
    return false;
}
}  // namespace

void TrainController::SetIdleCenterStop(std::optional<glm::vec3> point) {
    // A caller may send the same point every frame. Returning here keeps the _idleBraking latch,
    // so the stop is not ordered again; only a new point clears it.
    if (SamePoint(_idleCenterStopPoint, point)) return;
    _idleCenterStopPoint = point;
    _idleBraking = false;
}

void TrainController::SetIdleTrafficHold(std::optional<glm::vec3> point, float stopOffset) {
    // A negative offset selects the default crossing offset. It is stored before the comparison,
    // so a new offset takes effect even when the point has not moved.
    _idleTrafficStopOffset = stopOffset < 0.0f ? _idleCrossingStopOffset : stopOffset;
    if (SamePoint(_idleTrafficHoldPoint, point)) return;
    _idleTrafficHoldPoint = point;
    _idleTrafficBraking = false;
}

// ---- Tick ----

void TrainController::OnUpdate() {
    if (!_head) return;
    const glm::vec3 position = _head->transform().Position();
    // Measured before the head moves, so this adds the straight-line step made since the last
    // tick, including the previous head update.
    _distance += glm::length(position - _lastPosition);
    _lastPosition = position;
    // The head goes first: the junction interactor, the line record and the seats below all follow
    // from where it ends up.
    _head->OnUpdate();
    _head->PlaceJunctionInteractor();
    NoteLine();
    // The seats show who rides: kept in step with the ledger wherever the train is.
    if (!_interactor) _interactor = GetComponent<TrainWorldInteractor>();
    if (_seatRegistry && _interactor && _interactor->IsInitialized()) {
        _seatRegistry->Sync(_interactor);
        _seatRegistry->ApplySeatViews();
    }
    // A station stop in progress drives the train itself, so steering here as well would work
    // against its braking.
    if (!_isIdleMode || _idleStationCts || _idlePaused) return;
    // A traffic hold outranks a centre stop, and with neither set the train simply drives on.
    if (_idleTrafficHoldPoint)
        RunTrafficHold(*_idleTrafficHoldPoint);
    else if (!_idleCenterStopPoint)
        Move();
    else
        RunCenterStop(*_idleCenterStopPoint);
}

void TrainController::RunTrafficHold(const glm::vec3& point) {
    // Signed distance from the train's nose to the hold point along its heading. With an offset of
    // 2, a point 5 ahead keeps it moving and one 1.5 ahead stops it; a point already passed is
    // negative and stops it too.
    const float d = glm::dot(point - _head->FrontPoint(), _head->FrontForward());
    if (d > _idleTrafficStopOffset) {
        _idleTrafficBraking = false;
        Move();
    } else if (!_idleTrafficBraking) {
        _head->FastStop();
        // A latch, so the stop is ordered once per approach and not on every tick.
        _idleTrafficBraking = true;
    }
}

void TrainController::RunCenterStop(const glm::vec3& point) {
    const glm::vec3 toPoint = point - TrainCenterPosition();
    // The full distance is used here, sideways part included, so a point across a loop of track
    // that merely lines up with the heading does not brake the train.
    if (glm::length(toPoint) > _idleCenterApproachDistance) {
        _idleBraking = false;
        Move();
        return;
    }
    const float d = glm::dot(toPoint, _head->FrontForward());
    // Brakes only inside a window around the point. With a threshold of 0.5 and an arrived
    // distance of 1, d = 0.3 or -0.6 stops the train, d = 2 is still short, and d = -1.4 is too
    // far past, so it drives on.
    if (d > _idleCenterStopThreshold || d < -_idleCenterArrivedDistance) {
        _idleBraking = false;
        Move();
    } else if (!_idleBraking) {
        _head->FastStop();
        _idleBraking = true;
    }
}

// ---- Automatic station stop ----

void TrainController::CancelIdleStationWait() {
    if (!_idleStationCts) return;
    // Moved out before cancelling: if Cancel resumes the waiting coroutine at once, a nested call
    // finds the member empty and returns, while the source stays alive until this method ends.
    auto cts = std::move(_idleStationCts);
    cts->Cancel();
}

bool TrainController::IsAutopilotCenterStopAt(const Stations::StationController& station) const {
    if (!_idleCenterStopPoint) return false;
    const auto squared = [](glm::vec3 d) { return glm::dot(d, d); };
    // Takes the nearer of station and platform, in squared distances: with an approach distance of
    // 10, a stop point 12 from the station but 6 from the platform passes, as 36 <= 100. Without a
    // stop point the answer is false.
    float best = squared(*_idleCenterStopPoint - station.transform().Position());
    if (auto* platform = station.UnitPlatform())
        best = std::min(best, squared(*_idleCenterStopPoint - platform->transform().Position()));
    return best <= _idleCenterApproachDistance * _idleCenterApproachDistance;
}

bool TrainController::IsStationServiceComplete(const Stations::StationController& station) const {
    // A boarding lock ends the service whatever the counts say. Otherwise InCount must reach zero,
    // and a remaining OutCount holds the train only while it has room: 0 in and 5 out is complete
    // for a full train but not for one with seats left.
    if (station.IsBoardingLocked()) return true;
    if (station.InCount() != 0) return false;
    return station.OutCount() == 0 || (_interactor && _interactor->IsTrainFull());
}

void TrainController::OnIdleTrainCentered(Stations::StationController* station) {
    // One stop at a time: further centred events are ignored until the current stop has cleared
    // _idleStationCts.
    if (!station || !_isIdleMode || _idleStationCts) return;
    const bool suction = _deliveryModeProvider &&
                         _deliveryModeProvider->ActiveDeliveryType() == GameMode::DeliveryType::Suction;
    // Under suction delivery the event alone is not enough; the train stops only at the station
    // that the current centre stop belongs to.
    if (suction && !IsAutopilotCenterStopAt(*station)) return;
    // Created before the coroutine starts, since its presence is what makes OnUpdate stand aside.
    _idleStationCts = std::make_unique<Engine::CancellationTokenSource>();
    _isCanMove = true;
    ProcessStationStopAsync(Engine::Handle<TrainController>(this), Engine::Handle<Stations::StationController>(station),
                            _idleStationCts->Token())
        .Forget();
}

// The waits poll once per frame rather than hand a predicate over: a capturing lambda in an
// awaited expression is destroyed twice by the compiler we build with.
Engine::Task<void> TrainController::ProcessStationStopAsync(Engine::Handle<TrainController> self,
                                                            Engine::Handle<Stations::StationController> station,
                                                            Engine::CancellationToken token) {
    try {
        co_await BrakeToStationCenterAsync(self, station, token);
        // Waits until service is complete and idle mode is not paused, so a pause keeps the train
        // here even after the last passenger. It also ends if the station no longer reports a
        // train.
        while (self && station && station->IsTrainExists() &&
               !(self->IsStationServiceComplete(*station.Get()) && !self->_idlePaused))
            co_await Engine::Async::NextFrame(token);
    } catch (const Engine::OperationCanceled&) {
        // Idle mode was left or the train went: the stop ends where it stood.
        co_return;
    }
    // A cancelled stop must not reach the lines below: _idleStationCts may by then belong to a
    // newer stop, which would be cancelled in its place.
    if (!self || token.IsCancellationRequested()) co_return;
    self->_isCanMove = true;
    // Clearing the source hands the driving back to OnUpdate and lets the next centred event start
    // a stop.
    self->CancelIdleStationWait();
}

Engine::Task<void> TrainController::BrakeToStationCenterAsync(Engine::Handle<TrainController> self,
                                                              Engine::Handle<Stations::StationController> station,
                                                              Engine::CancellationToken token) {
    bool pauseSeen = false;
    while (self && station && !token.IsCancellationRequested()) {
        HeadWagonController& head = *self->_head;
        // Brakes once per pause and then idles frame by frame. pauseSeen is cleared on resuming,
        // so a second pause brakes again.
        if (self->_idlePaused) {
            if (!pauseSeen) {
                head.ResetAccelerate();
                head.FastStop();
                pauseSeen = true;
            }
            co_await Engine::Async::NextFrame(token);
            continue;
        }
        pauseSeen = false;
        auto* platform = station->UnitPlatform();
        const glm::vec3 centre = platform ? platform->transform().Position() : station->transform().Position();
        const float d = glm::dot(centre - self->TrainCenterPosition(), head.FrontForward());
        // Distance still to go along the heading: with an offset of 1, d = 3 drives on and d = 0.8
        // stops. A negative d stops as well, so a train past the centre halts instead of driving
        // away. The loop after this one waits until it stands still.
        if (d <= _idleStationStopOffset) {
            head.FastStop();
            break;
        }
        self->Move();
        co_await Engine::Async::NextFrame(token);
    }
    while (self && self->IsMoving()) co_await Engine::Async::NextFrame(token);
}

// ---- Wagons ----

void TrainController::AddWagon(WagonController& wagon, bool isAnimated) {
    if (!_head) return;
    // The wagon joins the head's list first, because both the count event and the seat rebuild
    // read that list.
    _head->AddPassengerWagonToTail(wagon, isAnimated);
    OnChangeWagonCountEvent();
    RebuildAllSeats();
    if (isAnimated) ShowSpawnWagonVfx(wagon);
}

void TrainController::AddSpecialWagon(SpecialWagonController& wagon, bool isAnimated) {
    if (!_head) return;
    _head->AddSpecialWagon(wagon, isAnimated);
    // A wagon that cannot interact with passengers leaves the seats as they are, so both the event
    // and the rebuild are skipped.
    if (wagon.IsCanInteractWithPassengers()) {
        OnChangeWagonCountEvent();
        RebuildAllSeats();
    }
    if (isAnimated) ShowSpawnWagonVfx(wagon);
}

void TrainController::ShowSpawnWagonVfx(BaseWagonController& wagon) {
    if (auto* audio = Audio::AudioManager::Instance) audio->PlayAddingTrainSound();
    if (!_itemGenerator) return;
    if (auto* dust = _itemGenerator->GetVFX(Data::VFXType::ConstructionSpawn, wagon.transform().Position(),
                                            glm::quat(1.0f, 0.0f, 0.0f, 0.0f)))
        dust->Play();
}

void TrainController::RemoveSpecialWagonsByType(Data::SpecialWagonType type) {
    if (!_head) return;
    _head->TryRemoveSpecialWagonsByType(type);
    OnChangeWagonCountEvent();
    RebuildAllSeats();
}

void TrainController::RebuildAllSeats() {
    // Before Init there is no config, so an early call, for example from SetIdleMode, changes
    // nothing; Init rebuilds the seats itself.
    if (!_config || !_head) return;
    const auto& layout = _config->Interactor.SeatLayout;
    std::vector<int32_t> capacities;
    if (_trainStatsData)
        for (auto& [index, seats] : _trainStatsData->Wagons()) capacities.push_back(seats);
    const int32_t fallback = capacities.empty() ? layout.Columns : capacities.back();
    const auto wagons = PassengerWagons();
    for (size_t i = 0; i < wagons.size(); ++i) {
        // Wagons beyond the stats list take its last capacity: a list of 4, 6 gives three wagons
        // 4, 6 and 6. An empty list gives the layout's column count. The skin bonus is worked out
        // from each wagon's base, so a base of 6 with a bonus of 2 gives 8 seats.
        const int32_t base = i < capacities.size() ? capacities[i] : fallback;
        const int32_t extra = _trainStatsModifierSystem ? _trainStatsModifierSystem->GetSkinCapacityAdditive(base) : 0;
        wagons[i]->RebuildSeats(base + extra, layout);
    }
}

void TrainController::PumpWagons(Data::UpgradeStatsType) {
    // The upgrade type is ignored: any train upgrade pumps the wagons and rebuilds the seats.
    if (_head) _head->PumpAllWagonView();
    RebuildAllSeats();
}

void TrainController::CheckForAdditionalCapacity() {
    if (_trainStatsModifierSystem && _trainStatsModifierSystem->HasCapacityBonusSkin()) RebuildAllSeats();
}

// ---- Rails ----

void TrainController::SetPath(Engine::SplineComputer* spline) {
    if (_head) _head->SetPath(spline);
}
void TrainController::SetPathProgress(float percent) {
    if (_head) _head->SetPathProgress(percent);
    // The jump to the new place is not driving, so the distance count restarts from there.
    if (_head) _lastPosition = _head->transform().Position();
}
void TrainController::SetPathDirection(Engine::SplineDirection direction) {
    if (_head) _head->SetDirection(direction);
}

TrainController::PathData TrainController::CurrentGetPathData() const {
    PathData data;
    const Engine::SplineFollower* follower = _head ? _head->Follower() : nullptr;
    if (!follower) return data;
    if (_pathManager) {
        const auto [branch, spline] = _pathManager->GetSplineIndex(follower->Spline());
        // An unknown spline comes back as (-1, -1) and is stored as branch 0, spline 0, so the
        // data holds no negative index.
        data.Branch = std::max(branch, 0);
        data.Spline = std::max(spline, 0);
    }
    data.Percent = static_cast<float>(follower->GetPercent());
    data.Direction = static_cast<int32_t>(follower->Direction());
    return data;
}

std::vector<glm::vec3> TrainController::GetOppositeSidePoints(const Stations::StationController& station) const {
    std::vector<glm::vec3> points;
    const auto* platform = station.UnitPlatform();
    // A station without a platform uses its own forward direction. Only slots whose boarding
    // direction does not oppose that direction are kept; one exactly at right angles gives 0 and
    // is included.
    const glm::vec3 platformForward = platform ? platform->Forward() : station.transform().Forward();
    for (auto* wagon : PassengerWagons())
        for (auto* slot : wagon->gameObject().GetComponentsInChildren<TrainBoardingSlot>())
            if (glm::dot(slot->BoardingPointDirection(), platformForward) >= 0.0f)
                points.push_back(slot->BoardingPoint().Position());
    return points;
}

// ---- Handlers ----

void TrainController::ChangeFrontWagon(BaseWagonController* wagon) {
    if (wagon && _view) _view->SetFrontWagon(wagon->transform());
    // Raised even for a null wagon, so listeners still get the current size and direction.
    ChangeSizeProgressEvent(CurrentSizeProgress(), _head ? _head->Reverse() : false);
}

void TrainController::ReverseToggled(bool reversed) {
    if (_directionControl) _directionControl->ToggleDirection(reversed);
    // An open junction panel was filled for the old direction, so it is closed instead of being
    // left to offer outdated choices.
    if (_junctionChoice)
        if (auto* panel = _junctionChoice->Panel()) panel->HideIfShowing();
    if (auto* audio = Audio::AudioManager::Instance) audio->PlayReverseToggleSound();
    Services::Analytics::GameAnalyticsService::Instance().OnReverseToggled(reversed);
}

}  // namespace Game::Runtime::Gameplay::Train
