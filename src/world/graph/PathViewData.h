#pragma once
// One way offered at a junction: the rail graph fills where it leads, the train the rest.
#include "frame/types/ResourceType.h"
#include "world/graph/Node.h"
#include "world/rail/JunctionSwitchPath.h"

#include <string>

namespace Game::Runtime::Gameplay::Stations {
class StationController;
}

namespace Game::Runtime::Gameplay::World {

struct PathViewData {
    JunctionSwitchPath::Bridge Bridge;
    int32_t InStationCount = 0;
    int32_t OutStationCount = 0;
    float TimeMultiplier = 0.0f;
    std::string NextStationName;
    int32_t NextStations = 0;
    Data::ResourceType NextStationResource{};
    Stations::StationController* Station = nullptr;
    bool IsShowTimeMultiplier = false;
    bool IsQuestDirection = false;
    bool IsSelected = false;
    const Node* PathNode = nullptr;
};

}  // namespace Game::Runtime::Gameplay::World
