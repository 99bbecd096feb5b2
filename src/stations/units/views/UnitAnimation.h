#pragma once
// The passenger's procedural squash and bob: a slow breathing while it stands, a quick bouncing
// step while it walks. Each passenger starts at its own phase so a crowd does not bob in step.
#include "platform/core/Component.h"

#include <array>
#include <glm/vec3.hpp>

namespace Game::Runtime::Gameplay::Units {

class UnitAnimation final : public Engine::Component {
public:
    static constexpr float _speedIdle = 0.667f;
    static constexpr float _speedMoving = 0.4165f;
    static constexpr std::array<glm::vec3, 2> _idleScale{glm::vec3(0.95f, 1.05f, 0.95f), glm::vec3(1.05f, 1.0f, 1.05f)};
    static constexpr std::array<glm::vec3, 2> _moveScale{glm::vec3(1.125f, 0.95f, 1.125f), glm::vec3(0.9f, 1.07f, 1.3f)};
    static constexpr std::array<glm::vec3, 2> _movePosition{glm::vec3(0.0f), glm::vec3(0.0f, 0.2f, 0.0f)};

    Engine::Transform* _model = nullptr;

    void Move() { _isMoving = true; }
    void Stay();
    bool IsMoving() const { return _isMoving; }
    // One frame of the cycle; the frame loop calls it through Update.
    void Step(float deltaTime);

protected:
    void Start() override;
    void Update() override;

private:
    bool _isMoving = false;
    float _time = 0.0f;
    bool _phaseDrawn = false;
};

}  // namespace Game::Runtime::Gameplay::Units
