#pragma once
// A collected reward with where its widget stands on screen: the start of its fly to the HUD.
#include "frame/config/EventReward.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Game::Runtime::Gameplay::Leaderboard {

struct EventRewardPlacement {
    Data::Configs::EventReward Reward;
    glm::vec3 ScreenPosition{0.0f};
    // For a pack: the screen point of each resource icon in its tooltip; may be empty.
    std::vector<glm::vec3> ResourcePositions;
};

}  // namespace Game::Runtime::Gameplay::Leaderboard
