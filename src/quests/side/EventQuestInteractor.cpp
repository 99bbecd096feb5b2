/*
 * Plays an event order from the incident at a station to its mini-game. Init arms the trigger and
 * Activate starts a camera introduction, which calls Accept to set out the pickup area, the wagon
 * and the destination marker. The area's completion event leads to OnPickupCompleted, which
 * couples the wagon and opens the way for DetectTrain to start the final stage at the next stop.
 * Boolean flags mark how far the order has come, and handles hold the spawned objects until Clear
 * gives them back. The long steps are coroutines, so members can change between their waits.
 */
#include "quests/side/EventQuestInteractor.h"

#include "platform/async/Async.h"
#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/physics/BoxCollider.h"
#include "quests/events/BaseQuestCutsceneZone.h"
#include "quests/world/QuestItem.h"
#include "quests/world/QuestTargetPointView.h"
#include "quests/world/QuestWagonPickupArea.h"
#include "shared/factories/ItemGenerator.h"
#include "shared/input/InputHandler.h"
#include "shared/time/PlayerTimeService.h"
#include "stations/StationController.h"
#include "train/TrainController.h"
#include "train/interactor/TrainWorldInteractor.h"
#include "train/wagons/SpecialWagonController.h"
#include "quests/ui/IQuestScreen.h"
#include "world/audio/AudioManager.h"
#include "world/camera/VirtualCameraController.h"
#include "world/map/MapController.h"

namespace Game::Runtime::Gameplay::Quests {

void EventQuestInteractor::BuildTemplate(Engine::GameObject& root) {
    // The station's stretch of track: a stop there is a stop in the trigger.
    auto& box = root.AddComponent<Engine::BoxCollider>();
    // The centre is raised by half the height, so the box stands on the root: y runs from 0 to 6,
    // x from -7 to 7 and z from -13 to 13.
    box.Size = {14.0f, 6.0f, 26.0f};
    box.Center = {0.0f, 3.0f, 0.0f};
    root.AddComponent<EventQuestInteractor>();
}

EventQuestInteractor::EventQuestInteractor() = default;
EventQuestInteractor::~EventQuestInteractor() = default;

// The two subscriptions hold callbacks that capture this, so they are dropped here, and the cancel
// signal reaches a final stage that is still waiting for a tap.
void EventQuestInteractor::OnDestroy() {
    BaseQuestWorldInteractor::OnDestroy();
    _accident = {};
    _pickupCompleted = {};
    if (_finalProcessCts) _finalProcessCts->Cancel();
}

void EventQuestInteractor::Init(Engine::Di::Container& container, std::shared_ptr<const Data::Configs::EventQuest> data,
                                Engine::Transform& wagonSpawnPoint, Stations::StationController& toStation) {
    // The base gets its copy of the pointer before the next line moves it away; in the other order
    // it would receive a null one.
    BaseQuestWorldInteractor::Init(container, data);
    _eventData = std::move(data);
    _wagonSpawnPoint = &wagonSpawnPoint.gameObject();
    _toStation = &toStation;
    // The trigger is live from the start; DetectTrain itself ignores stops made before the wagon
    // is coupled.
    TriggerEnable(true);
}

void EventQuestInteractor::Activate() {
    // Both are set by Init, so an Activate that comes before it does nothing.
    if (!_eventData || !_toStation) return;
    IntroductionAsync().Forget();
}

// The incident breaks out at the station, the camera shows it and then where the wagon waits.
Engine::Task<void> EventQuestInteractor::IntroductionAsync() {
    const auto token = Engine::Async::LifetimeToken(*this);
    auto* trainInteractor = _trainInteractor;
    auto* map = _mapController;
    // The introduction holds back until the train stands, path selection is over and no other
    // location is being shown. A missing train interactor or map counts as ready, so it can't
    // block the order.
    co_await Engine::Async::WaitUntil([trainInteractor] { return !trainInteractor || !trainInteractor->IsMoving(); }, token);
    co_await Engine::Async::WaitUntil([this] { return !IsPathSelecting(); }, token);
    co_await Engine::Async::WaitUntil([map] { return !map || !map->IsShowLocationRunning(); }, token);

    // Player time stays paused through the camera shots and is resumed at the end of this
    // coroutine, on both branches.
    if (_playerTimeService) _playerTimeService->Pause();
    // A cut-scene zone that is still held is kept, so a second introduction doesn't spawn another
    // one.
    if (_itemGenerator && !_cutscene) {
        auto* zone = _itemGenerator->GetQuestCutScene<BaseQuestCutsceneZone>(_eventData->CutsceneType, _toStation->transform());
        if (zone) {
            const auto* platform = _toStation->PlatformSpawnPosition;
            // The zone learns the platform's side from its local x; a station without a platform
            // position counts as x = 1.
            zone->SetPlatformSide(platform ? platform->LocalPosition().x : 1.0f);
            zone->Active();
            _cutscene = Engine::Handle<BaseQuestCutsceneZone>(zone);
        }
    }
    if (_train) _train->DisableMove();
    // Without a train the shot starts and ends at the station, so the blend time is worked out for
    // two equal points.
    const glm::vec3 trainAt = _train ? _train->transform().Position() : _toStation->Position();
    if (_cameraController)
        co_await _cameraController->ShowQuestActionPointAsync(_toStation->transform(), GetBlendTime(trainAt, _toStation->Position()),
                                                              SHOW_DELAY_TIME, token);
    co_await WaitTupToContinueAsync();
    co_await Engine::Async::Delay(1.0f, token);

    // No answer from the player is awaited here: Accept sets _isChoiceHasBeen itself, so the wait
    // below normally passes at once. If Abort set the flag first, Accept returns without spawning
    // anything.
    Accept();
    co_await Engine::Async::WaitUntil([this] { return _isChoiceHasBeen; }, token);

    auto* area = _pickupWagonArea.Get();
    // The second shot needs a pickup area to look at; without one the camera goes straight back to
    // following the train.
    if (_isQuestAccepted && area) {
        const glm::vec3 spot = area->transform().Position();
        if (_questScreen) _questScreen->ShowQuestOverviewMapUI();
        if (_cameraController)
            co_await _cameraController->ShowLocationPointAsync(
                spot, 0.5f, GetBlendTime(_train ? _train->transform().Position() : spot, spot), SHOW_DELAY_TIME,
                World::VirtualCameraController::LocationPointCameraType::Quest, token);
        co_await WaitTupToContinueAsync();
        if (_cameraController) _cameraController->ActiveFollowCamera();
        if (_questScreen) _questScreen->ShowMainUI();
    } else {
        if (_cameraController) _cameraController->ActiveFollowCamera();
        co_await Engine::Async::Delay(1.5f, token);
    }
    if (_playerTimeService) _playerTimeService->Resume();
    EnableTrainMoveUnlessSelecting();
}

void EventQuestInteractor::Accept() {
    // The choice flag makes this a one-time step: a second call, or one after Abort, would
    // otherwise spawn a second area, wagon and marker.
    if (!_eventData || !_toStation || _isChoiceHasBeen) return;
    PrintMainMsg(_eventData->PickupMsg);
    if (_itemGenerator && _wagonSpawnPoint) {
        auto* area = _itemGenerator->GetQuestWagonPickupArea<QuestWagonPickupArea>(_wagonSpawnPoint->transform());
        _pickupWagonArea = Engine::Handle<QuestWagonPickupArea>(area);
        if (area) {
            area->Init(_eventData->PickupWagonTime, true);
            area->SetViewType(_questWagonAreaViewType);
        }
        // Has to follow the area's creation, because the wagon is placed at the area's own
        // WagonSpawnPoint.
        SpawnQuestWagon();
        _destinationPointZone = Engine::Handle<QuestTargetPointView>(
            _itemGenerator->GetQuestPointZone<QuestTargetPointView>(true, _toStation->transform()));
    }
    if (auto* area = _pickupWagonArea.Get()) {
        area->Show();
        _pickupCompleted = area->WagonPickupCompletedEvent.Subscribe([this](QuestWagonPickupArea*) { OnPickupCompleted(); });
        if (_trainInteractor) _trainInteractor->ActiveQuestNavigation(area->transform().Position());
    }
    if (_trainInteractor) _accident = _trainInteractor->AccidentEvent.Subscribe([this] { OnAccident(); });
    // The station is locked while the order lasts. ResetQuest unlocks it, and only if
    // _isQuestAccepted was set, so the lock and that flag must stay together.
    _toStation->LockLoadingAndUnloadingPassengers("");
    _isQuestAccepted = true;
    _isChoiceHasBeen = true;
}

// Relies on Accept having checked _itemGenerator and _eventData. If the area, its spawn point or
// the wagon is missing, it returns early and the order carries on without a wagon.
void EventQuestInteractor::SpawnQuestWagon() {
    auto* area = _pickupWagonArea.Get();
    if (!area || !area->WagonSpawnPoint) return;
    auto* object = _itemGenerator->GetSpecialWagon(_eventData->WagonType, *area->WagonSpawnPoint);
    auto* wagon = object ? object->GetComponent<Train::SpecialWagonController>() : nullptr;
    if (!wagon) return;
    _questWagon = Engine::Handle<Train::SpecialWagonController>(wagon);
    wagon->SetView(_eventData->WagonType);
    // A platform carries the order's cargo, a crane its load; the other wagons come empty.
    Engine::Transform* point = wagon->ItemSpawnPoint();
    if (!point) return;
    if (_eventData->IsPlatformWagon())
        _itemGenerator->GetQuestItem<QuestItem>(_eventData->TransportedItem, *point);
    else if (_eventData->IsCraneWagon())
        _itemGenerator->GetQuestItem<QuestItem>(_eventData->CraneItem, *point);
}

void EventQuestInteractor::OnPickupCompleted() {
    // A repeated completion event is ignored, so the wagon can't be coupled twice.
    if (_isPickUpWagonCompleted || !_toStation) return;
    PrintMainMsg(DELIVER_TO_MSG + _toStation->Name());
    auto* area = _pickupWagonArea.Get();
    // The effect starts at the area's spawn point, or at this interactor if that is gone. Its end
    // is read after AddSpecialWagon, so it is the wagon's position once coupled.
    const glm::vec3 start = area && area->WagonSpawnPoint ? area->WagonSpawnPoint->Position() : transform().Position();
    if (auto* wagon = _questWagon.Get(); wagon && _train) {
        _train->AddSpecialWagon(*wagon, true);
        PlayAddWagonVfx(start, wagon->transform().Position()).Forget();
    }
    if (_trainInteractor) _trainInteractor->ActiveQuestNavigation(_toStation->Position());
    if (auto* marker = _destinationPointZone.Get()) marker->ActiveView();
    _isPickUpWagonCompleted = true;
}

// Starts the final stage on a stop, once per order: the running and completed flags turn away
// later stops, and the trigger is switched off as well.
void EventQuestInteractor::DetectTrain(bool isMoving) {
    // Standing here before the wagon is coupled does nothing.
    if (isMoving || !_isPickUpWagonCompleted || _isRunningFinalStage || _isQuestCompleted) return;
    TriggerEnable(false);
    FinalStageAsync().Forget();
}

// The mini-game: every press of the screen is a tap on the roulette; a tap while the pointer is
// in the green counts, a miss only sounds.
Engine::Task<void> EventQuestInteractor::FinalStageAsync() {
    if (_playerTimeService) _playerTimeService->Pause();
    _finalProcessCts = std::make_unique<Engine::CancellationTokenSource>();
    // The loop checks this local copy, because Clear cancels the source and then destroys it while
    // the coroutine may still be waiting.
    const Engine::CancellationToken cancelled = _finalProcessCts->Token();
    const Engine::CancellationToken token =
        Engine::CancellationTokenSource::CreateLinked({cancelled, Engine::Async::LifetimeToken(*this)}).Token();
    _isRunningFinalStage = true;
    if (auto* marker = _destinationPointZone.Get()) marker->HideView();
    ClearAllMsg();
    const int32_t max = _eventData->TapComplitionCount;
    // Counts down from the configured number; with 0 the loop is skipped and the incident ends as
    // a success.
    _tapsLeft = max;
    if (_train) _train->DisableMove();
    auto* zone = _cutscene.Get();
    auto* wagon = _questWagon.Get();
    if (zone) {
        zone->StartInteract(wagon ? wagon->ActiveInteractWagon() : nullptr, _eventData->FinalActionMsg);
        if (_cameraController && zone->CameraTarget()) _cameraController->ShowQuestActionPointAllTime(*zone->CameraTarget());
    }
    // These pointers are copied to locals because the code after the waits can run when the
    // interactor has been reclaimed.
    auto* input = _inputService;
    auto* audio = _diContainer ? _diContainer->TryResolve<Audio::AudioManager>() : nullptr;
    auto* camera = _cameraController;
    while (_tapsLeft > 0 && !_isQuestCompleted) {
        co_await Engine::Async::WaitUntil([input] { return !input || input->IsPressedDown(); }, token);
        // A cancelled stage ends the incident as failed, if its zone is still there, and gives
        // back the camera and the player's time.
        if (cancelled.IsCancellationRequested()) {
            if (auto* ending = _cutscene.Get()) ending->CompleteAsync(false).Forget();
            if (camera) camera->ActiveFollowCamera();
            if (_playerTimeService) _playerTimeService->Resume();
            co_return;
        }
        // Without its incident (no template of its kind) every tap counts.
        zone = _cutscene.Get();
        if (!zone || zone->IsInteractSuccess()) {
            --_tapsLeft;
            if (audio) audio->PlaySuccessUpgradeSound();
            // Progress is the share of hits made: with 4 taps needed, the first hit leaves 3 and
            // gives 1 - 3/4 = 0.25, the last gives 1. The loop runs only with taps left, so max is
            // at least 1 here.
            if (zone) zone->SetInteractProgress(1.0f - static_cast<float>(_tapsLeft) / static_cast<float>(max));
        } else if (audio) {
            audio->PlayFailUpgradeSound();
        }
        // One press is one tap, however long the finger stays down.
        co_await Engine::Async::NextFrame(token);
    }
    if (_isQuestCompleted) co_return;  // the order already ended (an accident)
    ClearAllMsg();
    // The loop ends on no taps left or a completed quest, and the latter has returned above, so
    // the argument is true here.
    if (auto* ending = _cutscene.Get()) co_await ending->CompleteAsync(_tapsLeft <= 0);
    if (_playerTimeService) _playerTimeService->Resume();
    EnableTrainMoveUnlessSelecting();
    co_await ShowSuccessResultAsync();
    // The worker has reclaimed this interactor by now; only the camera is touched.
    if (camera) camera->ActiveFollowCamera();
}

void EventQuestInteractor::OnAccident() {
    // An accident fails the order only during the final stage or while the train has a special
    // wagon; before the pickup it costs nothing.
    if (!_isRunningFinalStage && !(_train && _train->IsHasSpecialWagons())) return;
    ShowFailureResultAsync(YOU_LOST_WAGON_MSG).Forget();
    if (_cameraController) _cameraController->ActiveFollowCamera();
}

void EventQuestInteractor::Abort() {
    // Setting the flag releases an introduction that waits for the choice and makes a later Accept
    // do nothing.
    _isChoiceHasBeen = true;
    OnAbortedEvent();
}

void EventQuestInteractor::ResetQuest() {
    if (_isQuestAccepted) {
        _accident = {};
        _pickupCompleted = {};
        if (_toStation) _toStation->UnlockLoadingAndUnloadingPassengers();
    }
    ReleaseOrder();
    // This flag also stops the tap loop and keeps DetectTrain from starting the final stage.
    _isQuestCompleted = true;
}

// Each handle is emptied after its object is reclaimed, so a second call finds nothing left to
// give back.
void EventQuestInteractor::Clear() {
    if (auto* area = _pickupWagonArea.Get()) area->Reclaim();
    _pickupWagonArea = {};
    if (auto* wagon = _questWagon.Get()) {
        // The train lets go of the wagon before it is reclaimed. The removal goes by wagon type,
        // not by this particular wagon.
        if (_train && _eventData) _train->RemoveSpecialWagonsByType(_eventData->WagonType);
        wagon->Reclaim();
    }
    _questWagon = {};
    if (auto* zone = _cutscene.Get()) zone->Reclaim();
    _cutscene = {};
    if (auto* marker = _destinationPointZone.Get()) marker->Reclaim();
    _destinationPointZone = {};
    if (_finalProcessCts) _finalProcessCts->Cancel();
    _finalProcessCts.reset();
}

void EventQuestInteractor::Reclaim() {
    // The marker's "DELIVER HERE" label leaves the HUD with it.
    if (auto* marker = _destinationPointZone.Get()) marker->HideView();
    // Comes after HideView, which needs the marker's handle; Clear empties that handle.
    BaseQuestWorldInteractor::Reclaim();
}

}  // namespace Game::Runtime::Gameplay::Quests
