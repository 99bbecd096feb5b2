#pragma once
// The road vehicles' low-poly looks: a small car and a large vehicle for each vehicle family of
// the locations. Each look is a painted body (its own renderer, repainted at every spawn) and its
// fixed parts (glass, wheels, lamps, loads). Vehicles are 5 m long, nose along +Z.
#include "frame/types/VehiclesType.h"
#include "platform/render/Mesh.h"

namespace Game::Runtime::Gameplay::World::VehicleModels {

struct Look {
    Engine::Mesh Body;     // takes the paint
    Engine::Mesh Details;  // keeps its own colours
};

Look Small(Data::VehiclesType family);
Look Big(Data::VehiclesType family);
// The colour of a paint material by name ("vehicles/paint_red"); white for a name it does not know.
glm::vec4 Paint(const std::string& material);

}  // namespace Game::Runtime::Gameplay::World::VehicleModels
