#pragma once
// A wagon order: a quest wagon waits at a pickup spot; the first stop there takes the order, a
// further hold couples the wagon, and holding in the receive area at the destination hands it
// over. While the wagon still waits, driving off from the spot starts (or restarts) a 60 s
// countdown that fails the order; the pickup stops it.
#include "frame/config/SideQuestKinds.h"
#include "frame/types/QuestWagonAreaViewType.h"
#include "platform/core/Object.h"
#include "quests/world/BaseQuestWorldInteractor.h"
#include "shared/timing/SyncedTimer.h"

namespace Game::Runtime::Gameplay::Stations {
class StationController;
}
namespace Game::Runtime::Gameplay::Train {
class SpecialWagonController;
}

namespace Game::Runtime::Gameplay::Quests {

class QuestWagonPickupArea;
class QuestWagonReceiveArea;

class DeliveryWagonQuestInteractor final : public BaseQuestWorldInteractor {
public:
    static constexpr const char* TemplateName = "quests/DeliveryWagonInteractor";
    static constexpr float QUEST_CANCELLATION_TIME = 60.0f;
    static void BuildTemplate(Engine::GameObject& root);

    QuestWagonPickupArea* _pickupWagonArea = nullptr;  // inside the template

    DeliveryWagonQuestInteractor();
    ~DeliveryWagonQuestInteractor() override;

    Data::SideQuestType Type() const override { return Data::SideQuestType::DeliveryWagon; }
    void Init(Engine::Di::Container& container, std::shared_ptr<const Data::Configs::DeliveryWagons> data,
              Stations::StationController& toStation);
    void SetViewType(Data::QuestWagonAreaViewType type);
    const Data::Configs::DeliveryWagons* MyData() const { return _wagonsData.get(); }

    void DetectTrain(bool isMoving) override;
    void Activate() override;
    void ResetQuest() override;
    void Clear() override;
    void Accept() override;

    bool IsPickupWagonCompleted() const { return _isPickupWagonCompleted; }
    const Utils::Timing::SyncedTimer& AbortTimer() const { return _abortTimer; }
    Train::SpecialWagonController* QuestWagon() const { return _questWagon.Get(); }
    QuestWagonReceiveArea* ReceiveArea() const { return _receiveWagonArea.Get(); }

protected:
    void OnDestroy() override;

private:
    void OnPickupStarted();
    void OnPickupAborted();
    void OnPickupCompleted();
    Engine::Task<void> ShowDestinationAsync();
    void OnAccident();

    Engine::Handle<QuestWagonReceiveArea> _receiveWagonArea;
    Engine::Handle<Train::SpecialWagonController> _questWagon;
    Utils::Timing::SyncedTimer _abortTimer;
    bool _isPickupWagonCompleted = false;
    bool _abortTimerStarted = false;
    std::shared_ptr<const Data::Configs::DeliveryWagons> _wagonsData;
    Engine::Subscription _abortTimerEnd;
    Engine::Subscription _accident;
    Engine::Subscription _receiveCompleted;
    Engine::SubscriptionBag _pickupSubscriptions;
};

}  // namespace Game::Runtime::Gameplay::Quests
