#pragma once
// One location's stop on a 3D locations map: which location it stands for, how far along the
// map's rail the train waits for it and where the rail ends, its buildings and their plain
// material. Nothing in the game builds that map (the locations map is the HUD's list of cards).
#include "frame/types/LocationID.h"
#include "platform/core/Component.h"

#include <vector>

namespace Engine {
class MeshRenderer;
struct Material;
}  // namespace Engine

namespace Game::Runtime::Systems {

class LocationMapItem final : public Engine::Component {
public:
    Data::LocationID _ID = Data::LocationID::Green;
    float _trainPositionDistance = 0.0f;
    float _railwayEndDistance = 0.0f;
    std::vector<Engine::MeshRenderer*> _buildings;
    const Engine::Material* _defaultMaterial = nullptr;

    Data::LocationID ID() const { return _ID; }
    // Where along the map's rail the train stands for this location.
    float StartDistance() const { return _trainPositionDistance; }
    float RailwayEndDistance() const { return _railwayEndDistance; }
};

}  // namespace Game::Runtime::Systems
