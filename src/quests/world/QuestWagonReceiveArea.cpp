/*
 * Counts how long a train stands still inside a trigger box and raises an event when the hold time
 * is used up. Awake leaves the box switched off, Init sets the time and switches it on, and
 * Activate opens the area, so physics steps count only after both calls. OnTriggerStay feeds
 * DetectTrain, which updates the view and finishes the area.
 */
#include "quests/world/QuestWagonReceiveArea.h"

#include "platform/async/Async.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/di/Container.h"
#include "platform/physics/BoxCollider.h"
#include "quests/world/QuestWagonAreaView.h"
#include "train/interactor/TrainWorldInteractor.h"
#include "quests/world/IQuestAreaHint.h"

#include <algorithm>

namespace Game::Runtime::Gameplay::Quests {

void QuestWagonReceiveArea::InjectDependencies(Engine::Di::Container& container) {
    _questArea = container.TryResolve<IQuestAreaHint>();
}

void QuestWagonReceiveArea::Awake() {
    if (!_trigger) _trigger = GetComponent<Engine::BoxCollider>();
    if (_trigger) {
        _trigger->IsTrigger = true;
        _trigger->SetEnabled(false);
    }
    if (!_view) _view = GetComponent<QuestWagonAreaView>();
}

void QuestWagonReceiveArea::Init(float initTime) {
    _activateTimer = initTime;
    _fullTime = initTime;
    TriggerEnable(true);
}

void QuestWagonReceiveArea::Activate() {
    if (_view) _view->Show();
    _isCanReceiveWagon = true;
    if (_questArea) _questArea->Bind(&transform(), LabelText);
}

void QuestWagonReceiveArea::TriggerEnable(bool isActive) {
    if (_trigger) _trigger->SetEnabled(isActive);
}

void QuestWagonReceiveArea::Reclaim() {
    if (_questArea) _questArea->Unbind();
    Engine::GameObject::Destroy(&gameObject());
}

void QuestWagonReceiveArea::Reclaim(float delay) {
    ReclaimLater(this, delay, Engine::Async::LifetimeToken(*this)).Forget();
}

// The token is tied to the component's lifetime, so the wait does not resume on a component that
// is already destroyed.
Engine::Task<void> QuestWagonReceiveArea::ReclaimLater(QuestWagonReceiveArea* self, float delay,
                                                      Engine::CancellationToken token) {
    co_await Engine::Async::Delay(delay, token);
    self->Reclaim();
}

void QuestWagonReceiveArea::OnTriggerStay(Engine::Collider& other) {
    auto* train = other.gameObject().GetComponent<Train::TrainWorldInteractor>();
    if (!train) return;
    DetectTrain(train->IsMoving(), Engine::Time::FixedDeltaTime());
}

// With Init(1.0) and steps of 0.25, progress goes 0.75, 0.5, 0.25, 0. The fifth step completes the
// area, because the step that empties the timer still returns early.
void QuestWagonReceiveArea::DetectTrain(bool isMoving, float deltaTime) {
    if (_isActivate || isMoving || !_isCanReceiveWagon) return;
    if (_activateTimer > 0.0f) {
        _activateTimer -= deltaTime;
        _progress = _fullTime > 0.0f ? std::clamp(_activateTimer / _fullTime, 0.0f, 1.0f) : 0.0f;
        if (_view) _view->SetProgress(_progress);
        return;
    }
    _progress = 0.0f;
    // Set before the event is raised, so a listener that leads back here is stopped by the first
    // check.
    _isActivate = true;
    if (_view) _view->HideProgressBarAsync(0.5f).Forget();
    TriggerEnable(false);
    ReceiveWagonCompletedEvent();
}

}  // namespace Game::Runtime::Gameplay::Quests
