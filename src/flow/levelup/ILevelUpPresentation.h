#pragma once
// What the level-up flow needs of its window: opened with the new line's stations or the next
// location, answered true (take the rewards five times over) or false (take them plain), closed,
// and the point the rewards fly from. The HUD's level-up presenter answers; the HUD binds it.
#include "frame/config/ConfigRecord.h"
#include "frame/types/LocationID.h"
#include "frame/types/ResourceCost.h"
#include "platform/async/Task.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace Game::Runtime::Gameplay::Stations {
class StationController;
}

namespace Game::Runtime::Systems {

class ILevelUpPresentation {
public:
    using Rewards = std::vector<Data::Configs::ResourceCost>;

    virtual ~ILevelUpPresentation() = default;

    // Complete once the window is open and filled.
    virtual Engine::Task<void> ShowNewLevelStations(int32_t level, Rewards rewards,
                                                    std::vector<Gameplay::Stations::StationController*> nextStations,
                                                    int32_t multiplier, int32_t gemsPrice) = 0;
    virtual Engine::Task<void> ShowNewLevelNextLocation(int32_t level, Rewards rewards,
                                                        Data::Configs::SpriteRef preview, Data::LocationID id,
                                                        int32_t multiplier, int32_t gemsPrice) = 0;
    virtual Engine::Task<bool> WaitForAction() = 0;
    // Closes the window; later presses change nothing.
    virtual void HideNewLevel() = 0;
    // Where the rewards fly from; the zero vector without a window.
    virtual glm::vec3 From() const = 0;
};

}  // namespace Game::Runtime::Systems
