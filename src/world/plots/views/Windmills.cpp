/*
 * Holds a group of mills still from Awake and enables them together when the building's progress
 * event first reports the Completed stage.
 */
#include "world/plots/views/Windmills.h"

#include "platform/core/Transform.h"
#include "platform/core/GameObject.h"
#include "world/plots/Building.h"
#include "world/plots/views/Windmill.h"

namespace Game::Runtime::Gameplay::World {

void Windmills::Awake() {
    _windmills = gameObject().GetComponentsInChildren<Windmill>(true);
    // Done before the building check, so mills without a building stay still.
    for (auto* mill : _windmills) mill->SetEnabled(false);
    if (!_building) return;
    _progressSubscription = _building->ChangeProgressEvent.Subscribe([this](Building* building) {
        // The flag makes later progress events after completion do nothing.
        if (building->Stage() != ConstructionStage::Completed || _isWindmillsEnabled) return;
        _isWindmillsEnabled = true;
        for (auto* mill : _windmills) mill->SetEnabled(true);
    });
}

}  // namespace Game::Runtime::Gameplay::World
