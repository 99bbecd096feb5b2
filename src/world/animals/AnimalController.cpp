/*
 * Calls OnUpdate on the listed animals once per Update, skipping entries that are null.
 */
#include "world/animals/AnimalController.h"

#include "world/animals/BaseAnimal.h"

namespace Game::Runtime::Gameplay::World::Animals {

void AnimalController::Update() {
    for (auto* animal : _animals)
        if (animal) animal->OnUpdate();
}

}  // namespace Game::Runtime::Gameplay::World::Animals
