/*
 * Switches the stop's whole object on or off together with its active flag.
 */
#include "world/placeholders/TrainUpgradeStation.h"

#include "platform/core/GameObject.h"

namespace Game::Runtime::Gameplay::Train {

void TrainUpgradeStation::Show(bool animated) {
    _isActive = true;
    // Hide leaves this alone, so it describes the last Show.
    _animated = animated;
    gameObject().SetActive(true);
}

void TrainUpgradeStation::Hide() {
    _isActive = false;
    gameObject().SetActive(false);
}

}  // namespace Game::Runtime::Gameplay::Train
