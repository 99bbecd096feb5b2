#pragma once
// Where a passenger taken off the train at a station lands: by a door over the platform, or by a
// door on the far side of the train when the plot building it walks to stands behind the track.
// General stops and suction stops both choose through here.
#include <glm/vec3.hpp>

#include <vector>

namespace Game::Runtime::Gameplay::Train {
class TrainBoardingSlot;
}

namespace Game::Runtime::Gameplay::Stations {

class UnloadLandingRule final {
public:
    using Slots = std::vector<Train::TrainBoardingSlot*>;

    // The building stands on the other side of the track: behind the plot's own facing.
    static bool IsBuildingOnOtherSide(const glm::vec3& building, const glm::vec3& origin, const glm::vec3& originForward);

    // A random platform-side door is always drawn first; a passenger for a building on the other
    // side takes a random far-side door instead when there is one. None without a platform-side door.
    static Train::TrainBoardingSlot* PickSlot(const Slots& platformSide, const Slots& oppositeSide, bool buildingOnOtherSide);
};

}  // namespace Game::Runtime::Gameplay::Stations
