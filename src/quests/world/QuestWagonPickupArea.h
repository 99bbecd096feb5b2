#pragma once
// Where a quest wagon waits for the train: once the train has stood still inside for the hold
// time, the area reports the pickup (once) and its owner couples the wagon. Driving off during a
// hold pauses the count; stopping again goes on from where it was.
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/physics/ITriggerListener.h"
#include "frame/types/QuestWagonAreaViewType.h"

namespace Engine {
class BoxCollider;
}

namespace Game::Runtime::Gameplay::Quests {

class IQuestAreaHint;
class QuestWagonAreaView;

class QuestWagonPickupArea final : public Engine::Component, public Engine::ITriggerListener {
public:
    static constexpr const char* LabelText = "<sprite=4> PICK UP THE CAR";

    Engine::Transform* WagonSpawnPoint = nullptr;
    Engine::BoxCollider* _trigger = nullptr;
    QuestWagonAreaView* _view = nullptr;

    void InjectDependencies(Engine::Di::Container& container) override;

    void Init(float initTime, bool isAutoStartProcess);
    void Show();
    void Hide();
    void ActivatePickupProcess() { _isCanPickupWagon = true; }
    void TriggerEnable(bool isActive);
    void SetViewType(Data::QuestWagonAreaViewType type);
    void Reclaim();
    void Reclaim(float delay);

    // One detection of a part of the train inside the area (the physics step calls it).
    void DetectTrain(bool isMoving, float deltaTime);

    bool IsCompleted() const { return _isCompleted; }
    bool IsWork() const { return _isWork; }
    float Progress() const { return _progress; }
    float RemainingTime() const { return _activateTimer; }

    Engine::Event<QuestWagonPickupArea*> WagonPickupCompletedEvent;
    Engine::Event<> WagonPickupStartedEvent;
    Engine::Event<> WagonPickupAbortedEvent;

    void OnTriggerStay(Engine::Collider& other) override;

protected:
    void Awake() override;

private:
    static Engine::Task<void> ReclaimLater(QuestWagonPickupArea* self, float delay, Engine::CancellationToken token);
    void UpdateProgress();

    float _activateTimer = 0.0f;
    float _progress = 1.0f;
    bool _isCompleted = false;
    float _fullTime = 0.0f;
    bool _isCanPickupWagon = false;
    bool _isWork = false;
    IQuestAreaHint* _questArea = nullptr;  // the HUD's hint over the area, when the scene has one
};

}  // namespace Game::Runtime::Gameplay::Quests
