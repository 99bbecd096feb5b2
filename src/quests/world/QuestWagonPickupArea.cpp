#include "quests/world/QuestWagonPickupArea.h"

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

void QuestWagonPickupArea::InjectDependencies(Engine::Di::Container& container) {
    _questArea = container.TryResolve<IQuestAreaHint>();
}

void QuestWagonPickupArea::Awake() {
    if (!_trigger) _trigger = GetComponent<Engine::BoxCollider>();
    if (_trigger) {
        _trigger->IsTrigger = true;
        _trigger->SetEnabled(false);
    }
    if (!_view) _view = GetComponent<QuestWagonAreaView>();
    if (_view) _view->Hide();
}

void QuestWagonPickupArea::Init(float initTime, bool isAutoStartProcess) {
    _activateTimer = initTime;
    _fullTime = initTime;
    _isCanPickupWagon = isAutoStartProcess;
    TriggerEnable(true);
}

void QuestWagonPickupArea::Show() {
    if (_view) _view->Show();
    if (_questArea) _questArea->Bind(&transform(), LabelText);
}

void QuestWagonPickupArea::Hide() {
    if (_view) _view->Hide();
    if (_questArea) _questArea->Unbind();
}

void QuestWagonPickupArea::TriggerEnable(bool isActive) {
    if (_trigger) _trigger->SetEnabled(isActive);
}

void QuestWagonPickupArea::SetViewType(Data::QuestWagonAreaViewType type) {
    if (_view) _view->SetViewType(type);
}

void QuestWagonPickupArea::Reclaim() {
    if (_questArea) _questArea->Unbind();
    Engine::GameObject::Destroy(&gameObject());
}

void QuestWagonPickupArea::Reclaim(float delay) {
    ReclaimLater(this, delay, Engine::Async::LifetimeToken(*this)).Forget();
}

Engine::Task<void> QuestWagonPickupArea::ReclaimLater(QuestWagonPickupArea* self, float delay,
                                                     Engine::CancellationToken token) {
    co_await Engine::Async::Delay(delay, token);
    self->Reclaim();
}

void QuestWagonPickupArea::OnTriggerStay(Engine::Collider& other) {
    auto* train = other.gameObject().GetComponent<Train::TrainWorldInteractor>();
    if (!train) return;
    DetectTrain(train->IsMoving(), Engine::Time::FixedDeltaTime());
}

void QuestWagonPickupArea::DetectTrain(bool isMoving, float deltaTime) {
    if (_isCompleted || !_isCanPickupWagon) return;
    if (!isMoving) {
        if (!_isWork) {
            _isWork = true;
            WagonPickupStartedEvent();
        }
        if (_activateTimer > 0.0f) {
            _activateTimer -= deltaTime;
            UpdateProgress();
            return;
        }
        _progress = 0.0f;
        _isCompleted = true;
        if (_view) _view->HideProgressBarAsync(0.5f).Forget();
        TriggerEnable(false);
        WagonPickupCompletedEvent(this);
        return;
    }
    if (_isWork) {
        WagonPickupAbortedEvent();
        _isWork = false;
    }
}

void QuestWagonPickupArea::UpdateProgress() {
    _progress = _fullTime > 0.0f ? std::clamp(_activateTimer / _fullTime, 0.0f, 1.0f) : 0.0f;
    if (_view) _view->SetProgress(_progress);
}

}  // namespace Game::Runtime::Gameplay::Quests
