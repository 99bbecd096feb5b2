/*
 * Puts a trigger sphere on its object and, when the train runs in, asks the train's interactor to
 * sync its position.
 */
#include "world/sync/TrainSyncPositionTrigger.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/SphereCollider.h"
#include "train/interactor/TrainWorldInteractor.h"

namespace Game::Runtime::Gameplay::Train::SyncPosition {

void TrainSyncPositionTrigger::Awake() {
    // A sphere already on the object keeps its own radius.
    auto* sphere = GetComponent<Engine::SphereCollider>();
    if (!sphere) {
        sphere = &gameObject().AddComponent<Engine::SphereCollider>();
        sphere->Radius = Radius;
    }
    sphere->IsTrigger = true;
}

void TrainSyncPositionTrigger::OnTriggerEnter(Engine::Collider& other) {
    // Searching the parents too lets a collider below the interactor's object count.
    auto* interactor = other.gameObject().GetComponentInParent<TrainWorldInteractor>();
    if (!interactor) return;
    ++_passes;
    interactor->SyncWorldPosition();
}

}  // namespace Game::Runtime::Gameplay::Train::SyncPosition
