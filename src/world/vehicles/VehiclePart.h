#pragma once
// A loose part of a vehicle model (a lorry's load, a roof sign): it rides along still, flies off
// on its own when the train knocks the vehicle away, and goes back to its place for the next trip.
#include "platform/core/Component.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Engine {
class BoxCollider;
class Rigidbody;
}  // namespace Engine

namespace Game::Runtime::Gameplay::World {

class VehiclePart final : public Engine::Component {
public:
    // Physics off, back at the recorded local pose.
    void Restore();
    // Off: a kinematic body and a switched-off trigger collider; on: a body of its own, solid.
    void SetPhysics(bool enabled);
    // An impulse at the part's own position.
    void Push(const glm::vec3& force);
    void MovePosition(const glm::vec3& position);
    bool IsPhysicsOn() const;

protected:
    void Awake() override;

private:
    Engine::Rigidbody* _rb = nullptr;
    Engine::BoxCollider* _collider = nullptr;
    glm::vec3 _startLocalPosition{0.0f};
    glm::quat _startLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace Game::Runtime::Gameplay::World
