/*
 * Runs a main quest in stages: passengers and wagons are collected, an incident is played as a
 * tapping game at its station, and a delivery to a target station may follow. BuildScene sets this
 * up, boarding and pickup events lead to CheckNextStage, train stops start MiniGame, and CheckEnd
 * chooses what comes next. In the timed flow, _state and one timer frame this with attempts,
 * offers and cooldowns. The coroutines share the token of _scope; awaits that are not given it are
 * followed by a check before the worker is touched again.
 */
#include "quests/events/EventMainQuestWorker.h"
// The train first: the incident headers bring the UI utilities namespace into the game area.
#include "train/TrainController.h"

#include "flow/gates/EventQuestFlowSystem.h"
#include "frame/constants/GameConstants.h"
#include "frame/providers/LocationDataProvider.h"
#include "frame/remote/RemoteConfigService.h"
#include "platform/async/Async.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/di/Container.h"
#include "platform/prefs/PlayerPrefs.h"
#include "quests/delivery/QuestPassengerSpawner.h"
#include "quests/events/BaseQuestCutsceneZone.h"
#include "quests/navigation/QuestShowInfoProvider.h"
#include "quests/workers/QuestGuidance.h"
#include "quests/world/QuestWagonPickupArea.h"
#include "quests/world/QuestWagonReceiveArea.h"
#include "shared/analytics/GameAnalyticsService.h"
#include "shared/factories/ItemGenerator.h"
#include "shared/input/InputHandler.h"
#include "shared/localization/Localization.h"
#include "stations/StationController.h"
#include "stations/progression/ProgressionTask.h"
#include "stations/units/IUnit.h"
#include "train/TrainController.h"
#include "train/autopilot/AutopilotContext.h"
#include "train/interactor/TrainWorldInteractor.h"
#include "train/stats/TrainStatsService.h"
#include "train/wagons/SpecialWagonController.h"
#include "world/audio/AudioManager.h"
#include "world/camera/VirtualCameraController.h"
#include "world/map/MapController.h"

#include <cmath>

namespace Game::Runtime::Gameplay::Quests {

namespace {
using Analytics = Services::Analytics::GameAnalyticsService;
using Remote = Services::RemoteConfig::RemoteConfigService;

// Gives null without a container, so callers test the result and the quest goes on without that
// service.
template <class T>
T* Resolve(const QuestWorkerDataProvider& data) {
    return data.Container ? data.Container->TryResolve<T>() : nullptr;
}

// A mini-game cut short (the quest stopped, its scene ended) leaves no incident zone behind and
// no train held: what is still alive is put right, and the quest, maybe gone by then, is not
// touched. A mini-game that ends by itself releases the hold.
struct MiniGameHold {
    // Handles instead of raw pointers, because the destructor may run after the scene has
    // destroyed these objects.
    Engine::Handle<BaseQuestCutsceneZone> Zone;
    Engine::Handle<Train::TrainController> LockedTrain;
    Engine::Handle<World::VirtualCameraController> Camera;
    bool Released = false;

    ~MiniGameHold() {
        if (Released) return;
        if (auto* zone = Zone.Get()) zone->Reclaim();
        if (auto* train = LockedTrain.Get()) {
            train->SetMovementLocked(false);
            train->EnableMove();
        }
        if (auto* camera = Camera.Get()) camera->ActiveFollowCamera();
    }
};
}  // namespace

EventMainQuestWorker::EventMainQuestWorker(QuestWorkerDataProvider dataProvider)
    : BaseMainQuestWorker(std::move(dataProvider)) {
    _eventFlowSystem = Resolve<Systems::EventQuestFlowSystem>(_questWorkerDataProvider);
}

// The coroutines hold a plain pointer to the worker, so their shared token is cancelled before the
// members go.
EventMainQuestWorker::~EventMainQuestWorker() {
    if (_scope) _scope->Cancel();
}

// Supplies the place for the flow's windows. The fallback is static, so the returned reference
// stays valid when no place is configured.
const Data::Configs::EventPlace& EventMainQuestWorker::DefaultPlace() const {
    static const Data::Configs::EventPlace none;
    return Config().Places.empty() ? none : Config().Places.front();
}

std::string EventMainQuestWorker::Title() const { return Description(); }
// Attempts are counted per location and quest: location "a" and quest "b" give "event_a_b", and
// without location data the middle part is empty. Changing the format loses the stored counts.
std::string EventMainQuestWorker::TryKey() const {
    const auto* locations = _questWorkerDataProvider.LocationDataProvider;
    return "event_" + (locations ? locations->CurLocationName() : std::string()) + "_" + QuestId();
}

void EventMainQuestWorker::Start() {
    MainQuestWorkerBase::Start();
    // Stop leaves the previous source cancelled, so each start needs a new one before a coroutine
    // takes its token.
    _scope = std::make_unique<Engine::CancellationTokenSource>();
    // The timed flow needs both the remote switch and the service. Otherwise the scene is built at
    // once, with no timer, no attempts and no limit on misses.
    _useFlow = Remote::EventQuests && _eventFlowSystem;
    if (!_useFlow) {
        BuildScene();
        return;
    }
    _tryNum = Engine::PlayerPrefs::GetInt(TryKey(), 0);
    // With a limit of 1 the very first miss brings up the fail offer; FailRule raises the limit
    // after a retry.
    _miniGameMaxFails = 1;
    StartAttempt(this, false, _scope->Token()).Forget();
}

// A stopped quest takes its arrows with it (over what still waits, over the places and over the
// target station) and the route guidance; whatever its scene already destroyed is passed over.
void EventMainQuestWorker::Stop() {
    // Read before the base Stop, which may change it. Cancelling and unsubscribing happen in any
    // case, while arrows and guidance are touched only if the quest was running.
    const bool running = _isRunning;
    MainQuestWorkerBase::Stop();
    if (_scope) _scope->Cancel();
    _boardSubscription.Reset();
    _stopSubscription.Reset();
    _receiveSubscription.Reset();
    _pickupSubscriptions.Clear();
    StopTimer();
    _positionProviders.Clear();
    if (!running) return;
    auto& data = _questWorkerDataProvider;
    QuestPassengerSpawner::HideArrows(data, _trackedUnits);
    QuestWagonPoints::HideArrows(data, _pickupAreas);
    for (auto& cutscene : _cutscenes)
        if (cutscene.Zone) cutscene.Zone->HideArrows();
    if (_targetStation) QuestGuidance::HideArrow(data, _targetStation->transform());
    QuestGuidance::StopGuide(data);
}

void EventMainQuestWorker::Clear() {
    ClearScene();
    MainQuestWorkerBase::Clear();
}

// ---- The scene ----

void EventMainQuestWorker::BuildScene() {
    auto& data = _questWorkerDataProvider;
    _finalStage = false;
    auto entries = QuestPassengerSpawner::Expand(Config().Passengers);
    // They ride along until the end of the quest.
    auto spawned = QuestPassengerSpawner::Spawn(data, entries, Data::StationID::Unreachable);
    _trackedPassengers = std::move(spawned.Tracked);
    _trackedUnits = std::move(spawned.Units);
    _resources = std::move(spawned.Lines);
    for (auto& line : _resources) line.Available = QuestSave().CurrentValue;
    _pickupAreas = QuestWagonPoints::PlaceFrom(data, Config().Wagons.Points, QuestSave().CurrentValue, _pickupSubscriptions,
                                               [this](QuestWagonPickupArea* area) { OnWagonPickedUp(area); });
    const auto areas = static_cast<int32_t>(_pickupAreas.size());
    // The total is the saved value plus the areas just placed, so a saved value of 1 with 2 areas
    // reads 1 of 3.
    _resources.push_back({QuestSave().CurrentValue, {Data::ResourceType::Wagon, areas + QuestSave().CurrentValue}});
    RegisterCollectProviders();
    const std::string explanation = Config().LockBoardingExplanation.empty()
                                        ? std::string()
                                        : ::Localization::Get(Config().LockBoardingExplanation);
    for (const auto& place : Config().Places) {
        auto* station = data.MapController ? data.MapController->GetStationByID(place.StationID) : nullptr;
        if (!station || !data.ItemGenerator) {
            Engine::Log::Warning("[EventMainQuestWorker] Place station {} is not in this location; its incident is left out",
                                 static_cast<int32_t>(place.StationID));
            continue;
        }
        auto* zone = data.ItemGenerator->GetQuestCutScene<BaseQuestCutsceneZone>(place.Type, station->transform());
        if (!zone) continue;
        // The zone receives the spawn point's local x as it is, not reduced to a sign; a station
        // without that point counts as 1.
        const float side = station->PlatformSpawnPosition ? station->PlatformSpawnPosition->LocalPosition().x : 1.0f;
        zone->SetPlatformSide(side);
        zone->Active();
        // A later place at the same station takes its spot.
        auto it = std::find_if(_cutscenes.begin(), _cutscenes.end(), [station](const Cutscene& c) { return c.Station == station; });
        if (it == _cutscenes.end()) {
            _cutscenes.push_back({station, zone});
        } else {
            // ClearScene finds zones through _cutscenes, so one that is replaced there has to be
            // reclaimed now or it would stay in the scene.
            if (it->Zone) it->Zone->Reclaim();
            it->Zone = zone;
        }
        station->LockLoadingAndUnloadingPassengers(explanation);
        if (std::find(_lockedStations.begin(), _lockedStations.end(), station) == _lockedStations.end())
            _lockedStations.push_back(station);
    }
    if (data.TrainStats)
        _boardSubscription = data.TrainStats->OnAddUnitEvent.Subscribe([this](const Train::Stats::IUnit& u) { OnUnitBoarded(u); });
    if (data.TrainInteractor)
        _stopSubscription = data.TrainInteractor->TrainStopAtStationEvent.Subscribe(
            [this](Stations::StationController* s) { OnTrainStop(s); });
    // _task keeps the object alive and _progressionTask merely points to it, so the two have to be
    // replaced together.
    _task = Stations::ProgressionTask::TrackResourcesList(_resources, QuestId());
    _progressionTask = _task.get();
    UpdateProgress();
    // There may be nothing to collect, and then no boarding or pickup event would come to open the
    // final stage.
    CheckNextStage();
}

void EventMainQuestWorker::RefreshTask() {
    // Called whenever _resources changes. CheckNextStage swaps the whole list, so the task is
    // given the list again and not just told to recount.
    if (!_task) return;
    _task->SetTrackedResources(_resources);
    _task->UpdateResources();
    UpdateProgressSelfPriority();
}

void EventMainQuestWorker::OnUnitBoarded(const Train::Stats::IUnit& unit) {
    const auto& card = unit.TravelCard();
    // An ordinary passenger's card wears the Coach look as well: only quest cards count.
    if (!card.IsQuestPassenger) return;
    auto tracked = std::find(_trackedPassengers.begin(), _trackedPassengers.end(), card.QuestPassengerType);
    if (tracked == _trackedPassengers.end()) return;
    // One boarding crosses off one entry, so a kind listed twice needs two boardings.
    _trackedPassengers.erase(tracked);
    QuestPassengerSpawner::Untrack(_questWorkerDataProvider, _trackedUnits, unit);
    const auto kind = Data::GameConstants::SpecialUnits::AsResource(card.QuestPassengerType);
    for (auto& line : _resources)
        if (line.Required.Type == kind) {
            // Capped, so a line that began full from the saved value does not go past its amount.
            if (line.Available < line.Required.Amount) ++line.Available;
            // A full line needs no directions any more, so its position provider is removed.
            if (line.Available >= line.Required.Amount) _positionProviders.Remove(kind);
            break;
        }
    RefreshTask();
    if (_trackedPassengers.empty()) _boardSubscription.Reset();
    CheckNextStage();
}

void EventMainQuestWorker::OnWagonPickedUp(QuestWagonPickupArea* area) {
    // An area that is no longer listed is ignored, so a repeated event cannot couple or count the
    // same wagon twice.
    auto it = std::find_if(_pickupAreas.begin(), _pickupAreas.end(), [area](auto& p) { return p.Area.Get() == area; });
    if (it == _pickupAreas.end()) return;
    // Copied because the erase destroys the list entry, and Couple still needs its data.
    QuestWagonPickup pickup = *it;
    _pickupAreas.erase(it);
    if (area->WagonSpawnPoint) QuestGuidance::HideArrow(_questWorkerDataProvider, *area->WagonSpawnPoint);
    QuestWagonPoints::Couple(_questWorkerDataProvider, pickup);
    if (pickup.Wagon) _wagonsWithTrain.push_back(pickup.Wagon);
    for (auto& line : _resources)
        if (line.Required.Type == Data::ResourceType::Wagon) ++line.Available;
    if (_pickupAreas.empty()) _positionProviders.Remove(Data::ResourceType::Wagon);
    RefreshTask();
    CheckNextStage();
}

void EventMainQuestWorker::CheckNextStage() {
    // The switch happens once per scene. A second pass would set the count back to 0 and take the
    // total from _cutscenes, which shrinks as incidents are started.
    if (_finalStage || !CanPlayMiniGame()) return;
    _finalStage = true;
    // One line replaces all the collecting lines: with 3 incidents it starts at 0 of 3, and
    // MiniGame adds one for each win.
    _resources = {{0, {Config().FinalResource, static_cast<int32_t>(_cutscenes.size())}}};
    RegisterFinalProvider();
    for (auto& cutscene : _cutscenes) {
        if (cutscene.Zone) cutscene.Zone->ShowArrows();
        // The block stays; only its explanation goes, the incident speaks for itself now.
        if (cutscene.Station) cutscene.Station->ResetLockLoadingAndUnloadingPassengersExplanation();
    }
    RefreshTask();
    GuideToNearestZone();
}

// Compares squared distances, which give the same order without a root. Entries whose station or
// zone is gone are skipped, a tie keeps the earlier entry, and null means that no incident is
// waiting.
Stations::StationController* EventMainQuestWorker::NearestZoneStation() const {
    const glm::vec3 from = QuestWagonPoints::TrainPosition(_questWorkerDataProvider);
    Stations::StationController* best = nullptr;
    float bestDistance = 0.0f;
    for (const auto& cutscene : _cutscenes) {
        auto* station = cutscene.Station.Get();
        if (!station || !cutscene.Zone) continue;
        const glm::vec3 d = station->Position() - from;
        const float distance = glm::dot(d, d);
        if (!best || distance < bestDistance) {
            best = station;
            bestDistance = distance;
        }
    }
    return best;
}

// Passengers of a kind are got at the nearest station where one still waits, a wagon at the nearest
// waiting pickup; none once all are collected.
void EventMainQuestWorker::RegisterCollectProviders() {
    for (const auto& line : _resources) {
        // Wagons get their own provider below, because they are found through the pickup areas and
        // not among the tracked units.
        if (line.Required.Type == Data::ResourceType::Wagon) continue;
        _positionProviders.Add(line.Required.Type, [this](Data::ResourceType kind) -> Engine::Transform* {
            auto* waiting = QuestPassengerSpawner::NearestWaiting(_questWorkerDataProvider, _trackedUnits, kind);
            return waiting ? &waiting->transform() : nullptr;
        });
    }
    _positionProviders.Add(Data::ResourceType::Wagon, [this](Data::ResourceType) {
        return QuestWagonPoints::NearestAnchor(_questWorkerDataProvider, _pickupAreas);
    });
}

// The incidents are what the last line counts: the nearest one still to play, else the target.
void EventMainQuestWorker::RegisterFinalProvider() {
    _positionProviders.Add(Config().FinalResource, [this](Data::ResourceType) -> Engine::Transform* {
        if (auto* station = NearestZoneStation()) return &station->transform();
        return _targetStation ? &_targetStation->transform() : nullptr;
    });
}

void EventMainQuestWorker::GuideToNearestZone() {
    if (auto* station = NearestZoneStation()) QuestGuidance::Guide(_questWorkerDataProvider, station->transform());
}

void EventMainQuestWorker::OnTrainStop(Stations::StationController* station) {
    // A stop made too early or during another game changes nothing; the incident stays listed for
    // a later stop.
    if (!station || _miniGameRunning || !CanPlayMiniGame()) return;
    auto it = std::find_if(_cutscenes.begin(), _cutscenes.end(), [station](const Cutscene& c) { return c.Station == station; });
    if (it == _cutscenes.end() || !it->Zone) return;
    BaseQuestCutsceneZone* zone = it->Zone.Get();
    // Removed before the game starts, so another stop here cannot start it twice. ClearScene no
    // longer reaches this zone either, so from now on MiniGame has to see that it is reclaimed.
    _cutscenes.erase(it);
    if (_cutscenes.empty()) {
        _stopSubscription.Reset();
        _positionProviders.Remove(Config().FinalResource);
    }
    MiniGame(this, zone, station, _scope->Token()).Forget();
}

// Plays one incident from the train's stop to its result. RequiredHits successful taps win; a miss
// goes to FailRule in the timed flow and costs nothing outside it. On an early exit the hold puts
// zone, train and camera right, while a finished game does so itself through Reclaim and release.
Engine::Task<void> EventMainQuestWorker::MiniGame(EventMainQuestWorker* self, BaseQuestCutsceneZone* zone,
                                                  Stations::StationController* station, Engine::CancellationToken token) {
    auto& data = self->_questWorkerDataProvider;
    MiniGameHold hold;
    hold.Zone = zone;
    self->_miniGameRunning = true;
    if (self->_useFlow) {
        // The train can arrive while the offer of more time is open, so the game waits for the
        // answer. Bought time sets the state back to Timer, a refusal leads to Cooldown.
        std::function<bool()> waiting = [self] { return self->_state == State::Wait; };
        co_await Engine::Async::WaitWhile(waiting, token);
        if (self->_state == State::Cooldown) {
            self->_miniGameRunning = false;
            // The scene has been cleared by now, but without this zone, which had already left
            // _cutscenes. Returning lets the hold reclaim it.
            co_return;
        }
        // Just the first incident of an attempt finds the timer running. The state stays MiniGame
        // after a win, so the following incidents are played without a clock.
        if (self->_state == State::Timer) {
            self->StopTimer();
            Analytics::Instance().QuestEventCompleteTimer(self->ElapsedSeconds(), self->_lastTimerTime, self->_tryNum);
        }
        self->_miniGameFails = 0;
        self->_state = State::MiniGame;
    }
    self->_tapsLeft = RequiredHits;
    auto* train = Resolve<Train::TrainController>(data);
    if (train) {
        train->DisableMove();
        train->SetMovementLocked(true);
        // Recorded once the lock is in place, so a game that ends before this point leaves the
        // train's movement alone.
        hold.LockedTrain = train;
    }
    QuestGuidance::StopGuide(data);
    // The first coupled wagon of the required type is used. Without a match the zone gets null;
    // the electric zone, for one, then leaves out the cargo.
    Train::ISpecialInteractionWagon* interact = nullptr;
    for (auto& wagon : self->_wagonsWithTrain)
        if (wagon && wagon->GetSpecialWagonType() == zone->RequiredWagonType()) {
            interact = wagon->ActiveInteractWagon();
            break;
        }
    self->_activeZone = zone;
    hold.Camera = Resolve<World::VirtualCameraController>(data);
    zone->StartInteract(interact, std::string());
    // The quest camera stays on the incident for the whole game.
    if (auto* camera = hold.Camera.Get(); camera && zone->CameraTarget()) camera->ShowQuestActionPointAllTime(*zone->CameraTarget());
    auto* input = Resolve<Game::Inputs::InputHandler>(data);
    auto* audio = Resolve<Audio::AudioManager>(data);
    std::function<bool()> pressed = [input] { return input && input->IsPressedDown(); };
    auto release = [self, station, train, &data, &hold] {
        // Keeps the hold's destructor from reclaiming the zone and freeing the train a second
        // time. The zone itself must be reclaimed before this lambda is called.
        hold.Released = true;
        self->_activeZone.Reset();
        if (train) {
            train->SetMovementLocked(false);
            train->EnableMove();
        }
        if (auto* camera = Resolve<World::VirtualCameraController>(data)) camera->ActiveFollowCamera();
        self->_miniGameRunning = false;
        (void)station;
    };
    while (self->_tapsLeft > 0) {
        co_await Engine::Async::WaitUntil(pressed, token);
        // The pointer is judged where it stands on the frame the finger comes down; the wait
        // after makes one press one tap.
        const bool hit = zone->IsInteractSuccess();
        co_await Engine::Async::NextFrame(token);
        if (hit) {
            --self->_tapsLeft;
            if (audio) audio->PlaySuccessUpgradeSound();
            // The share of hits already landed: if 4 were required, the first hit would leave 3
            // and give 1 - 3/4 = 0.25, and the last would give 1.
            zone->SetInteractProgress(1.0f - static_cast<float>(self->_tapsLeft) / RequiredHits);
            continue;
        }
        if (audio) audio->PlayFailUpgradeSound();
        if (!self->_useFlow) continue;
        const MiniGameResult result = co_await FailRule(self, token);
        if (result == MiniGameResult::Continue) continue;
        if (result == MiniGameResult::Restart) {
            // A retry begins the same incident from zero with the same wagon, so a zone's
            // StartInteract has to cope with being called again.
            self->_tapsLeft = RequiredHits;
            zone->SetInteractProgress(0.0f);
            zone->StartInteract(interact, std::string());
            continue;
        }
        co_await zone->CompleteAsync(false);
        // The quest may have been stopped during the closing sequence. Leaving here hands the
        // clean-up to the hold, and the worker is not touched.
        if (token.IsCancellationRequested()) co_return;
        zone->Reclaim();
        release();
        // The station of a lost game is still in _lockedStations, so the clearing done in this
        // call unlocks it.
        self->RestartWithCooldown();
        co_return;
    }
    if (self->_useFlow)
        Analytics::Instance().QuestEventCompleteMiniGame(self->ElapsedSeconds(), self->_lastTimerTime, self->_tryNum);
    // Counted before the closing sequence, so the task already shows the win while that plays. In
    // the final stage the front line is the one for incidents.
    if (!self->_resources.empty()) ++self->_resources.front().Available;
    self->RefreshTask();
    co_await zone->CompleteAsync(true);
    if (token.IsCancellationRequested()) co_return;
    zone->Reclaim();
    station->UnlockLoadingAndUnloadingPassengers();
    // Already unlocked above, so ClearScene must not do it again.
    std::erase(self->_lockedStations, station);
    // The train has to be free before CheckEnd, which may guide it to the next incident.
    release();
    self->CheckEnd();
}

void EventMainQuestWorker::CheckEnd() {
    auto& data = _questWorkerDataProvider;
    // Other incidents come first; the delivery or the end is considered once the list is empty.
    if (!_cutscenes.empty()) {
        GuideToNearestZone();
        return;
    }
    if (!Config().HasTargetStation) {
        EndQuest();
        return;
    }
    if (_useFlow) _state = State::Final;
    if (data.TrainStats) data.TrainStats->SetDestinationStationForQuestPassengers(static_cast<int32_t>(Config().TargetStation));
    _targetStation = data.MapController ? data.MapController->GetStationByID(Config().TargetStation) : nullptr;
    // Without the station or its receiving area the delivery could never be made, so the quest is
    // completed instead of hanging.
    if (!_targetStation || !data.ItemGenerator) {
        EndQuest();
        return;
    }
    _receiveArea = data.ItemGenerator->GetQuestWagonReceiveArea<QuestWagonReceiveArea>(_targetStation->transform());
    if (!_receiveArea) {
        EndQuest();
        return;
    }
    _receiveArea->Init(1.0f);
    _receiveArea->Activate();
    _receiveSubscription = _receiveArea->ReceiveWagonCompletedEvent.Subscribe([this] { OnReceived(); });
    QuestGuidance::Show(data, _targetStation->transform(), ArrowSize::Big, ArrowHeight::Default);
}

void EventMainQuestWorker::OnReceived() {
    _receiveSubscription.Reset();
    if (_receiveArea) _receiveArea->Reclaim(2.0f);
    // Emptied after the reclaim, so ClearScene finds no area to reclaim a second time.
    _receiveArea.Reset();
    EndQuest();
}

void EventMainQuestWorker::EndQuest() {
    auto& data = _questWorkerDataProvider;
    if (data.TrainStats) data.TrainStats->RemoveAllQuestPassengers();
    if (auto* train = Resolve<Train::TrainController>(data))
        for (auto& wagon : _wagonsWithTrain)
            if (wagon) train->RemoveSpecialWagonsByType(wagon->GetSpecialWagonType());
    _wagonsWithTrain.clear();
    if (_targetStation) QuestGuidance::Hide(data, &_targetStation->transform());
    QuestGuidance::StopGuide(data);
    StopTimer();
    // Completion comes last, when the passengers, special wagons, guidance and timer of the quest
    // are already gone.
    CompleteQuest();
}

void EventMainQuestWorker::ClearScene() {
    // Serves both Clear and a lost attempt. Lists are emptied and missing objects skipped, so it
    // can run on a scene that is partly or wholly cleared. The timer and _scope are left alone,
    // because a lost attempt goes on into its cooldown.
    auto& data = _questWorkerDataProvider;
    _resources.clear();
    for (auto& tracked : _trackedUnits) {
        auto* unit = tracked.Unit.Get();
        if (!unit) continue;
        QuestGuidance::HideArrow(data, unit->MyTransform());
        unit->SetCompleteMovePosition(unit->MyTransform().Position());
        unit->Reclaim();
    }
    _trackedUnits.clear();
    _trackedPassengers.clear();
    _pickupSubscriptions.Clear();
    for (auto& pickup : _pickupAreas) {
        if (pickup.Area && pickup.Area->WagonSpawnPoint) QuestGuidance::HideArrow(data, *pickup.Area->WagonSpawnPoint);
        QuestWagonPoints::Discard(pickup);
    }
    _pickupAreas.clear();
    if (data.TrainStats) data.TrainStats->RemoveAllQuestPassengers();
    if (auto* train = Resolve<Train::TrainController>(data))
        for (auto& wagon : _wagonsWithTrain)
            if (wagon) train->RemoveSpecialWagonsByType(wagon->GetSpecialWagonType());
    _wagonsWithTrain.clear();
    // These are the incidents not yet started; the one being played is looked after by MiniGame
    // and its hold.
    for (auto& cutscene : _cutscenes) {
        if (!cutscene.Zone) continue;
        cutscene.Zone->HideArrows();
        cutscene.Zone->Reclaim();
    }
    _cutscenes.clear();
    for (auto& station : _lockedStations)
        if (station) station->UnlockLoadingAndUnloadingPassengers();
    _lockedStations.clear();
    _receiveSubscription.Reset();
    if (_receiveArea) _receiveArea->Reclaim();
    _receiveArea.Reset();
    if (_targetStation) QuestGuidance::Hide(data, &_targetStation->transform());
    QuestGuidance::StopGuide(data);
    _boardSubscription.Reset();
    _stopSubscription.Reset();
    _positionProviders.Clear();
    _finalStage = false;
}

// ---- Autopilot ----

IdleStep EventMainQuestWorker::GetIdleStep() {
    // The target is the nearer of a waiting passenger and a wagon pickup, then an open incident,
    // then the receiving station. The flag in each step becomes the centre stop in TickIdle: false
    // for passengers, true for the others.
    auto& data = _questWorkerDataProvider;
    Stations::StationController* passenger =
        _trackedUnits.empty() ? nullptr : QuestPassengerSpawner::NearestWaiting(data, _trackedUnits);
    Engine::Transform* anchor = QuestWagonPoints::NearestAnchor(data, _pickupAreas);
    const glm::vec3 from = QuestWagonPoints::TrainPosition(data);
    if (passenger && anchor) {
        const glm::vec3 a = anchor->Position() - from;
        const glm::vec3 p = passenger->Position() - from;
        // Squared distances again: a pickup 30 away against a passenger 40 away compares 900 with
        // 1600 and wins. On a tie the passenger is taken.
        if (glm::dot(a, a) < glm::dot(p, p)) return {anchor, true};
        return {&passenger->transform(), false};
    }
    if (passenger) return {&passenger->transform(), false};
    if (anchor) return {anchor, true};
    if (CanPlayMiniGame() && !_cutscenes.empty())
        if (auto* station = NearestZoneStation()) return {&station->transform(), true};
    if (_receiveArea && _targetStation) return {&_targetStation->transform(), true};
    return IdleStep::None();
}

void EventMainQuestWorker::TickIdle(GameMode::Autopilot::AutopilotContext& context) {
    const IdleStep step = GetIdleStep();
    context.SetNavigation(step.Target, step.CenterStop, 0);
    // The game has locked the train, so the autopilot is asked to hold although a next target may
    // already be set.
    if (_miniGameRunning) context.RequestHold();
}

void EventMainQuestWorker::OnTryShowQuestDetail() {
    // During the cooldown the scene is cleared and has no point to show, so the player is offered
    // an early start instead.
    if (_useFlow && _state == State::Cooldown) {
        OfferStartNow(this, _scope->Token()).Forget();
        return;
    }
    auto* info = _questWorkerDataProvider.ShowInfoProvider;
    if (!info) return;
    if (auto* station = NearestZoneStation()) info->ShowMapPoint(station->transform(), nullptr);
    else if (_targetStation) info->ShowMapPoint(_targetStation->transform(), nullptr);
}

// ---- The timed flow ----

int32_t EventMainQuestWorker::ElapsedSeconds() const {
    // Rounded up, so 12.2 seconds count as 13. Bought time does not move _startTime, so the count
    // always runs from the beginning of the attempt.
    return static_cast<int32_t>(std::ceil(Engine::Time::TimeSinceStart() - _startTime));
}

Engine::Task<void> EventMainQuestWorker::StartAttempt(EventMainQuestWorker* self, bool afterCooldown,
                                                      Engine::CancellationToken token) {
    // Attempts begin here from Start, after a cooldown or after a paid early start. Scene and
    // timer come into being only when RunNewQuest has returned.
    self->_state = State::Wait;
    co_await self->_eventFlowSystem->RunNewQuest(self->Config().CompleteTime, self->Title(), afterCooldown,
                                                 self->DefaultPlace());
    if (token.IsCancellationRequested()) co_return;
    // Raised after the wait, so an attempt cancelled before it began is not counted. The number is
    // saved below and read again by Start.
    ++self->_tryNum;
    self->_startTime = Engine::Time::TimeSinceStart();
    self->_state = State::Timer;
    self->StartTimer(self->Config().CompleteTime, false);
    self->BuildScene();
    self->UpdateProgressSelfPriority();
    Analytics::Instance().QuestEventStart(0, self->_lastTimerTime, self->_tryNum);
    Engine::PlayerPrefs::SetInt(self->TryKey(), self->_tryNum);
    Engine::PlayerPrefs::Save();
}

void EventMainQuestWorker::StartTimer(int32_t seconds, bool startsIn) {
    // There is one timer for attempts and cooldowns alike, so the old one and its finish
    // subscription go first.
    StopTimer();
    // This is the length of the latest timer: after 60 bought seconds the analytics report 60, not
    // CompleteTime.
    _lastTimerTime = seconds;
    _questTimePressing = QuestTimePressing(seconds, startsIn);
    UpdateProgressSelfPriority();
    _timer = std::make_unique<Utils::Timing::SyncedTimer>(Utils::Timing::TimerType::OneSecTick, static_cast<float>(seconds));
    _timerSubscription = _timer->TimerFinished.Subscribe([this] { OnTimerEnd(); });
    _timer->Start();
}

void EventMainQuestWorker::StopTimer() {
    _timerSubscription.Reset();
    if (_timer) _timer->Stop();
    _timer.reset();
    // Progress is refreshed only if a time was set, so calling this without a timer has no visible
    // effect.
    if (_questTimePressing) {
        _questTimePressing.reset();
        UpdateProgressSelfPriority();
    }
}

void EventMainQuestWorker::OnTimerEnd() {
    // The state tells whose time ran out: an attempt leads to the offer of more time, a cooldown
    // to the next attempt. In other states nothing follows.
    const State state = _state;
    // The timer goes after this call: its own finish event is running.
    _timerSubscription.Reset();
    _questTimePressing.reset();
    if (state == State::Timer) {
        Analytics::Instance().QuestEventLoseTimer(ElapsedSeconds(), _lastTimerTime, _tryNum);
        OfferMoreTime(this, _scope->Token()).Forget();
    } else if (state == State::Cooldown) {
        StartAttempt(this, true, _scope->Token()).Forget();
    }
}

Engine::Task<void> EventMainQuestWorker::OfferMoreTime(EventMainQuestWorker* self, Engine::CancellationToken token) {
    self->_state = State::Wait;
    const int32_t seconds = co_await self->_eventFlowSystem->ShowFailAppendTime(self->Title(), self->DefaultPlace());
    if (token.IsCancellationRequested()) co_return;
    // Zero or less means that no time was added, so the attempt is lost.
    if (seconds <= 0) {
        self->RestartWithCooldown();
        co_return;
    }
    self->StartTimer(seconds, false);
    self->_state = State::Timer;
}

void EventMainQuestWorker::RestartWithCooldown() {
    ClearScene();
    // The true flag marks this time as the wait until a start, not as time left to finish.
    StartTimer(Systems::EventQuestFlowSystem::EventQuestCooldown, true);
    _state = State::Cooldown;
}

Engine::Task<void> EventMainQuestWorker::OfferStartNow(EventMainQuestWorker* self, Engine::CancellationToken token) {
    const int32_t left = self->_timer ? static_cast<int32_t>(self->_timer->remainingSeconds()) : 0;
    const bool paid = co_await self->_eventFlowSystem->ShowRunNow(left, self->Title(), self->DefaultPlace());
    // The cooldown runs on behind the window. If it ended meanwhile, OnTimerEnd has already begun
    // an attempt, and going on would start a second one.
    if (token.IsCancellationRequested() || !paid || self->_state != State::Cooldown) co_return;
    self->StopTimer();
    co_await StartAttempt(self, false, token);
}

Engine::Task<EventMainQuestWorker::MiniGameResult> EventMainQuestWorker::FailRule(EventMainQuestWorker* self,
                                                                                  Engine::CancellationToken token) {
    ++self->_miniGameFails;
    // With the limit at 1 the first miss opens the offer. After a retry it is 2: the first miss
    // makes 1 of 2 and play goes on, the second opens the offer again. It stays at 2 until the
    // next Start.
    if (self->_miniGameFails < self->_miniGameMaxFails) co_return MiniGameResult::Continue;
    Analytics::Instance().QuestEventLoseMiniGame(self->ElapsedSeconds(), self->_lastTimerTime, self->_tryNum);
    self->_state = State::Wait;
    const bool retry = co_await self->_eventFlowSystem->ShowFailMiniGame(self->Title(), self->DefaultPlace());
    if (token.IsCancellationRequested()) co_return MiniGameResult::Fail;
    if (!retry) co_return MiniGameResult::Fail;
    self->_miniGameFails = 0;
    self->_miniGameMaxFails = 2;
    self->_state = State::MiniGame;
    co_return MiniGameResult::Restart;
}

}  // namespace Game::Runtime::Gameplay::Quests
