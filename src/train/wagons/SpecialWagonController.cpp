/*
 * Turns the shared wagon into one kind: SetView shows that kind's model and picks up its
 * interaction component, which from then on answers for the wagon's type and passengers.
 */
#include "train/wagons/SpecialWagonController.h"

#include "platform/core/GameObject.h"
#include "train/wagons/SpecialWagonView.h"
#include "train/wagons/special/ISpecialInteractionWagon.h"

namespace Game::Runtime::Gameplay::Train {

void SpecialWagonController::Awake() {
    WagonController::Awake();
    _questWagonView = GetComponent<SpecialWagonView>();
}

// False until SetView has found a component. AddWagon chooses the place in the chain by this
// answer, so a passenger kind needs SetView before coupling.
bool SpecialWagonController::IsCanInteractWithPassengers() const {
    return _activeInteractWagon && _activeInteractWagon->IsCanInteractWithPassengers();
}

Data::SpecialWagonType SpecialWagonController::GetSpecialWagonType() const {
    return _activeInteractWagon ? _activeInteractWagon->WagonType() : Data::SpecialWagonType::Platform;
}

void SpecialWagonController::SetView(Data::SpecialWagonType type) {
    if (_questWagonView) _questWagonView->SetView(type);
    // The component on the model just shown.
    const auto active = gameObject().GetComponentsInChildren<ISpecialInteractionWagon>();
    // A kind without a component clears the old one, so the wagon does not go on answering as its
    // former kind.
    _activeInteractWagon = active.empty() ? nullptr : active.front();
    if (_activeInteractWagon) _activeInteractWagon->ActivateSpecialElements();
}

Engine::Transform* SpecialWagonController::ItemSpawnPoint() const {
    auto* marker = gameObject().GetComponentInChildren<QuestItemPointTeg>(true);
    return marker ? &marker->transform() : nullptr;
}

void SpecialWagonController::Reclaim() { Engine::GameObject::Destroy(&gameObject()); }

}  // namespace Game::Runtime::Gameplay::Train
