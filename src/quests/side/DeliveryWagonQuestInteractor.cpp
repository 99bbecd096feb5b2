/*
 * Plays a wagon order: fetch a special wagon from a pickup area and bring it to a station.
 * Activate places the wagon and shows the spot, the first stop starts the pickup process, and its
 * completion couples the wagon, opens a receive area at the station and shows the way there.
 * Breaking off a pickup starts a countdown that fails the order unless the pickup is completed in
 * time. ResetQuest cuts the event connections, and Clear takes the wagon off the train and gives
 * back the areas.
 */
#include "quests/side/DeliveryWagonQuestInteractor.h"

#include "platform/async/Async.h"
#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/physics/BoxCollider.h"
#include "quests/world/QuestAreaModels.h"
#include "quests/world/QuestItem.h"
#include "quests/world/QuestWagonPickupArea.h"
#include "quests/world/QuestWagonReceiveArea.h"
#include "shared/factories/ItemGenerator.h"
#include "shared/time/PlayerTimeService.h"
#include "stations/StationController.h"
#include "train/TrainController.h"
#include "train/interactor/TrainWorldInteractor.h"
#include "train/wagons/SpecialWagonController.h"

namespace Game::Runtime::Gameplay::Quests {

void DeliveryWagonQuestInteractor::BuildTemplate(Engine::GameObject& root) {
    // The spot's trigger reaches over the rails beside it, as the pickup area's does.
    auto& box = root.AddComponent<Engine::BoxCollider>();
    box.Size = {20.0f, 6.0f, 44.0f};
    box.Center = {QuestAreaModels::WagonSideOffset, 3.0f, 0.0f};
    auto& interactor = root.AddComponent<DeliveryWagonQuestInteractor>();
    auto& area = Engine::GameObject::Create("PickupWagonArea", &root.transform());
    QuestAreaModels::BuildPickupTemplate(area);
    // The interactor and its area are built as one template, so Activate finds the area in place
    // and only has to initialise it.
    interactor._pickupWagonArea = area.GetComponent<QuestWagonPickupArea>();
}

DeliveryWagonQuestInteractor::DeliveryWagonQuestInteractor() : _abortTimer(Utils::Timing::TimerType::OneSecTick) {
    // Connected from construction on, though the timer first runs when a pickup is broken off.
    _abortTimerEnd = _abortTimer.TimerFinished.Subscribe([this] { ShowFailureResultAsync(END_TIME_MSG).Forget(); });
}

DeliveryWagonQuestInteractor::~DeliveryWagonQuestInteractor() = default;

void DeliveryWagonQuestInteractor::OnDestroy() {
    BaseQuestWorldInteractor::OnDestroy();
    // Disconnected before the stop, which would otherwise report the timer's end and show a
    // failure while the object is being destroyed.
    _abortTimerEnd = {};
    _abortTimer.Stop();
}

void DeliveryWagonQuestInteractor::Init(Engine::Di::Container& container,
                                        std::shared_ptr<const Data::Configs::DeliveryWagons> data,
                                        Stations::StationController& toStation) {
    // Passed to the base before the move below empties the pointer.
    BaseQuestWorldInteractor::Init(container, data);
    _wagonsData = std::move(data);
    _toStation = &toStation;
    TriggerEnable(true);
}

void DeliveryWagonQuestInteractor::SetViewType(Data::QuestWagonAreaViewType type) {
    if (_pickupWagonArea) _pickupWagonArea->SetViewType(type);
}

void DeliveryWagonQuestInteractor::Activate() {
    // Returning here leaves _questWagon empty, so later code that finds a wagon in it can rely on
    // _wagonsData being set.
    if (!_pickupWagonArea || !_wagonsData) return;
    _pickupWagonArea->Init(_wagonsData->PickupWagonTime, false);
    _pickupWagonArea->Show();
    // Connected before Accept starts the pickup process, so its first event is not missed.
    _pickupSubscriptions += _pickupWagonArea->WagonPickupCompletedEvent.Subscribe([this](QuestWagonPickupArea*) { OnPickupCompleted(); });
    _pickupSubscriptions += _pickupWagonArea->WagonPickupStartedEvent.Subscribe([this] { OnPickupStarted(); });
    _pickupSubscriptions += _pickupWagonArea->WagonPickupAbortedEvent.Subscribe([this] { OnPickupAborted(); });
    if (_itemGenerator && _pickupWagonArea->WagonSpawnPoint) {
        if (auto* object = _itemGenerator->GetSpecialWagon(_wagonsData->WagonType, *_pickupWagonArea->WagonSpawnPoint)) {
            auto* wagon = object->GetComponent<Train::SpecialWagonController>();
            // Kept to couple the wagon after the pickup and to give it back in Clear, whether or
            // not it was fetched.
            _questWagon = Engine::Handle<Train::SpecialWagonController>(wagon);
            if (wagon) {
                wagon->SetView(_wagonsData->WagonType);
                // Only a platform wagon carries cargo.
                if (_wagonsData->IsPlatformWagon() && wagon->ItemSpawnPoint())
                    _itemGenerator->GetQuestItem<QuestItem>(_wagonsData->Item, *wagon->ItemSpawnPoint());
            }
        }
    }
    PrintMainMsg(_wagonsData->PickupMsg);
    if (_playerTimeService) _playerTimeService->Pause();
    // Copied by value, so the callback can aim the navigation without touching the area, which
    // Clear may have given back by then.
    const glm::vec3 spot = _pickupWagonArea->transform().Position();
    Engine::Handle<DeliveryWagonQuestInteractor> self(this);
    ShowPointAsync(spot, GetBlendTime(_train ? _train->transform().Position() : spot, spot), SHOW_DELAY_TIME,
                   [self, spot] {
                       if (!self) return;
                       if (self->_trainInteractor) self->_trainInteractor->ActiveQuestNavigation(spot);
                       if (self->_playerTimeService) self->_playerTimeService->Resume();
                   })
        .Forget();
}

void DeliveryWagonQuestInteractor::DetectTrain(bool isMoving) {
    if (IsFirstStop(isMoving)) Accept();
}

void DeliveryWagonQuestInteractor::Accept() {
    PrintMainMsg(_wagonsData ? _wagonsData->PickupMsg : std::string());
    // Listened to only from acceptance, so accidents on the way to the spot do not fail the order.
    if (_trainInteractor) _accident = _trainInteractor->AccidentEvent.Subscribe([this] { OnAccident(); });
    if (_pickupWagonArea) _pickupWagonArea->Hide();
    _isQuestAccepted = true;
    if (_pickupWagonArea) _pickupWagonArea->ActivatePickupProcess();
}

void DeliveryWagonQuestInteractor::OnPickupStarted() {
    if (_isPickupWagonCompleted) return;
    // The countdown rests while a pickup is in progress; breaking it off again sets it back to the
    // full time.
    _abortTimer.Pause();
}

void DeliveryWagonQuestInteractor::OnPickupAborted() {
    if (_isPickupWagonCompleted) return;
    // Only the first break-off starts and registers the timer. Later ones refill it: if a new
    // attempt paused it with a few seconds left, breaking that off sets the whole
    // QUEST_CANCELLATION_TIME again and lets it run.
    if (_abortTimerStarted) {
        _abortTimer.SetTime(QUEST_CANCELLATION_TIME);
        if (_abortTimer.isPaused()) _abortTimer.Unpause();
        return;
    }
    _abortTimerStarted = true;
    _abortTimer.Start(QUEST_CANCELLATION_TIME);
    // Once watched, the countdown also stands still whenever the player timers are paused.
    if (_playerTimeService) _playerTimeService->Watch(_abortTimer);
}

void DeliveryWagonQuestInteractor::OnPickupCompleted() {
    // The wagon is on the train: the countdown for fetching it has done its work and stops
    // here, so the player timers' resume after the destination show cannot run it on. Its end
    // handler goes first: a stopped timer reports its end too.
    _abortTimerEnd = {};
    _abortTimer.Stop();
    if (_playerTimeService) _playerTimeService->Unwatch(_abortTimer);
    if (_toStation) PrintMainMsg(DELIVER_TO_MSG + _toStation->Name());
    auto* wagon = _questWagon.Get();
    // Read before coupling, because the effect runs from the pickup spot to the place the wagon
    // takes on the train.
    const glm::vec3 start = _pickupWagonArea && _pickupWagonArea->WagonSpawnPoint ? _pickupWagonArea->WagonSpawnPoint->Position()
                                                                                  : transform().Position();
    if (wagon && _train) {
        _train->AddSpecialWagon(*wagon, true);
        PlayAddWagonVfx(start, wagon->transform().Position()).Forget();
    }
    if (_itemGenerator && _toStation) {
        auto* area = _itemGenerator->GetQuestWagonReceiveArea<QuestWagonReceiveArea>(_toStation->transform());
        _receiveWagonArea = Engine::Handle<QuestWagonReceiveArea>(area);
        if (area) {
            // The data has one duration for both ends, so handing the wagon over takes as long as
            // picking it up.
            area->Init(_wagonsData->PickupWagonTime);
            area->Activate();
            _receiveCompleted = area->ReceiveWagonCompletedEvent.Subscribe([this] { ShowSuccessResultAsync().Forget(); });
            // Replaces the navigation target set in Activate, which was the pickup spot.
            if (_trainInteractor) _trainInteractor->ActiveQuestNavigation(area->transform().Position());
        }
    }
    // From here on late start or abort events of the pickup are ignored, so they cannot bring the
    // countdown back.
    _isPickupWagonCompleted = true;
    ShowDestinationAsync().Forget();
}

Engine::Task<void> DeliveryWagonQuestInteractor::ShowDestinationAsync() {
    // The train is held before the half-second wait, so it does not drive off before the camera
    // show begins.
    if (_train) _train->DisableMove();
    // The token ties the wait to this object's lifetime, so the lines below do not run on a
    // destroyed interactor.
    co_await Engine::Async::Delay(0.5f, Engine::Async::LifetimeToken(*this));
    if (_playerTimeService) _playerTimeService->Pause();
    if (!_toStation) co_return;
    const glm::vec3 destination = _toStation->Position();
    Engine::Handle<DeliveryWagonQuestInteractor> self(this);
    co_await ShowPointAsync(destination, GetBlendTime(_train ? _train->transform().Position() : destination, destination),
                            SHOW_DELAY_TIME, [self] {
                                if (self && self->_playerTimeService) self->_playerTimeService->Resume();
                            });
}

void DeliveryWagonQuestInteractor::OnAccident() {
    // Any special wagon on the train counts, even before the quest wagon is coupled.
    if (_train && _train->IsHasSpecialWagons()) ShowFailureResultAsync(YOU_LOST_WAGON_MSG).Forget();
}

void DeliveryWagonQuestInteractor::ResetQuest() {
    if (_isQuestAccepted) _accident = {};
    _receiveCompleted = {};
    // With its end handler gone, the countdown can no longer fail an order that is already over.
    _abortTimerEnd = {};
    _pickupSubscriptions.Clear();
    // The player timers forget the countdown while both still live; at the scene's end they go
    // together.
    if (_playerTimeService) _playerTimeService->Unwatch(_abortTimer);
    ReleaseOrder();
    _isQuestCompleted = true;
}

void DeliveryWagonQuestInteractor::Clear() {
    if (auto* wagon = _questWagon.Get()) {
        // Taken off the train before it is reclaimed, so the train does not keep a wagon that has
        // been given back. Removal goes by type, not by this one wagon.
        if (_train) _train->RemoveSpecialWagonsByType(_wagonsData->WagonType);
        wagon->Reclaim();
    }
    _questWagon = {};
    if (_pickupWagonArea) _pickupWagonArea->Reclaim();
    // A plain pointer does not notice that the area was given back; null makes the checks in the
    // other methods skip it.
    _pickupWagonArea = nullptr;
    if (auto* area = _receiveWagonArea.Get()) area->Reclaim();
    _receiveWagonArea = {};
}

}  // namespace Game::Runtime::Gameplay::Quests
