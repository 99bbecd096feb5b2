#pragma once
// The match ball: a physics body that is carried by its owner and kept inside the pitch.
#include "platform/core/Component.h"

namespace Engine {
class BoxCollider;
class Rigidbody;
class Transform;
}  // namespace Engine

namespace Game::Runtime::Gameplay::World::Football {

class FootballBall final : public Engine::Component {
public:
    Engine::Rigidbody* _rigidbody = nullptr;
    // The volume the ball must stay in (its bounding box).
    Engine::BoxCollider* _bounds = nullptr;

    void AttachToPlayer(Engine::Transform& player);
    void DetachFromPlayer();
    Engine::Transform* HomeParent() const { return _originalParent; }

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    Engine::Transform* _originalParent = nullptr;
};

}  // namespace Game::Runtime::Gameplay::World::Football
