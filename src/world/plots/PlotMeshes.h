#pragma once
// The low-poly look of a station's plot: small town buildings of a few kinds (a shop with an
// awning, a two-storey house, a tower with a water tank) and the fenced building site with its
// sign that stands in a building's place until it opens.
#include "platform/render/Mesh.h"

#include <glm/glm.hpp>

namespace Game::Runtime::Gameplay::World {

class PlotMeshes {
public:
    static constexpr float Footprint = 4.2f;  // width and depth of a building's ground
    // Building `kind` (any number; the kinds repeat) in `color`, its front towards -X of its own
    // space, which the plot turns to the track.
    static Engine::Mesh Building(int kind, const glm::vec4& color);
    static Engine::Mesh ConstructionSite();
};

}  // namespace Game::Runtime::Gameplay::World
