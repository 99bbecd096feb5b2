#pragma once
// Where the train hands a quest wagon over at its destination: once activated, standing still
// inside for the hold time reports the hand-over (once). Moving only pauses the count.
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/physics/ITriggerListener.h"

namespace Engine {
class BoxCollider;
}

namespace Game::Runtime::Gameplay::Quests {

class IQuestAreaHint;
class QuestWagonAreaView;

class QuestWagonReceiveArea final : public Engine::Component, public Engine::ITriggerListener {
public:
    static constexpr const char* LabelText = "<sprite=4> DELIVER THE CAR HERE";

    Engine::BoxCollider* _trigger = nullptr;
    QuestWagonAreaView* _view = nullptr;

    void InjectDependencies(Engine::Di::Container& container) override;

    void Init(float initTime);
    void Activate();
    void TriggerEnable(bool isActive);
    void Reclaim();
    void Reclaim(float delay);

    void DetectTrain(bool isMoving, float deltaTime);

    bool IsActivate() const { return _isActivate; }
    bool IsCanReceive() const { return _isCanReceiveWagon; }
    float Progress() const { return _progress; }

    Engine::Event<> ReceiveWagonCompletedEvent;

    void OnTriggerStay(Engine::Collider& other) override;

protected:
    void Awake() override;

private:
    static Engine::Task<void> ReclaimLater(QuestWagonReceiveArea* self, float delay, Engine::CancellationToken token);

    float _activateTimer = 0.0f;
    float _progress = 1.0f;
    bool _isActivate = false;
    float _fullTime = 0.0f;
    bool _isCanReceiveWagon = false;
    IQuestAreaHint* _questArea = nullptr;  // the HUD's hint over the area, when the scene has one
};

}  // namespace Game::Runtime::Gameplay::Quests
