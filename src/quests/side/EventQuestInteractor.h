#pragma once
// An event order: an incident breaks out at a station, the order's quest wagon waits at a spot
// (a quest zone or another station), and once it is coupled and the train stands at the station
// again, the player ends the incident with the tap mini-game of its cut-scene zone. The
// interactor stands at that station; the order fails when the train has an accident while it
// carries a special wagon or while the mini-game runs.
#include "frame/config/SideQuestKinds.h"
#include "frame/types/QuestWagonAreaViewType.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/core/Object.h"
#include "quests/world/BaseQuestWorldInteractor.h"

#include <memory>

namespace Game::Runtime::Gameplay::Stations {
class StationController;
}
namespace Game::Runtime::Gameplay::Train {
class SpecialWagonController;
}

namespace Game::Runtime::Gameplay::Quests {

class BaseQuestCutsceneZone;
class QuestTargetPointView;
class QuestWagonPickupArea;

class EventQuestInteractor final : public BaseQuestWorldInteractor {
public:
    static constexpr const char* TemplateName = "quests/EventQuestInteractor";
    static void BuildTemplate(Engine::GameObject& root);

    EventQuestInteractor();
    ~EventQuestInteractor() override;

    Data::SideQuestType Type() const override { return Data::SideQuestType::EventQuest; }
    void Init(Engine::Di::Container& container, std::shared_ptr<const Data::Configs::EventQuest> data,
              Engine::Transform& wagonSpawnPoint, Stations::StationController& toStation);
    void SetViewType(Data::QuestWagonAreaViewType type) { _questWagonAreaViewType = type; }
    const Data::Configs::EventQuest* MyData() const { return _eventData.get(); }

    void DetectTrain(bool isMoving) override;
    void Activate() override;
    void ResetQuest() override;
    void Clear() override;
    void Reclaim() override;
    void Abort() override;
    void Accept() override;

    bool IsPickUpWagonCompleted() const { return _isPickUpWagonCompleted; }
    bool IsRunningFinalStage() const { return _isRunningFinalStage; }
    // Successful taps still needed while the mini-game runs.
    int32_t TapsLeft() const { return _tapsLeft; }
    QuestWagonPickupArea* PickupArea() const { return _pickupWagonArea.Get(); }
    BaseQuestCutsceneZone* Cutscene() const { return _cutscene.Get(); }
    Train::SpecialWagonController* QuestWagon() const { return _questWagon.Get(); }
    QuestTargetPointView* DestinationMarker() const { return _destinationPointZone.Get(); }
    Data::QuestWagonAreaViewType ViewType() const { return _questWagonAreaViewType; }

protected:
    void OnDestroy() override;

private:
    Engine::Task<void> IntroductionAsync();
    Engine::Task<void> FinalStageAsync();
    void SpawnQuestWagon();
    void OnPickupCompleted();
    void OnAccident();

    Engine::Handle<Engine::GameObject> _wagonSpawnPoint;
    Engine::Handle<QuestWagonPickupArea> _pickupWagonArea;
    Engine::Handle<Train::SpecialWagonController> _questWagon;
    Engine::Handle<BaseQuestCutsceneZone> _cutscene;
    bool _isChoiceHasBeen = false;
    bool _isPickUpWagonCompleted = false;
    bool _isRunningFinalStage = false;
    Engine::Handle<QuestTargetPointView> _destinationPointZone;
    std::unique_ptr<Engine::CancellationTokenSource> _finalProcessCts;
    Data::QuestWagonAreaViewType _questWagonAreaViewType = Data::QuestWagonAreaViewType::Generic;
    int32_t _tapsLeft = 0;
    std::shared_ptr<const Data::Configs::EventQuest> _eventData;
    Engine::Subscription _accident;
    Engine::Subscription _pickupCompleted;
};

}  // namespace Game::Runtime::Gameplay::Quests
