#pragma once
// "Deliver wagons": quest wagons wait in pickup areas at stations or quest zones; the train fetches
// each by standing in its area, then hands them over by standing in the receive area at the
// target station. With partial delivery the receive area opens after the first pickup.
#include "quests/config/MainQuestConfigs.h"
#include "quests/delivery/QuestWagonPoints.h"
#include "platform/async/Async.h"
#include "quests/main/BaseMainQuestWorker.h"
#include "stations/progression/ProgressionTask.h"
#include "stations/progression/ResourcesAmounts.h"
#include "quests/main/IIdleQuestStep.h"
#include "quests/navigation/QuestPositionProviders.h"

#include <memory>
#include <vector>

namespace Game::Runtime::Gameplay::Quests {

class QuestWagonReceiveArea;

class DeliveryWagonMainQuestWorker final : public BaseMainQuestWorker<Data::Configs::DeliveryWagonMainQuestConfig>,
                                           public IIdleQuestStep {
public:
    using BaseMainQuestWorker::BaseMainQuestWorker;
    ~DeliveryWagonMainQuestWorker() override;

    MainQuestType Type() const override { return MainQuestType::DeliveryWagon; }
    void Start() override;
    void Stop() override;
    void Clear() override;
    IdleStep GetIdleStep() override;

    const std::vector<QuestWagonPickup>& PickupAreas() const { return _pickupAreas; }
    QuestWagonReceiveArea* ReceiveArea() const { return _receiveArea.Get(); }
    const std::vector<Stations::ResourcesAmounts>& Lines() const { return _wagonsAsResources; }

protected:
    void OnTryShowQuestDetail() override;

private:
    void OnWagonPickedUp(QuestWagonPickupArea* area);
    void CreateReceiveArea();
    void OnWagonsReceived();
    void RefreshTask();

    std::vector<QuestWagonPickup> _pickupAreas;
    std::vector<Stations::ResourcesAmounts> _wagonsAsResources;
    Engine::Handle<QuestWagonReceiveArea> _receiveArea;
    std::vector<Engine::Handle<Train::SpecialWagonController>> _wagonsWithTrain;
    QuestPositionProviders _positionProviders{_questWorkerDataProvider.ShowInfoProvider};
    std::unique_ptr<Stations::ProgressionTask> _task;
    Engine::SubscriptionBag _pickupSubscriptions;
    Engine::Subscription _receiveSubscription;
};

}  // namespace Game::Runtime::Gameplay::Quests
