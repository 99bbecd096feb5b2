#pragma once
// "Deliver passengers": quest passengers wait at their stations; each that boards raises its line
// on the card, each that gets off at the target station is one delivery in the saved progress.
// Only quest passengers count: an ordinary passenger is never taken for a tracked one.
#include "quests/config/MainQuestConfigs.h"
#include "quests/delivery/QuestPassengerSpawner.h"
#include "platform/async/Async.h"
#include "quests/main/BaseMainQuestWorker.h"
#include "stations/progression/ProgressionTask.h"
#include "stations/progression/ResourcesAmounts.h"
#include "quests/main/IIdleQuestStep.h"
#include "quests/navigation/QuestPositionProviders.h"

#include <map>
#include <memory>
#include <vector>

namespace Game::Runtime::Gameplay::Units {
class IUnit;
}
namespace Game::Runtime::Gameplay::Train::Stats {
class IUnit;
}

namespace Game::Runtime::Gameplay::Quests {

class DeliveryPassengersQuestWorker final
    : public BaseMainQuestWorker<Data::Configs::DeliveryPassengersMainQuestConfig>,
      public IIdleQuestStep {
public:
    using BaseMainQuestWorker::BaseMainQuestWorker;
    ~DeliveryPassengersQuestWorker() override;

    MainQuestType Type() const override { return MainQuestType::DeliveryPassengers; }
    void Start() override;
    void Stop() override;
    IdleStep GetIdleStep() override;

    int32_t TrackedCount() const { return static_cast<int32_t>(_trackedPassengers.size()); }
    const std::vector<Stations::ResourcesAmounts>& Lines() const { return _passengersAsResources; }

protected:
    void OnTryShowQuestDetail() override;

private:
    void OnUnitBoarded(const Train::Stats::IUnit& unit);
    void OnReceivePassenger(Units::IUnit* unit);
    void ShowTargetGuidance();
    void HideTargetGuidance();
    void Unsubscribe();
    void RegisterPositionProviders();

    std::vector<Data::QuestPassengerType> _trackedPassengers;
    std::vector<Stations::ResourcesAmounts> _passengersAsResources;
    TrackedQuestPassengers _trackedUnits;
    bool _isShowTargetArrow = false;
    QuestPositionProviders _positionProviders{_questWorkerDataProvider.ShowInfoProvider};
    std::unique_ptr<Stations::ProgressionTask> _task;
    Engine::Subscription _boardSubscription;
    Engine::Subscription _receiveSubscription;
};

}  // namespace Game::Runtime::Gameplay::Quests
