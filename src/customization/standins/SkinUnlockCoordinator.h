#pragma once
// Stand-in for the skin unlock checks until the real skins exist: nothing unlocks.
#include "frame/types/LocationID.h"

namespace Game::Runtime::Gameplay::Customization {

class SkinUnlockCoordinator final {
public:
    void Run(Data::LocationID location) { (void)location; }
};

}  // namespace Game::Runtime::Gameplay::Customization
