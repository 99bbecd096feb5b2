/*
 * Builds up a location's world on Init and then reacts to level-ups, station purchases and trains
 * passing the gates. Construct has to supply the services first. Init prepares the path manager,
 * since the stations and branches set up after it are read from there, and then collects the other
 * scene parts for later calls. A level-up without delay opens lines at once; a delayed one takes a
 * ticket and plays its camera shows after those before it. LeaveByGate reports the move and hands
 * over to LeaveLocation, which tells the outside through an event.
 */
#include "world/map/MapController.h"

#include "platform/async/Awaitables.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "shared/localization/LocKeys.h"
#include "world/audio/AudioManager.h"
#include "world/stoplines/BaseStopLineController.h"
#include "world/plots/BuildingPlotController.h"
#include "shared/locations/LocationCycleUtility.h"
#include "world/exit/LocationExitManager.h"
#include "world/quests/QuestZone.h"
#include "world/crossings/RailwayCrossingController.h"
#include "stations/StationController.h"
#include "world/roads/TrafficManager.h"
#include "world/depot/TrainUpgradeStation.h"
#include "world/rail/JunctionSwitchPath.h"
#include "world/services/IMapAnalytics.h"
#include "world/services/IMapLocationData.h"
#include "world/services/IMapPresentation.h"

#include <cmath>
#include <memory>
#include <limits>

namespace Game::Runtime::Gameplay::World {

namespace {

constexpr float EffectsVolumeNormal = Audio::AudioManager::Volume::Normal;
constexpr float EffectsVolumeLower = Audio::AudioManager::Volume::Lower;

// Lets the next queued show run however this one ends; a show ended by the controller's own
// destruction has no one left to hand the turn to.
struct ShowTurn {
    // Lives in the controller, so the destructor touches it only once owner shows that the
    // controller still exists.
    uint32_t& serving;
    std::weak_ptr<void> owner;
    ~ShowTurn() {
        if (!owner.expired()) ++serving;
    }
};

}  // namespace

void MapController::Construct(IMapLocationData& locationData, IMapPresentation& presentation, IMapAnalytics& analytics,
                              Engine::Di::Container& scope) {
    _locationData = &locationData;
    _presentation = &presentation;
    _analytics = &analytics;
    _scope = &scope;
}

PathManager& MapController::GetPathManager() const {
    // Found or added on first use, so the const accessors can ask for it before Init as well.
    if (!_pathManager) _pathManager = &gameObject().GetOrAddComponent<PathManager>();
    return *_pathManager;
}

void MapController::InitPathManager() {
    GetPathManager().Init(_locationData ? _locationData->PreviousLocationsLevels() : 0);
}

void MapController::Init(bool newLocation) {
    if (!_locationData || !_presentation || !_analytics) {
        Engine::Log::Error("[MapController] Init before Construct; the world stays as it is");
        return;
    }
    // The task is let go and runs on its own, so OnPlayerLevelUpAsync has to put the shows in
    // order itself.
    _levelUpSubscription = _locationData->LevelUpEvent().Subscribe(
        [this](int32_t level, bool withDelay) { OnPlayerLevelUpAsync(level, withDelay).Forget(); });
    InitPathManager();
    // A new location starts with branch A's stations reported at level 0; those of a line opened
    // later are reported when OpenBranchAsync shows them.
    if (newLocation)
        for (auto* station : GetPathManager().GetStationsByBranch(Data::BranchType::A))
            _analytics->UpgradeStation(station->StationID(), 0);
    // Must run before InitLocationExitManager, because InitStations clears _worldSubscriptions and
    // the gates add theirs to the same set.
    InitStations();
    SetupRailwayBranches();

    _trafficManager = gameObject().GetComponentInChildren<World::TrafficManager>(false);
    if (_trafficManager) _trafficManager->Init(*this);

    _upgradeStations = gameObject().GetComponentsInChildren<Train::TrainUpgradeStation>(true);
    _presentation->BindUpgradeStation();
    _railwayCrossings = gameObject().GetComponentsInChildren<RailwayCrossingController>(true);
    InitLocationExitManager();

    const glm::vec4 stopLineColor = _locationData->StopLineColor();
    _stopLineControllers = gameObject().GetComponentsInChildren<BaseStopLineController>(true);
    const auto stopLineConfig = BaseStopLineController::LoadConfig(
        [](std::string_view path) { return Engine::Resources::LoadText(path); });
    for (auto* stopLine : _stopLineControllers) {
        stopLine->_config = stopLineConfig;
        stopLine->Init(stopLineColor);
    }

    _questZones = gameObject().GetComponentsInChildren<Quests::QuestZone>(true);
    _presentation->BindQuestWidget();
    _junctions = gameObject().GetComponentsInChildren<JunctionSwitchPath>(true);
}

void MapController::InitStations() {
    auto stations = GetAllStations();
    int32_t number = 1;
    int32_t completedBuildings = 0;
    // Dropping the old subscriptions keeps a second run from handling each purchase twice.
    _worldSubscriptions.Clear();
    for (auto* station : stations) {
        const auto id = station->StationID();
        // A station not known to the location data is registered with its default state before the
        // opened check below asks about it.
        if (!_locationData->IsStationExisted(id)) _locationData->TryRegisterStation(id, station->IsActiveByDefault);
        const auto branch = GetPathManager().GetBranchByStation(station).value_or(Data::BranchType::A);
        station->Init(branch, stations, *this, number);
        _worldSubscriptions += station->BuyStationEvent.Subscribe([this](Stations::StationController* s) { OnBuyStation(s); });
        if (station->HasBuildingPlot()) completedBuildings += station->CompletedBuildings();
        if (_locationData->IsStationOpened(id)) station->Activate();
        ++number;
    }
    _locationData->SetCompletedBuildings(completedBuildings);
    _presentation->BindStations(stations);
}

void MapController::SetupRailwayBranches() {
    ForceOpenBranch();
    _presentation->BindRailwayDeadEnds(gameObject().GetComponentsInChildren<RailwayDeadEnd>(true));
}

// Activates the open lines without a show; level-ups without delay take this path too.
void MapController::ForceOpenBranch() {
    auto& network = GetPathManager();
    for (auto& branch : network.Branches())
        if (_locationData->IsOpenBranch(branch.Type)) network.ActiveBranch(branch.Type);
}

void MapController::InitLocationExitManager() {
    // Where the gates lead comes from the location chain, so they lead to the right instance in
    // every cycle; their triggers watch the train.
    auto* presentation = _presentation;
    // Holds the presentation pointer itself rather than the controller, so the presentation has to
    // outlive the gates that call it.
    auto train = [presentation] { return presentation->TrainPosition(); };
    if (_exitManager) {
        _exitManager->NextLocationIndex = _locationData->NextLocationAbsoluteIndex();
        _exitManager->NextLocationName = _locationData->GateSignName(_exitManager->NextLocationIndex);
        _exitManager->TrainPoint = train;
        _worldSubscriptions += _exitManager->PlayerExitLocationEvent.Subscribe([this](int32_t i) { LeaveByGate(i); });
        // During Init the way on opens only at the top level; when that level is reached later,
        // OnPlayerLevelUpAsync opens it.
        if (_locationData->IsMaxLevel()) {
            if (_locationData->HasNextLocationToOpen()) _presentation->ShowLocationButtonBig();
            _exitManager->TryActivate();
        }
    }
    if (_enterManager) {
        _enterManager->NextLocationIndex = _locationData->PreviousLocationAbsoluteIndex();
        _enterManager->NextLocationName = _locationData->GateSignName(_enterManager->NextLocationIndex);
        _enterManager->TrainPoint = train;
        _worldSubscriptions += _enterManager->PlayerExitLocationEvent.Subscribe([this](int32_t i) { LeaveByGate(i); });
        // The first location has nothing to go back to: its way in stays barred.
        if (_enterManager->NextLocationIndex >= 0) _enterManager->TryActivate();
    }
}

void MapController::OnBuyStation(Stations::StationController* station) {
    if (!station) return;
    const auto branch = GetPathManager().GetBranchByStation(station);
    // A purchase on a line that is not open, or on no line, is left out of the location data, but
    // the event goes out either way.
    if (branch && _locationData->IsOpenBranch(*branch)) _locationData->TrySetNewOpenedStation(station->StationID());
    BuyNewStationEvent.Invoke(station->StationID());
}

std::vector<Stations::StationController*> MapController::GetAllStations() const {
    return GetPathManager().GetAllStations();
}

Stations::StationController* MapController::GetStationByID(Data::StationID id) const {
    for (auto& branch : GetPathManager().Branches())
        for (auto* station : branch.Stations())
            if (station->StationID() == id) return station;
    return nullptr;
}

bool MapController::TryGetStationByID(Data::StationID id, Stations::StationController*& station) const {
    station = GetStationByID(id);
    return station != nullptr;
}

// Results follow the map's station order, not that of ids, and an id given twice yields its
// station once. A null list gives an empty result.
std::vector<Stations::StationController*> MapController::GetActiveStationsByIDs(
    const std::vector<Data::StationID>* ids) const {
    std::vector<Stations::StationController*> out;
    if (!ids) return out;
    for (auto* station : GetAllStations()) {
        if (!station->IsActive()) continue;
        for (auto id : *ids)
            if (station->StationID() == id) {
                out.push_back(station);
                break;
            }
    }
    return out;
}

int32_t MapController::OpenedStationCount() const {
    int32_t count = 0;
    for (auto* station : GetAllStations())
        if (station->IsActive()) ++count;
    return count;
}

float MapController::OpenStationProgress() const {
    const auto all = GetAllStations().size();
    if (all == 0) return 0.0f;
    return static_cast<float>(OpenedStationCount()) / static_cast<float>(all);
}

int32_t MapController::CalculateAmountByMapProgress(int32_t min, int32_t max) const {
    const float v = OpenStationProgress() * static_cast<float>(max - min);
    // Rounds a half to the even number in the default rounding mode: with 3 of 12 stations open,
    // 10 to 20 gives 2.5, rounded to 2, so the result is 12.
    return min + static_cast<int32_t>(std::nearbyint(v));
}

void MapController::SetActiveOverviewMode(bool active) {
    for (auto* station : GetAllStations()) station->TryShowOrHideWidgetButtons(active);
}

// Returns a point inside the first active zone that holds it, otherwise the closest point of the
// nearest active zone. With no active line the position comes back unchanged.
glm::vec3 MapController::ClampInsideActiveBranchesBounds(const glm::vec3& position) const {
    float best = std::numeric_limits<float>::max();
    glm::vec3 result = position;
    for (auto& branch : GetPathManager().Branches()) {
        if (!branch.IsActive) continue;
        const auto& zone = branch.ZoneRect;
        // The zone's own height replaces the caller's, so the caller's height has no part in the
        // test, and a point found inside is returned at the zone's height.
        const glm::vec3 q(position.x, zone.Bounds.Center.y, position.z);
        if (zone.Contains(q)) return q;
        const glm::vec3 c = zone.ClosestPoint(q);
        const glm::vec3 d = c - q;
        const float distance = glm::dot(d, d);
        if (distance < best) {
            best = distance;
            result = c;
        }
    }
    return result;
}

void MapController::SwapJunctions(bool) {
    for (auto* junction : _junctions) junction->SwapConnections();
}

void MapController::StopAllProcess() {
    for (auto* station : GetAllStations()) station->StopAllProcess();
}

void MapController::ShowFirstUpgradeStation(bool animated) {
    if (_upgradeStations.empty()) {
        Engine::Log::Warning("[MapController] The location has no depot to show");
        return;
    }
    _upgradeStations.front()->Show(animated);
}

void MapController::HideFirstUpgradeStation() {
    if (_upgradeStations.empty()) {
        Engine::Log::Warning("[MapController] The location has no depot to hide");
        return;
    }
    _upgradeStations.front()->Hide();
}

std::vector<RailwayDeadEnd*> MapController::GetExitRailwayDeadEnds() const {
    std::vector<RailwayDeadEnd*> out;
    if (!_exitManager) return out;
    for (auto* decoration : _exitManager->GetNotActiveDecorations())
        if (decoration)
            if (auto* deadEnd = decoration->GetComponent<RailwayDeadEnd>()) out.push_back(deadEnd);
    return out;
}

float MapController::GetBlendTime(const glm::vec3& from, const glm::vec3& to) const {
    const float speed = _presentation ? _presentation->CameraMaxMoveSpeed() : 0.0f;
    if (speed <= 0.0f) return 0.0f;
    // Height is ignored. A move of 30 by 40 on the ground is 50 long and takes 2 at a speed of 25;
    // a speed of zero or less has already returned 0 instead of dividing.
    return glm::length(glm::vec2(to.x - from.x, to.z - from.z)) / speed;
}

// Leaves the tutorial screen up alone until HideMessageOnScreen clears the text and brings the
// gameplay screen back, so the two calls belong together.
void MapController::ShowMessageOnScreen(const std::string& text) {
    _presentation->ShowTutorialScreenAlone();
    _presentation->SetScreenMessage({}, MessageBottomOffset);
    _presentation->SetScreenMessage(text, MessageBottomOffset);
}

void MapController::HideMessageOnScreen() {
    _presentation->SetScreenMessage({}, MessageBottomOffset);
    _presentation->ShowGameplayScreen();
}

Engine::Task<void> MapController::OnPlayerLevelUpAsync(int32_t level, bool withDelay) {
    if (!_locationData) co_return;
    if (!withDelay) {
        ForceOpenBranch();
        if (_locationData->IsMaxLevel() && _exitManager) _exitManager->TryActivate();
        co_return;
    }
    // A second level-up while a show runs waits for it, so input and timers come back only
    // after the last show.
    const uint32_t ticket = _nextShowTicket++;
    // Alive until the coroutine ends, so the number also moves on when a show ends by an
    // exception.
    ShowTurn turn{_servingShowTicket, LifeToken()};
    if (_servingShowTicket != ticket) {
        const uint32_t* serving = &_servingShowTicket;
        // The condition reads a member of the controller, which is why the wait is bound to its
        // lifetime.
        co_await Engine::Async::WaitUntil([serving, ticket] { return *serving == ticket; },
                                          Engine::Async::LifetimeToken(*this));
    }
    co_await RunDelayedLevelUp(level);
}

Engine::Task<void> MapController::RunDelayedLevelUp(int32_t level) {
    co_await TryOpenNextBranchAsync(level);
    // The exit's show waits for the line's show and reward to finish, so both fit under one
    // ticket.
    if (_locationData->IsMaxLevel() && _exitManager) co_await OpenNextLocationExit();
}

Engine::Task<void> MapController::TryOpenNextBranchAsync(int32_t level) {
    auto& branches = GetPathManager().Branches();
    // Levels outside 1 to the number of lines end quietly. Inside, the type's value plus 1 is the
    // level: level 2 opens the line whose type has the value 1.
    if (level <= 0 || static_cast<int32_t>(branches.size()) < level) co_return;
    RailwayBranch* target = nullptr;
    for (auto& branch : branches)
        if (static_cast<int32_t>(branch.Type) + 1 == level) {
            // Stays in use across the awaits below, so the branch list must not be rebuilt during
            // a show.
            target = &branch;
            break;
        }
    if (!target) {
        Engine::Log::Warning("[MapController] No line opens at level {}", level);
        co_return;
    }
    // A line already open gets neither show nor reward.
    if (target->IsActive) co_return;
    co_await OpenBranchAsync(*target);
    co_await _presentation->LevelUpReward(target->Type, GetPathManager());
}

Engine::Task<void> MapController::OpenBranchAsync(RailwayBranch& target) {
    auto token = Engine::Async::LifetimeToken(*this);
    auto& network = GetPathManager();
    // This wait comes before input is switched off, so the player can still close what is open.
    co_await _presentation->WaitForAllWindowsToClose();
    _isShowLocationRunning = true;
    network.OnActivateBranch.Invoke();
    _presentation->SetInputEnabled(false);
    co_await Engine::Async::Delay(0.5f, token);

    _presentation->ShowTutorialScreenAlone();
    _presentation->ShowLevelPanel(_locationData->DisplayedLocationLevel());
    _presentation->SetEffectsVolume(EffectsVolumeLower);
    _presentation->PlayOpenLevelSound();
    _presentation->SetPlayerTimersPaused(true);
    co_await Engine::Async::Delay(1.0f, token);

    ShowMessageOnScreen(LocKeys::NewLineOpened());
    const auto stations = network.GetStationsByBranch(target.Type);
    auto* deadEndPoint = network.GetFirstBranchDeadEndPoint(target.Type);
    // Without a dead end on the line, the show starts from the controller's own position.
    const glm::vec3 start = deadEndPoint ? deadEndPoint->Position() : transform().Position();
    const glm::vec3 train = _presentation->TrainPosition();
    // The first move's time comes from the distance between the train and the line's start.
    co_await _presentation->ShowLocationPointAsync(start, ShowZoomProgress, GetBlendTime(start, train), ShowWaitTime, token);
    // The line opens once its start has been shown, and the stations are visited only after the
    // opening has finished.
    co_await network.ActiveBranchAsync(target.Type, token);

    glm::vec3 previous = start;
    for (auto* station : stations) {
        const glm::vec3 point = station->transform().Position();
        co_await _presentation->ShowLocationPointAsync(point, ShowZoomProgress, GetBlendTime(previous, point),
                                                       ShowWaitTime, token);
        _analytics->UpgradeStation(station->StationID(), 0);
        previous = point;
    }

    // From here on the steps undo what the show switched: screens, camera, volume, timers and
    // input. An early return added above would leave the player without input and with timers
    // paused.
    HideMessageOnScreen();
    _presentation->HideLevelPanel();
    _presentation->ActiveFollowCamera();
    _presentation->SetEffectsVolume(EffectsVolumeNormal);
    _presentation->SetPlayerTimersPaused(false);
    _analytics->OnNextRailwayLineOpened(target.Type);
    _presentation->SetInputEnabled(true);
    _isShowLocationRunning = false;
}

Engine::Task<void> MapController::OpenNextLocationExit() {
    co_await ShowOpenLocationExit();
    co_await _presentation->LevelUpReward(Data::BranchType::Exit, GetPathManager());
}

// Follows the order of OpenBranchAsync but leaves effects volume and player timers alone, so there
// is nothing of these to restore at the end.
Engine::Task<void> MapController::ShowOpenLocationExit() {
    if (!_exitManager) co_return;
    auto token = Engine::Async::LifetimeToken(*this);
    co_await _presentation->WaitForAllWindowsToClose();
    _isShowLocationRunning = true;
    GetPathManager().OnActivateBranch.Invoke();
    _presentation->SetInputEnabled(false);
    co_await Engine::Async::Delay(0.5f, token);

    _presentation->ShowTutorialScreenAlone();
    _presentation->ShowLevelPanel(_locationData->DisplayedLocationLevel());
    co_await Engine::Async::Delay(1.0f, token);

    ShowMessageOnScreen(LocKeys::NewLocationUnlocked());
    const glm::vec3 exitPoint = _exitManager->transform().Position();
    co_await _presentation->ShowLocationPointAsync(exitPoint, ShowZoomProgress,
                                                   GetBlendTime(exitPoint, _presentation->TrainPosition()),
                                                   ShowWaitTime, token);
    // The gate opens after the camera has shown its place, and the closing steps wait for it.
    co_await _exitManager->TryActivateAsync();

    HideMessageOnScreen();
    _presentation->HideLevelPanel();
    _presentation->ActiveFollowCamera();
    _presentation->SetInputEnabled(true);
    if (_locationData->HasNextLocationToOpen()) _presentation->ShowLocationButtonBig();
    _analytics->OnLocationExitOpened();
    _isShowLocationRunning = false;
}

void MapController::LeaveByGate(int32_t index) {
    // A gate crossed again after a move was asked for neither reports nor asks a second time.
    if (_isLeavingLocation) return;
    // The exit names the location it leads to, whatever cycle of it comes next.
    const std::string next = _locationData->LocationKeyByAbsolute(index);
    Data::LocationID id{};
    int32_t cycle = 0;
    // A key that parses is reported by location name without its cycle; otherwise the raw key is
    // sent.
    const std::string to = LocationCycleUtility::TryParse(next, id, cycle) ? Engine::EnumName(id) : next;
    _analytics->LocationSwitched(_locationData->CurrentLocationKey(), to, "world");
    LeaveLocation(index);
}

void MapController::LeaveLocation(int32_t index) {
    // The exit and the map's travel button can both ask while the scene fades out; the callers
    // report a move only while none was asked, and the start sequence runs the first one.
    _isLeavingLocation = true;
    const int32_t m = _locationData->MapsCount();
    int32_t i = index;
    // Wraps the index in both directions: with 5 maps, 7 becomes 2 and -1 becomes 4. The wrapped
    // value serves the status report only; the event carries the index as asked.
    if (_locationData->LocationCycle() && m > 0) i = ((index % m) + m) % m;
    if (i >= 0 && i < m) {
        if (_locationData->IsFinishedLocation(i))
            _analytics->LocationStatusChanged("return");
        else if (_locationData->IsLocationStarted(i))
            _analytics->LocationStatusChanged("return_actual");
    }
    PlayerLeftLocationEvent.Invoke(index);
}

}  // namespace Game::Runtime::Gameplay::World
