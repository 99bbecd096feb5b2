#pragma once
// What the train's station stops need of the leaderboard event: whether it runs, what a visit is
// worth, and the flight of the score to the HUD. The composition serves it from the leaderboard.
#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace Game::Runtime::Gameplay::Train {

class IStationVisitScoring {
public:
    virtual ~IStationVisitScoring() = default;
    virtual bool IsEventAvailable() const = 0;
    // Counts one visit and draws its score; every call counts.
    virtual int32_t PeekVisitScore() = 0;
    virtual int32_t CurrentEventId() = 0;
    virtual void FlyScore(int32_t eventId, int32_t amount, glm::vec3 from, const std::vector<glm::vec3>& landingPoints,
                          glm::vec3 trainCenter) = 0;
};

}  // namespace Game::Runtime::Gameplay::Train
