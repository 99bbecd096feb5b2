/*
 * Runs a quest in which the train collects waiting wagons and hands them over at a target station.
 * Each pickup moves an entry from _pickupAreas to _wagonsWithTrain and raises the single resource
 * line; the handover empties _wagonsWithTrain into the saved count. Depending on the config, the
 * receive area appears after the last pickup or after the first, and it can be created again for
 * later rounds. Stop ends subscriptions and guidance but leaves the placed objects, which Clear
 * removes.
 */
#include "quests/delivery/DeliveryWagonMainQuestWorker.h"

#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "quests/navigation/QuestShowInfoProvider.h"
#include "quests/workers/QuestGuidance.h"
#include "quests/world/QuestWagonPickupArea.h"
#include "quests/world/QuestWagonReceiveArea.h"
#include "shared/factories/ItemGenerator.h"
#include "stations/StationController.h"
#include "stations/progression/ProgressionTask.h"
#include "train/TrainController.h"
#include "train/wagons/SpecialWagonController.h"
#include "world/map/MapController.h"

namespace Game::Runtime::Gameplay::Quests {

DeliveryWagonMainQuestWorker::~DeliveryWagonMainQuestWorker() = default;

void DeliveryWagonMainQuestWorker::Start() {
    MainQuestWorkerBase::Start();
    auto& data = _questWorkerDataProvider;
    _targetStation = data.MapController ? data.MapController->GetStationByID(Config().TargetStation) : nullptr;
    const auto& points = Config().Wagons.Points;
    // The saved count doubles as the start index into the point list: with 2 saved, points 0 and 1
    // are not placed again.
    const int32_t delivered = QuestSave().CurrentValue;
    _pickupAreas = QuestWagonPoints::PlaceFrom(data, points, delivered, _pickupSubscriptions,
                                               [this](QuestWagonPickupArea* area) { OnWagonPickedUp(area); });
    // Empty when the saved count has reached the end of the list, and also when none of the
    // remaining points could be placed.
    if (_pickupAreas.empty()) {
        CompleteQuest();
        return;
    }
    // The requirement is built from what was really placed. With 5 points and 2 delivered, three
    // placed wagons give 2 of 5; if one point is left out, the line reads 2 of 4 and can still be
    // filled.
    _wagonsAsResources = {{delivered, {Data::ResourceType::Wagon, static_cast<int32_t>(_pickupAreas.size()) + delivered}}};
    // A wagon is got at the nearest waiting pickup, or (all picked up) delivered at the target.
    _positionProviders.Add(Data::ResourceType::Wagon, [this](Data::ResourceType) -> Engine::Transform* {
        if (auto* anchor = QuestWagonPoints::NearestAnchor(_questWorkerDataProvider, _pickupAreas)) return anchor;
        return _targetStation ? &_targetStation->transform() : nullptr;
    });
    _task = Stations::ProgressionTask::TrackResourcesList(_wagonsAsResources, QuestId());
    _progressionTask = _task.get();
    UpdateProgress();
}

// A stopped quest takes its arrows with it (over the waiting wagons and over the target station)
// and the route guidance; whatever its scene already destroyed is passed over.
void DeliveryWagonMainQuestWorker::Stop() {
    // Taken before the base Stop, which may change it.
    const bool running = _isRunning;
    MainQuestWorkerBase::Stop();
    _pickupSubscriptions.Clear();
    _receiveSubscription.Reset();
    _positionProviders.Clear();
    if (!running) return;
    auto& data = _questWorkerDataProvider;
    QuestWagonPoints::HideArrows(data, _pickupAreas);
    if (_targetStation) QuestGuidance::HideArrow(data, _targetStation->transform());
    QuestGuidance::StopGuide(data);
}

// The quest's objects go with it: waiting wagons, their areas and the receive area.
void DeliveryWagonMainQuestWorker::Clear() {
    // Covers only wagons still waiting: a picked-up wagon has left this list, so it stays with the
    // train.
    for (auto& pickup : _pickupAreas) QuestWagonPoints::Discard(pickup);
    _pickupAreas.clear();
    if (_receiveArea) _receiveArea->Reclaim();
    _receiveArea.Reset();
    MainQuestWorkerBase::Clear();
}

// Pushes the current line into the task. Call it after changing _wagonsAsResources, or the task is
// not told of the change.
void DeliveryWagonMainQuestWorker::RefreshTask() {
    if (!_task) return;
    _task->SetTrackedResources(_wagonsAsResources);
    _task->UpdateResources();
}

void DeliveryWagonMainQuestWorker::OnWagonPickedUp(QuestWagonPickupArea* area) {
    // An area that is not in the list is ignored, so a repeated event for the same area counts
    // once.
    auto it = std::find_if(_pickupAreas.begin(), _pickupAreas.end(), [area](auto& p) { return p.Area.Get() == area; });
    if (it == _pickupAreas.end()) return;
    // Copied out because erasing invalidates the iterator, and the handles are still needed for
    // coupling.
    QuestWagonPickup pickup = *it;
    _pickupAreas.erase(it);
    auto& data = _questWorkerDataProvider;
    // The arrow hangs on the area's spawn point, so it is taken off before Couple reclaims the
    // area.
    if (area->WagonSpawnPoint) QuestGuidance::HideArrow(data, *area->WagonSpawnPoint);
    QuestWagonPoints::Couple(data, pickup);
    if (pickup.Wagon) _wagonsWithTrain.push_back(pickup.Wagon);
    if (!_wagonsAsResources.empty()) ++_wagonsAsResources.front().Available;
    RefreshTask();
    if (_pickupAreas.empty()) _positionProviders.Remove(Data::ResourceType::Wagon);
    // One receive area exists at a time. With 3 wagons and no partial delivery it is created on
    // the third pickup; with partial delivery on the first, and again on the next pickup after a
    // handover has reset the handle.
    if (!_receiveArea && (_pickupAreas.empty() || Config().AllowPartialDelivery)) CreateReceiveArea();
    // Route guidance to the target waits until nothing is left to fetch, even if partial delivery
    // has already opened the receive area.
    if (_pickupAreas.empty() && _targetStation) QuestGuidance::Guide(data, _targetStation->transform());
    UpdateProgressSelfPriority();
}

void DeliveryWagonMainQuestWorker::CreateReceiveArea() {
    auto& data = _questWorkerDataProvider;
    // Leaving early keeps _receiveArea null, so a later pickup tries again.
    if (!_targetStation || !data.ItemGenerator) return;
    _receiveArea = data.ItemGenerator->GetQuestWagonReceiveArea<QuestWagonReceiveArea>(_targetStation->transform());
    if (!_receiveArea) return;
    _receiveArea->Init(1.0f);
    _receiveArea->Activate();
    _receiveSubscription = _receiveArea->ReceiveWagonCompletedEvent.Subscribe([this] { OnWagonsReceived(); });
    QuestGuidance::ShowArrow(data, _targetStation->transform(), ArrowSize::Big, ArrowHeight::Default);
}

void DeliveryWagonMainQuestWorker::OnWagonsReceived() {
    auto& data = _questWorkerDataProvider;
    if (_targetStation) QuestGuidance::Hide(data, &_targetStation->transform());
    const Stations::ResourcesAmounts line = _wagonsAsResources.empty() ? Stations::ResourcesAmounts{} : _wagonsAsResources.front();
    Train::TrainController* train = data.Container ? data.Container->TryResolve<Train::TrainController>() : nullptr;
    for (auto& wagon : _wagonsWithTrain) {
        if (train && wagon) train->RemoveSpecialWagonsByType(wagon->GetSpecialWagonType());
        // Counts each handed-over entry, even if its wagon handle has gone null or no train is
        // resolved.
        ++QuestSave().CurrentValue;
    }
    // Emptied so that the next partial handover does not count these wagons again.
    _wagonsWithTrain.clear();
    _receiveSubscription.Reset();
    // Reclaimed with a delay, but the handle is dropped at once, which lets the next pickup create
    // a new area.
    if (_receiveArea) _receiveArea->Reclaim(2.0f);
    _receiveArea.Reset();
    UpdateProgressSelfPriority();
    // Available counts pickups, not deliveries, but every wagon picked up so far has just been
    // handed over, so here the two agree. With 5 required, a handover at 4 leaves the quest
    // running and the one at 5 completes it.
    if (line.Available >= line.Required.Amount) CompleteQuest();
}

void DeliveryWagonMainQuestWorker::OnTryShowQuestDetail() {
    auto* info = _questWorkerDataProvider.ShowInfoProvider;
    if (!info) return;
    if (auto* anchor = QuestWagonPoints::NearestAnchor(_questWorkerDataProvider, _pickupAreas)) info->ShowMapPoint(*anchor, nullptr);
    else if (_targetStation) info->ShowMapPoint(_targetStation->transform(), nullptr);
}

IdleStep DeliveryWagonMainQuestWorker::GetIdleStep() {
    // Without a target there is no step, even while wagons wait. Otherwise the order is nearest
    // waiting wagon, the platform spawn position, then the station itself.
    if (!_targetStation) return IdleStep::None();
    if (auto* anchor = QuestWagonPoints::NearestAnchor(_questWorkerDataProvider, _pickupAreas)) return {anchor, true};
    if (_targetStation->PlatformSpawnPosition) return {_targetStation->PlatformSpawnPosition, true};
    return {&_targetStation->transform(), true};
}

}  // namespace Game::Runtime::Gameplay::Quests
