/*
 * Keeps a passenger wagon's box body fitted to its car and answers whether its train is moving.
 * Awake finds or adds the box, and a new skin or interactor measures it again through FitBody.
 */
#include "train/wagons/WagonController.h"

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "train/interactor/TrainWorldInteractor.h"

namespace Game::Runtime::Gameplay::Train {

void WagonController::Awake() {
    BaseWagonController::Awake();
    _isAlive = true;
    _body = GetComponent<Engine::BoxCollider>();
    if (!_body) {
        _body = &gameObject().AddComponent<Engine::BoxCollider>();
        _body->IsTrigger = true;
    }
    FitBody();
}

void WagonController::SetSkin(TrainId id) {
    BaseWagonController::SetSkin(id);
    FitBody();
}

// An uncoupled wagon has no interactor and counts as standing.
bool WagonController::IsMoving() const { return _interactor && _interactor->IsMoving(); }

void WagonController::SetInteractor(TrainWorldInteractor* interactor) {
    _interactor = interactor;
    FitBody();
}

void WagonController::FitBody() {
    // SetSkin and SetInteractor may run before Awake has found the body.
    if (!_body) return;
    // The car's ends, measured in its own frame; a car without them keeps the standard length.
    const float front = _view ? _view->FrontOffset() : 0.0f;
    const float back = _view ? _view->BackOffset() : 0.0f;
    const float length = front + back > 0.5f ? front + back : DefaultColliderLength;
    // Shifts the box toward the longer end: front 3 and back 2 give length 5 and middle 0.5.
    const float middle = front + back > 0.5f ? (front - back) / 2.0f : 0.0f;
    _body->Size = {ColliderWidth, ColliderHeight, length};
    _body->Center = {0.0f, ColliderHeight / 2.0f, middle};
}

}  // namespace Game::Runtime::Gameplay::Train
