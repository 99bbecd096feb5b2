#include "world/rail/TrainPathAutoSelector.h"

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "train/interactor/TrainWorldInteractor.h"

namespace Game::Runtime::Gameplay::World {

void TrainPathAutoSelector::Awake() {
    if (auto* box = gameObject().GetComponent<Engine::BoxCollider>()) box->IsTrigger = true;
}

// Nothing is steered from here: the junction asks the train itself.
void TrainPathAutoSelector::OnTriggerEnter(Engine::Collider& other) {
    (void)other.gameObject().GetComponentInParent<Train::TrainWorldInteractor>();
}

}  // namespace Game::Runtime::Gameplay::World
