#pragma once
// Builds one building of a station's plot into its slot: the model (a town house, or the
// station's own landmark with its moving parts), the construction site that stands in its place
// until it opens, the widget point, and the components that make it a building and animate it.
#include "frame/types/StationID.h"

#include <glm/glm.hpp>

namespace Engine {
class GameObject;
}

namespace Game::Runtime::Gameplay::World {

enum class PlotBuildingKind {
    Town,
    PoliceStation,
    Pizzeria,
    Stadium,
    Observatory,
    PowerPlant,
    RocketStation,
    Windmills,
    FerrisWheel,
    SpecialFerrisWheel,
    SpecialWindmill,
    HooverDam,
};

class PlotBuildingBuilder {
public:
    // The first building of a station's plot is the station's landmark where it has one; the
    // others are town houses.
    static PlotBuildingKind KindFor(Data::StationID station, int32_t slot);

    // `townKind` and `color` choose the town house's look; `football` is the match a stadium
    // starts once it stands (hidden until then), or null.
    static void Build(Engine::GameObject& slot, PlotBuildingKind kind, int32_t townKind, const glm::vec4& color,
                      bool withMeshes, Engine::GameObject* football = nullptr);
};

}  // namespace Game::Runtime::Gameplay::World
