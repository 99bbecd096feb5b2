#pragma once
// What the autopilot's crossing rule asks of the location world: where its switched-on level
// crossings are, and whether cars are on one.
#include <glm/vec3.hpp>

#include <vector>

namespace Game::Runtime::Gameplay::GameMode::Autopilot {

class ICrossingTraffic {
public:
    virtual ~ICrossingTraffic() = default;
    // False while the world or its traffic is not there: the rule then holds nothing.
    virtual bool IsReady() = 0;
    virtual std::vector<glm::vec3> ActiveCrossingPositions() = 0;
    // A live car faster than 0.2 within `radius` of the crossing.
    virtual bool IsCrossingOccupiedByCars(const glm::vec3& crossing, float radius) = 0;
};

}  // namespace Game::Runtime::Gameplay::GameMode::Autopilot
