/*
 * Runs a quest that is finished once its spawned passengers have been handed in at the target
 * station. Start spawns those not yet delivered and subscribes to two events: boarding moves a
 * passenger off the waiting list and raises its resource line, arrival raises the saved count. The
 * lists therefore shrink at different times, _trackedUnits on boarding and _trackedPassengers on
 * delivery, while _passengersAsResources keeps its lines throughout. Map point, idle step and
 * position providers look at who still waits and otherwise fall back to the target station.
 */
#include "quests/delivery/DeliveryPassengersQuestWorker.h"

#include "frame/constants/GameConstants.h"
#include "quests/delivery/QuestPassengerSpawner.h"
#include "quests/navigation/QuestShowInfoProvider.h"
#include "quests/workers/QuestGuidance.h"
#include "stations/StationController.h"
#include "stations/progression/ProgressionTask.h"
#include "stations/units/IUnit.h"
#include "train/stats/TrainStatsService.h"
#include "world/map/MapController.h"

namespace Game::Runtime::Gameplay::Quests {

DeliveryPassengersQuestWorker::~DeliveryPassengersQuestWorker() = default;

void DeliveryPassengersQuestWorker::Start() {
    MainQuestWorkerBase::Start();
    auto& data = _questWorkerDataProvider;
    // Stays null without a map controller; each later use of the pointer tests it first.
    _targetStation = data.MapController ? data.MapController->GetStationByID(Config().TargetStation) : nullptr;
    auto entries = QuestPassengerSpawner::Expand(Config().Passengers);
    // Signed arithmetic lets a saved count above the list size come out negative instead of
    // wrapping. With 5 passengers configured and 5 saved, the result is 0 and the quest completes
    // before anything is spawned or subscribed.
    if (static_cast<int32_t>(entries.size()) - QuestSave().CurrentValue <= 0) {
        CompleteQuest();
        return;
    }
    QuestPassengerSpawner::DropDelivered(entries, QuestSave().CurrentValue);
    auto spawned = QuestPassengerSpawner::Spawn(data, entries, Config().TargetStation);
    _trackedPassengers = std::move(spawned.Tracked);
    _trackedUnits = std::move(spawned.Units);
    _passengersAsResources = std::move(spawned.Lines);
    // Needs the lines filled in just above, since it adds one provider per line.
    RegisterPositionProviders();
    if (_targetStation)
        _receiveSubscription = _targetStation->OnReceivePassengerEvent.Subscribe([this](Units::IUnit* u) { OnReceivePassenger(u); });
    if (data.TrainStats)
        _boardSubscription = data.TrainStats->OnAddUnitEvent.Subscribe([this](const Train::Stats::IUnit& u) { OnUnitBoarded(u); });
    _task = Stations::ProgressionTask::TrackResourcesList(_passengersAsResources, QuestId());
    // _task keeps ownership; this is a plain pointer to the same object.
    _progressionTask = _task.get();
    UpdateProgress();
}

// A stopped quest takes its arrows with it (over the passengers still waiting and over the target
// station) and the route guidance; whatever its scene already destroyed is passed over.
void DeliveryPassengersQuestWorker::Stop() {
    // Read before the base Stop, which may change the flag. Subscriptions and providers are
    // released either way because their callbacks capture this; only the arrows and the guide
    // depend on the quest having run.
    const bool running = _isRunning;
    MainQuestWorkerBase::Stop();
    Unsubscribe();
    _positionProviders.Clear();
    if (!running) return;
    QuestPassengerSpawner::HideArrows(_questWorkerDataProvider, _trackedUnits);
    HideTargetGuidance();
    QuestGuidance::StopGuide(_questWorkerDataProvider);
}

void DeliveryPassengersQuestWorker::Unsubscribe() {
    _boardSubscription.Reset();
    _receiveSubscription.Reset();
}

void DeliveryPassengersQuestWorker::OnUnitBoarded(const Train::Stats::IUnit& unit) {
    const auto& card = unit.TravelCard();
    // An ordinary passenger wears the Coach look too: only a quest card is one of ours.
    if (!card.IsQuestPassenger) return;
    // Taken off the waiting list first, so a later nearest-station search no longer leads to this
    // passenger.
    QuestPassengerSpawner::Untrack(_questWorkerDataProvider, _trackedUnits, unit);
    const auto kind = Data::GameConstants::SpecialUnits::AsResource(card.QuestPassengerType);
    for (auto& line : _passengersAsResources) {
        if (line.Required.Type != kind) continue;
        // The line is capped at its required amount. With 3 required, the third boarding moves 2
        // to 3 and removes the provider for that kind; a further one leaves it at 3.
        if (line.Available < line.Required.Amount) ++line.Available;
        if (line.Available >= line.Required.Amount) _positionProviders.Remove(kind);
        break;
    }
    if (_task) {
        // The task is given the changed lines before it is told to update from them.
        _task->SetTrackedResources(_passengersAsResources);
        _task->UpdateResources();
    }
    ShowTargetGuidance();
    UpdateProgressSelfPriority();
}

void DeliveryPassengersQuestWorker::OnReceivePassenger(Units::IUnit* unit) {
    if (!unit || !unit->MyCard().IsQuestPassenger) return;
    // Matches by kind, not by unit, so passengers of one kind are interchangeable. Only the first
    // match is erased: from {A, B, A}, an arriving A leaves {B, A}.
    auto tracked = std::find(_trackedPassengers.begin(), _trackedPassengers.end(), unit->MyCard().QuestPassengerType);
    if (tracked == _trackedPassengers.end()) return;
    _trackedPassengers.erase(tracked);
    ++QuestSave().CurrentValue;
    // The target arrow goes with each delivery; the next quest passenger to board brings it back.
    HideTargetGuidance();
    UpdateProgressSelfPriority();
    if (!_trackedPassengers.empty()) return;
    // Both events are dropped before completion, so no boarding or arrival reaches this worker
    // once the quest is done.
    Unsubscribe();
    CompleteQuest();
}

// Where a kind of the quest's passengers is got: the nearest station where one still waits, else
// the target station.
void DeliveryPassengersQuestWorker::RegisterPositionProviders() {
    for (const auto& line : _passengersAsResources)
        _positionProviders.Add(line.Required.Type, [this](Data::ResourceType kind) -> Engine::Transform* {
            // Evaluated when the provider is asked, not when it is registered, so the answer
            // follows the shrinking waiting list.
            if (auto* waiting = QuestPassengerSpawner::NearestWaiting(_questWorkerDataProvider, _trackedUnits, kind))
                return &waiting->transform();
            return _targetStation ? &_targetStation->transform() : nullptr;
        });
}

void DeliveryPassengersQuestWorker::ShowTargetGuidance() {
    // The flag pairs showing with hiding: a second boarding does not show the guidance twice, and
    // hiding without a previous show does nothing.
    if (_isShowTargetArrow || !_targetStation) return;
    _isShowTargetArrow = true;
    QuestGuidance::Show(_questWorkerDataProvider, _targetStation->transform(), ArrowSize::Big, ArrowHeight::Default);
}

void DeliveryPassengersQuestWorker::HideTargetGuidance() {
    if (!_isShowTargetArrow || !_targetStation) return;
    _isShowTargetArrow = false;
    QuestGuidance::Hide(_questWorkerDataProvider, &_targetStation->transform());
}

void DeliveryPassengersQuestWorker::OnTryShowQuestDetail() {
    auto* info = _questWorkerDataProvider.ShowInfoProvider;
    if (!info) return;
    auto* stats = _questWorkerDataProvider.TrainStats;
    auto* waiting = QuestPassengerSpawner::NearestWaiting(_questWorkerDataProvider, _trackedUnits);
    // A full train cannot take anyone on, so the target is shown even while passengers wait.
    // Without train stats the train counts as not full.
    if ((stats && stats->IsMaxCount()) || !waiting) {
        if (_targetStation) info->ShowMapPoint(_targetStation->transform(), nullptr);
        return;
    }
    info->ShowMapPoint(waiting->transform(), nullptr);
}

IdleStep DeliveryPassengersQuestWorker::GetIdleStep() {
    // The target is required even when passengers are waiting; without it there is no idle step at
    // all.
    if (!_targetStation) return IdleStep::None();
    if (auto* waiting = QuestPassengerSpawner::NearestWaiting(_questWorkerDataProvider, _trackedUnits))
        return {&waiting->transform(), false};
    return {&_targetStation->transform(), false};
}

}  // namespace Game::Runtime::Gameplay::Quests
