/*
 * Lays a flat strip of ground along the two landing points that lie farthest apart and picks a
 * point in it for each token. BuildFor must run first, since PointForIndex reads the strip it
 * stores.
 */
#include "leaderboard/EventScoreLandingZone.h"

#include "platform/core/Random.h"

namespace Game::Runtime::Gameplay::Leaderboard {

void EventScoreLandingZone::BuildFor(const std::vector<glm::vec3>& points, glm::vec3 trainCenter) {
    _valid = false;
    if (points.empty()) return;
    glm::vec3 a = points.front(), b = points.front();
    // Starting below zero lets even two identical points count as a pair; a single point leaves a
    // and b equal.
    float best = -1.0f;
    for (size_t i = 0; i < points.size(); ++i)
        for (size_t j = i + 1; j < points.size(); ++j) {
            const glm::vec3 d = points[j] - points[i];
            const float squared = glm::dot(d, d);
            if (squared > best) {
                best = squared;
                a = points[i];
                b = points[j];
            }
        }
    glm::vec3 along{b.x - a.x, 0.0f, b.z - a.z};
    _alongLen = glm::length(along);
    // Points that coincide seen from above give no direction, so a fixed axis and zero length
    // replace a division by zero.
    _alongDir = _alongLen > 1e-4f ? along / _alongLen : glm::vec3(0.0f, 0.0f, 1.0f);
    if (_alongLen <= 1e-4f) _alongLen = 0.0f;
    _sideDir = glm::cross(_alongDir, glm::vec3(0.0f, 1.0f, 0.0f));
    const glm::vec3 mid = (a + b) * 0.5f;
    const glm::vec3 away{mid.x - trainCenter.x, 0.0f, mid.z - trainCenter.z};
    // Turns the strip to the side facing away from trainCenter.
    if (glm::dot(away, _sideDir) < 0.0f) _sideDir = -_sideDir;
    _groundY = a.y;
    _origin = a + _sideDir * _offsetFromEdge;
    _valid = true;
}

glm::vec3 EventScoreLandingZone::PointForIndex(int i, int n, float r1, float r2) const {
    if (!_valid) return _origin;
    // With n = 4, i = 2, r1 = 0.5 and a length of 10, t is 2.5 / 4 * 10 = 6.25. A lone token may
    // land anywhere along the strip.
    const float t = (n < 2 ? r1 : (r1 + static_cast<float>(i)) / static_cast<float>(n)) * _alongLen;
    glm::vec3 point = _origin + _alongDir * t + _sideDir * (r2 * _width);
    point.y = _groundY;
    return point;
}

glm::vec3 EventScoreLandingZone::PointForIndex(int i, int n) const {
    const float r1 = Engine::Random::Value();
    const float r2 = Engine::Random::Value();
    return PointForIndex(i, n, r1, r2);
}

}  // namespace Game::Runtime::Gameplay::Leaderboard
