#pragma once
// The two sides of the ambient football match.
#include <cstdint>

namespace Game::Runtime::Gameplay::World::Football {

enum class Team : int32_t { RED = 0, BLUE = 1, NO_ONE = 2 };

}  // namespace Game::Runtime::Gameplay::World::Football
