/*
 * Moves the ball between two states: carried, as a kinematic child of a footballer, and free, as a
 * simulated body under the parent it had on waking. Each physics step then corrects its position
 * against the bounds and a lowest height.
 */
#include "world/football/FootballBall.h"

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

namespace Game::Runtime::Gameplay::World::Football {

void FootballBall::Awake() {
    if (!_rigidbody) _rigidbody = GetComponent<Engine::Rigidbody>();
    _originalParent = transform().Parent();
}

void FootballBall::AttachToPlayer(Engine::Transform& player) {
    transform().SetParent(&player, true);
    if (_rigidbody) {
        _rigidbody->IsKinematic = true;
        // Clears the speed of the last kick, so that it does not come back when the ball is let
        // go.
        _rigidbody->Velocity = glm::vec3(0.0f);
    }
    transform().SetLocalPosition({0.0f, 0.2f, 0.5f});
}

void FootballBall::DetachFromPlayer() {
    transform().SetParent(_originalParent, true);
    if (_rigidbody) _rigidbody->IsKinematic = false;
}

// Out of the pitch it comes back to the middle; it never sinks into the grass.
void FootballBall::FixedUpdate() {
    if (_bounds) {
        const auto shape = _bounds->WorldShape();
        const glm::vec3 p = transform().Position();
        if (glm::any(glm::lessThan(p, shape.Min)) || glm::any(glm::greaterThan(p, shape.Max)))
            transform().SetLocalPosition({0.0f, 0.5f, 0.0f});
    }
    if (_rigidbody) {
        glm::vec3 p = transform().Position();
        if (p.y < 0.2f) {
            // Lifted above the 0.2 limit, not onto it, so the next step does not correct it again.
            p.y = 0.25f;
            transform().SetPosition(p);
        }
    }
}

}  // namespace Game::Runtime::Gameplay::World::Football
