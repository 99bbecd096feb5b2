/*
 * Carries one accepted order from start to result. Start asks the derived worker for an
 * interactor, subscribes to its three outcomes and activates it; an outcome then reclaims the
 * interactor, clears the order's state and publishes the result. The lookups at the end serve the
 * derived workers' feasibility checks and give null, zero or an empty list when the scene lacks
 * the object they need.
 */
#include "quests/side/BaseSideQuestWorker.h"

#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "quests/world/BaseQuestWorldInteractor.h"
#include "stations/StationController.h"
#include "train/TrainController.h"
#include "train/stats/GameStatsCalculator.h"
#include "world/map/MapController.h"

namespace Game::Runtime::Gameplay::Quests::Side {

BaseSideQuestWorker::BaseSideQuestWorker(Engine::Di::Container& container)
    : _calculator(container.TryResolve<Services::Calculations::GameStatsCalculator>()), _diContainer(container) {}

BaseSideQuestWorker::~BaseSideQuestWorker() = default;

int32_t BaseSideQuestWorker::CalculateReward() const {
    const auto* data = MyData();
    // Worth nothing while there is no current record or the scene has no calculator.
    return data && _calculator ? _calculator->CalculateSideQuestRewardCoinAmount(data->CoinRewardAmount) : 0;
}

std::string BaseSideQuestWorker::Title() const { return _myCurrentQuestData ? _myCurrentQuestData->id : std::string(); }

BaseQuestWorldInteractor* BaseSideQuestWorker::Interactor() const { return _interactor.Get(); }

void BaseSideQuestWorker::Start() {
    auto* interactor = CreateInteractor();
    _interactor = Engine::Handle<BaseQuestWorldInteractor>(interactor);
    if (!interactor) {
        // Without its world object the order cannot be played; it ends as if abandoned.
        Engine::Log::Warning("[SideQuest] No interactor for order '{}'; the order is dropped", Title());
        SendResult(SideQuestResult::Aborted);
        return;
    }
    // Subscribed before Activate, so an outcome raised during activation already has a listener.
    _interactorSubscriptions += interactor->OnCompletedEvent.Subscribe([this] { OnInteractorResult(SideQuestResult::Completed); });
    _interactorSubscriptions += interactor->OnFailEvent.Subscribe([this] { OnInteractorResult(SideQuestResult::Failure); });
    _interactorSubscriptions += interactor->OnAbortedEvent.Subscribe([this] { OnInteractorResult(SideQuestResult::Aborted); });
    interactor->Activate();
    IsRunning = true;
}

void BaseSideQuestWorker::OnInteractorResult(SideQuestResult result) {
    // Reclaimed first, because Clear drops the only handle this worker has to it.
    if (auto* interactor = _interactor.Get()) interactor->Reclaim();
    // Listeners of OnSetResultEvent run after this, so they find Title empty and Interactor null.
    Clear();
    SendResult(result);
}

void BaseSideQuestWorker::SendResult(SideQuestResult result) {
    // Both fields are final before the event goes out, since listeners receive the worker itself
    // and read them from it.
    IsRunning = false;
    Result = result;
    OnSetResultEvent.Invoke(*this);
}

void BaseSideQuestWorker::Clear() {
    _interactorSubscriptions.Clear();
    _interactor = {};
    _myCurrentQuestData.reset();
}

void BaseSideQuestWorker::Stop() {
    if (_interactor.Get()) Clear();
}

World::MapController* BaseSideQuestWorker::Map() const { return _diContainer.TryResolve<World::MapController>(); }

Train::TrainController* BaseSideQuestWorker::Train() const { return _diContainer.TryResolve<Train::TrainController>(); }

glm::vec3 BaseSideQuestWorker::TrainPosition() const {
    auto* train = Train();
    // Without a train, distances are measured from the world origin.
    return train ? train->transform().Position() : glm::vec3(0.0f);
}

std::vector<Stations::StationController*> BaseSideQuestWorker::ActiveStations() const {
    std::vector<Stations::StationController*> active;
    if (auto* map = Map())
        for (auto* station : map->GetAllStations())
            if (station && station->IsActive()) active.push_back(station);
    return active;
}

}  // namespace Game::Runtime::Gameplay::Quests::Side
