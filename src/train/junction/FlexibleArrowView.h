#pragma once
// A curved arrow on the ground that bends from its own place toward a target point: a quadratic
// curve that rises along the view's forward direction and ends a fixed length away, never turned
// more than a set angle off forward. The target is followed smoothly.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <glm/glm.hpp>

#include <vector>

namespace Game::Runtime::Gameplay::Train {

class FlexibleArrowView final : public Engine::Component {
public:
    float _curveHeight = 3.0f;
    float _maxCurveLength = 6.0f;
    float _clampAngle = 25.0f;  // degrees
    float _lineWidth = 1.0f;
    int _numSegments = 50;
    float _changePointTime = 0.9f;
    float _maxChangePointSpeed = 100.0f;

    // The arrow's line: its points in world space, width, end colour, draw order and whether it is drawn.
    struct Line {
        std::vector<glm::vec3> Points;
        float StartWidth = 1.0f;
        float EndWidth = 1.0f;
        glm::vec4 EndColor{1.0f};
        int SortingOrder = 0;
        bool Enabled = false;
    };

    void Construct();
    void SetTarget(const glm::vec3& point) { _nextPoint = point; }
    void SetTargetImmediately(const glm::vec3& point);
    void EnableView(bool enabled);

    Line& LineRenderer() { return _line; }
    const Line& LineRenderer() const { return _line; }
    Engine::Transform* Follower() const;
    glm::vec3 CurrentPoint() const { return _currentPoint; }
    // Rebuilds the curve toward `point`.
    void BuildCurve(const glm::vec3& point);

protected:
    void Awake() override { Construct(); }
    void LateUpdate() override;

private:
    Engine::Handle<Engine::GameObject> _follower;
    Line _line;
    glm::vec3 _nextPoint{0.0f};
    glm::vec3 _currentPoint{0.0f};
    glm::vec3 smoothVelocity{0.0f};
    float _disableUpdateTimer = 0.0f;
    bool _constructed = false;
};

}  // namespace Game::Runtime::Gameplay::Train
