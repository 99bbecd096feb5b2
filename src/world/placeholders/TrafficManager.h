#pragma once
// Stand-in for the road traffic until its own behaviour is built: it only remembers its world.
#include "platform/core/Component.h"

namespace Game::Runtime::Gameplay::World {

class MapController;

class TrafficManager : public Engine::Component {
public:
    void Init(MapController& map) { _map = &map; }
    MapController* Map() const { return _map; }

private:
    MapController* _map = nullptr;
};

}  // namespace Game::Runtime::Gameplay::World
