/*
 * Hides the helicopter in Awake and activates it when a progress event finds the building
 * Completed; with no building set there is no subscription, and this class leaves it hidden.
 */
#include "world/plots/views/PoliceStation.h"

#include "platform/core/Transform.h"
#include "platform/core/GameObject.h"
#include "world/plots/Building.h"

namespace Game::Runtime::Gameplay::World {

void PoliceStation::Awake() {
    if (_helicopter) _helicopter->SetActive(false);
    if (!_building) return;
    _progressSubscription = _building->ChangeProgressEvent.Subscribe([this](Building* building) {
        if (building->Stage() == ConstructionStage::Completed && _helicopter && !_helicopter->ActiveSelf())
            _helicopter->SetActive(true);
    });
}

}  // namespace Game::Runtime::Gameplay::World
