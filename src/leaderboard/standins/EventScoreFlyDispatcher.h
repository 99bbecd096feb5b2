#pragma once
// Stand-in until the flying score tokens exist: a visit's score reaches the event at once, as the
// shares of tokens that can no longer fly do.
#include "frame/types/LeaderboardEventId.h"
#include "leaderboard/EventScoreSystem.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Game::Runtime::Gameplay::Leaderboard {

class EventScoreFlyDispatcher final {
public:
    explicit EventScoreFlyDispatcher(EventScoreSystem& scoreSystem) : _scoreSystem(scoreSystem) {}

    void Fly(Data::LeaderboardEventId, int32_t amount, glm::vec3, const std::vector<glm::vec3>&, glm::vec3) {
        _scoreSystem.RegisterStationVisit(amount);
    }

private:
    EventScoreSystem& _scoreSystem;
};

}  // namespace Game::Runtime::Gameplay::Leaderboard
