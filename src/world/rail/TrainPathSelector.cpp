/*
 * Keeps the train flags of a junction's triggers up to date as the train enters and leaves them.
 * Entering one selector also writes the ignore flags of the selectors linked to it, so the flags
 * of a linked group have to be read together.
 */
#include "world/rail/TrainPathSelector.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "train/interactor/TrainWorldInteractor.h"

namespace Game::Runtime::Gameplay::World {

namespace {
bool IsTrain(Engine::Collider& other) {
    return other.gameObject().GetComponentInParent<Train::TrainWorldInteractor>() != nullptr;
}
}  // namespace

void TrainPathSelector::Awake() {
    if (auto* box = gameObject().GetComponent<Engine::BoxCollider>()) box->IsTrigger = true;
}

void TrainPathSelector::OnTriggerEnter(Engine::Collider& other) {
    if (!IsTrain(other)) return;
    if (_bridges.size() <= 1) _isCheckTrainOnTriggerExit = true;
    for (auto& linked : _linkedSelectors)
        if (linked.Selector) linked.Selector->IsTrainIgnore = false;
    if (_bridges.size() > 1) {
        HasTrainInCollider = true;
        // A selector with a choice of bridges silences its linked ones, unless it was itself
        // silenced; then they stay cleared by the loop above.
        if (!IsTrainIgnore)
            for (auto& linked : _linkedSelectors)
                if (linked.Selector) linked.Selector->IsTrainIgnore = true;
    }
    // Being ignored lasts for one entry only: this one uses it up, and the next counts.
    IsTrainIgnore = false;
}

void TrainPathSelector::OnTriggerExit(Engine::Collider& other) {
    if (!IsTrain(other)) return;
    HasTrainInCollider = false;
    _isCheckTrainOnTriggerExit = false;
}

// The first match in list order wins. Entries without a selector are skipped, so callers may use
// Selector unchecked.
const TrainPathSelector::LinkedSelector* TrainPathSelector::FindLinked(Data::BranchType type) const {
    for (const auto& linked : _linkedSelectors)
        if (linked.BridgeType == type && linked.Selector) return &linked;
    return nullptr;
}

void TrainPathSelector::SelectPath(Data::BranchType type) {
    HasTrainInCollider = false;
    if (!FindLinked(type))
        Engine::Log::Warning("[TrainPathSelector] {} has no linked selector for line {}", gameObject().Name(),
                             Engine::EnumName(type));
}

glm::vec3 TrainPathSelector::GetLinkedSelectorPositionByBridgeType(Data::BranchType type) const {
    const auto* linked = FindLinked(type);
    return linked ? linked->Selector->transform().Position() : glm::vec3(0.0f);
}

}  // namespace Game::Runtime::Gameplay::World
