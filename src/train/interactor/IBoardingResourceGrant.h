#pragma once
// What a boarding passenger's produced resource needs of the economy: the grant, flying in on the
// HUD from where the passenger boarded. The composition serves it from the wallet's resource system.
#include "frame/types/ResourceCost.h"

#include <glm/vec3.hpp>

namespace Game::Runtime::Gameplay::Train {

class IBoardingResourceGrant {
public:
    virtual ~IBoardingResourceGrant() = default;
    // `worldPoint` is where the passenger boarded; the grant projects it to the screen.
    virtual void GiveResource(Data::Configs::ResourceCost cost, glm::vec3 worldPoint) = 0;
};

}  // namespace Game::Runtime::Gameplay::Train
