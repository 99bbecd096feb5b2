#pragma once
// Stand-in for a station's building plot until its own behaviour is built.
#include "platform/core/Component.h"

#include <cstdint>

namespace Game::Runtime::Gameplay::World {

class BuildingPlotController : public Engine::Component {
public:
    int32_t CompletedBuildings = 0;
};

}  // namespace Game::Runtime::Gameplay::World
