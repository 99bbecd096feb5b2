/*
 * Waits for the train's stop event and completes the quest when the reported station is the
 * target. Start looks up the station, subscribes and shows the arrow; the arrival or Stop takes
 * the arrow down. The live subscription also tells Stop whether guidance is still up.
 */
#include "quests/workers/VisitStationMainQuestWorker.h"

#include "quests/navigation/QuestShowInfoProvider.h"
#include "quests/workers/QuestGuidance.h"
#include "stations/StationController.h"
#include "train/interactor/TrainWorldInteractor.h"
#include "world/map/MapController.h"

namespace Game::Runtime::Gameplay::Quests {

void VisitStationMainQuestWorker::Start() {
    MainQuestWorkerBase::Start();
    UpdateProgress();
    auto& data = _questWorkerDataProvider;
    _targetStation = data.MapController ? data.MapController->GetStationByID(Config().TargetStation) : nullptr;
    if (data.TrainInteractor)
        _stopSubscription = data.TrainInteractor->TrainStopAtStationEvent.Subscribe(
            [this](Stations::StationController* station) { OnTrainStop(station); });
    if (_targetStation) QuestGuidance::Show(data, _targetStation->transform(), ArrowSize::Big, ArrowHeight::Default);
}

// A stopped quest takes its arrow and the route toward its station with it.
void VisitStationMainQuestWorker::Stop() {
    // Must be read before the reset below, which would turn it false. After an arrival the
    // subscription is already gone, so guidance is not hidden a second time.
    const bool guiding = _isRunning && _stopSubscription;
    MainQuestWorkerBase::Stop();
    _stopSubscription.Reset();
    if (guiding) QuestGuidance::Hide(_questWorkerDataProvider, _targetStation ? &_targetStation->transform() : nullptr);
}

void VisitStationMainQuestWorker::OnTrainStop(Stations::StationController* station) {
    // Stops at other stations leave the subscription in place, and a null station is ignored even
    // when no target was found.
    if (!station || station != _targetStation) return;
    _stopSubscription.Reset();
    QuestGuidance::Hide(_questWorkerDataProvider, &_targetStation->transform());
    UpdateProgress();
    CompleteQuest();
}

void VisitStationMainQuestWorker::OnTryShowQuestDetail() {
    if (auto* info = _questWorkerDataProvider.ShowInfoProvider) info->ShowStationOnMap(Config().TargetStation);
}

IdleStep VisitStationMainQuestWorker::GetIdleStep() {
    if (!_targetStation) return IdleStep::None();
    return {&_targetStation->transform(), true};
}

}  // namespace Game::Runtime::Gameplay::Quests
