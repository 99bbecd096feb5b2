#pragma once
// The strip of ground beside the train where a visit's score tokens come down: along the train,
// on the side away from the station, spread over equal slots.
#include <glm/glm.hpp>

#include <vector>

namespace Game::Runtime::Gameplay::Leaderboard {

class EventScoreLandingZone final {
public:
    EventScoreLandingZone(float width, float offsetFromEdge) : _width(width), _offsetFromEdge(offsetFromEdge) {}

    void BuildFor(const std::vector<glm::vec3>& points, glm::vec3 trainCenter);
    // A random point of slot i of n; the origin while the zone is not built. r1 and r2 are the
    // two uniform draws in [0, 1].
    glm::vec3 PointForIndex(int i, int n, float r1, float r2) const;
    glm::vec3 PointForIndex(int i, int n) const;

    bool IsValid() const { return _valid; }
    glm::vec3 Origin() const { return _origin; }
    glm::vec3 AlongDir() const { return _alongDir; }
    glm::vec3 SideDir() const { return _sideDir; }
    float AlongLength() const { return _alongLen; }

private:
    float _width;
    float _offsetFromEdge;
    glm::vec3 _origin{0.0f};
    glm::vec3 _alongDir{0.0f, 0.0f, 1.0f};
    float _alongLen = 0.0f;
    glm::vec3 _sideDir{1.0f, 0.0f, 0.0f};
    float _groundY = 0.0f;
    bool _valid = false;
};

}  // namespace Game::Runtime::Gameplay::Leaderboard
