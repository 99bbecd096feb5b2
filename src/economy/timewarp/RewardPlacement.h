#pragma once
// One collected reward item of a warp and where it sat on the screen, so its icons fly from there.
#include "frame/types/ResourceCost.h"

#include <glm/vec2.hpp>

namespace Game::Runtime::Services::Economy {

struct RewardPlacement {
    Data::Configs::ResourceCost Cost;
    glm::vec2 ScreenPosition{0.0f};
};

}  // namespace Game::Runtime::Services::Economy
