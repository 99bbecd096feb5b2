#pragma once
// The road vehicles' low-poly looks: a small car and a large vehicle for each vehicle family of
// the locations. Each look is a painted body (its own renderer, repainted at every spawn) and its
// fixed parts (glass, wheels, lamps, loads). Vehicles are 5 m long, nose along +Z.
#include "frame/types/VehiclesType.h"
#include "platform/render/Mesh.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Game::Runtime::Gameplay::World::VehicleModels {

// A part that comes off when the vehicle is knocked away: its mesh is built around its own centre.
struct LoosePart {
    Engine::Mesh Mesh;
    glm::vec3 Center{0.0f};  // in the vehicle
    glm::vec3 Size{1.0f};    // its box, for the collider
};

struct Look {
    Engine::Mesh Body;     // takes the paint
    Engine::Mesh Details;  // keeps its own colours
    std::vector<LoosePart> Parts;
};

Look Small(Data::VehiclesType family);
Look Big(Data::VehiclesType family);
// The colour of a paint material by name ("vehicles/paint_red"); white for a name it does not know.
glm::vec4 Paint(const std::string& material);

}  // namespace Game::Runtime::Gameplay::World::VehicleModels
