#pragma once
#include "train/wagons/BaseWagonController.h"

namespace Game::Runtime::Gameplay::Train {

// A wagon that is not a plain passenger wagon (quest cargo and the like); the special-wagon
// behaviour itself comes with the quests.
class SpecialWagonController : public BaseWagonController {
public:
    int32_t Type = 0;
    bool CarriesPassengers = false;

    bool IsSpecialWagon() const override { return true; }
    bool IsCanInteractWithPassengers() const override { return CarriesPassengers; }
};

}  // namespace Game::Runtime::Gameplay::Train
