/*
 * Restarts the ambulance's blinkers from their first light on activation, if it has any.
 */
#include "train/wagons/special/AmbulanceInteractionWagon.h"

#include "train/wagons/special/BlinkerOnWagon.h"

namespace Game::Runtime::Gameplay::Train {

void AmbulanceInteractionWagon::ActivateSpecialElements() {
    if (_blinkers) _blinkers->Init();
}

}  // namespace Game::Runtime::Gameplay::Train
