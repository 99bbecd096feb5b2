/*
 * Restarts the police wagon's blinkers from their first light on activation, if present.
 */
#include "train/wagons/special/PoliceInteractWagon.h"

#include "train/wagons/special/BlinkerOnWagon.h"

namespace Game::Runtime::Gameplay::Train {

void PoliceInteractWagon::ActivateSpecialElements() {
    if (_blinkers) _blinkers->Init();
}

}  // namespace Game::Runtime::Gameplay::Train
