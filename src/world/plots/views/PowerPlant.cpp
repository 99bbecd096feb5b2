/*
 * Keeps the particles off until a progress event finds the building Completed; the ActiveSelf test
 * makes later events at that stage do nothing, and without a building nothing is subscribed.
 */
#include "world/plots/views/PowerPlant.h"

#include "platform/core/Transform.h"
#include "platform/core/GameObject.h"
#include "world/plots/Building.h"

namespace Game::Runtime::Gameplay::World {

void PowerPlant::Awake() {
    if (_particles) _particles->SetActive(false);
    if (!_building) return;
    _progressSubscription = _building->ChangeProgressEvent.Subscribe([this](Building* building) {
        if (building->Stage() == ConstructionStage::Completed && _particles && !_particles->ActiveSelf())
            _particles->SetActive(true);
    });
}

}  // namespace Game::Runtime::Gameplay::World
