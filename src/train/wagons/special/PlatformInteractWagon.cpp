/*
 * Finds the cargo afresh on each call as the first child of the parent controller's spawn point,
 * and returns null when the controller, point or child is absent.
 */
#include "train/wagons/special/PlatformInteractWagon.h"

#include "platform/core/GameObject.h"
#include "train/wagons/SpecialWagonController.h"

namespace Game::Runtime::Gameplay::Train {

Engine::GameObject* PlatformInteractWagon::GetShipment() const {
    auto* wagon = gameObject().GetComponentInParent<SpecialWagonController>(true);
    Engine::Transform* point = wagon ? wagon->ItemSpawnPoint() : nullptr;
    if (!point || point->Children().empty()) return nullptr;
    return &point->Children().front()->gameObject();
}

}  // namespace Game::Runtime::Gameplay::Train
