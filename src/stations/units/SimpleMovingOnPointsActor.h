#pragma once
// A quest actor that wanders among a zone's points: it walks to a random one and, on arrival,
// either heads for the next at once or first stands still for one to two seconds.
#include "platform/templates/ObjectTemplate.h"
#include "stations/units/BaseQuestActor.h"

#include <vector>

namespace Game::Runtime::Gameplay::Units {

class SimpleMovingOnPointsActor final : public BaseQuestActor {
public:
    static constexpr int32_t WAIT_CHANCE = 60;
    static constexpr float WidgetHeight = 2.2f;
    static Engine::ObjectTemplate Template(std::string name);

    // Starts the walk afresh over the points; none stops it.
    void MoveOnPoints(const std::vector<glm::vec3>& points);
    void MovingResert();

    // One frame of the walk; the frame loop calls it through Update.
    void Step(float deltaTime);
    // Whether an arrival with this draw (0 to 99) stands still before going on.
    static bool PausesAt(int32_t draw) { return draw > WAIT_CHANCE; }

    bool IsWalking() const { return _walking; }
    bool IsPausing() const { return _pauseLeft > 0.0f; }
    glm::vec3 CurrentDestination() const { return _currentDestination; }

protected:
    void Update() override;

private:
    void PickDestination();

    std::vector<glm::vec3> _points;
    glm::vec3 _currentDestination{0.0f};
    float _pauseLeft = 0.0f;
    bool _walking = false;
};

}  // namespace Game::Runtime::Gameplay::Units
