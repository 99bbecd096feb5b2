/*
 * Passes on the completion of the Building on the same object; without one, nothing is subscribed.
 */
#include "world/plots/AbsSpecialBuilding.h"

#include "platform/core/GameObject.h"
#include "world/plots/Building.h"

namespace Game::Runtime::Gameplay::World {

void AbsSpecialBuilding::Awake() {
    auto* building = gameObject().GetComponent<Building>();
    if (!building) return;
    _completeSubscription = building->OnCompleteBuild.Subscribe([this](bool, Building*) {
        completed = true;
        // Runs after the flag is set, so the handler already sees completed as true.
        OnCompleteBuild();
    });
}

}  // namespace Game::Runtime::Gameplay::World
