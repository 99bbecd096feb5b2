#pragma once
// What the location menus need of the world: leave the current location for another one.
#include <cstdint>

namespace Game::Assets::App::Scripts::Runtime::Gameplay::Locations {

struct ILocationLeaver {
    virtual ~ILocationLeaver() = default;
    virtual void LeaveLocation(int32_t index) = 0;
    // True once a change of location has been asked for in this scene.
    virtual bool IsLeavingLocation() const { return false; }
};

}  // namespace Game::Assets::App::Scripts::Runtime::Gameplay::Locations
