/*
 * Turns the satellite every frame whatever the building's stage, while Awake hides the particles
 * and subscribes to the building's progress to show them at Completed.
 */
#include "world/plots/views/Observatory.h"

#include "platform/core/Transform.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "world/plots/Building.h"

namespace Game::Runtime::Gameplay::World {

void Observatory::Awake() {
    if (_particles) _particles->SetActive(false);
    if (!_building) return;
    _progressSubscription = _building->ChangeProgressEvent.Subscribe([this](Building* building) {
        // The ActiveSelf test makes further events at the Completed stage do nothing.
        if (building->Stage() == ConstructionStage::Completed && _particles && !_particles->ActiveSelf())
            _particles->SetActive(true);
    });
}

void Observatory::Update() {
    if (_satellite) _satellite->Rotate({0.0f, _satelliteRotationSpeed * Engine::Time::DeltaTime(), 0.0f});
}

}  // namespace Game::Runtime::Gameplay::World
