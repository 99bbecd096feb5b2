#pragma once
// A moving body: the physics step integrates its object's world pose from its velocities under
// gravity and drag, pushes it out of solid colliders and bounces it on the ground plane.
// A kinematic body keeps the pose its transform is given and is not pushed.
#include "platform/core/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

enum class ForceMode {
    Force,           // mass-dependent, spread over one fixed step
    Acceleration,    // mass-independent, spread over one fixed step
    Impulse,         // mass-dependent, at once
    VelocityChange,  // mass-independent, at once
};

class Rigidbody : public Component {
public:
    float Mass = 1.0f;
    float Drag = 0.0f;
    float AngularDrag = 0.05f;
    bool UseGravity = true;
    bool IsKinematic = false;
    float Bounciness = 0.3f;  // share of the normal speed kept in a bounce
    float Friction = 0.6f;    // sliding friction against the ground and other colliders
    glm::vec3 Velocity{0.0f};
    glm::vec3 AngularVelocity{0.0f};  // radians per second, world axes

    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const glm::vec3& force, const glm::vec3& position, ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    // Pushes away from `position`, weaker toward `radius` (no fall-off when radius is 0); an
    // upwards modifier lowers the apparent centre of the explosion so bodies are lifted.
    void AddExplosionForce(float force, const glm::vec3& position, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    glm::vec3 Position() const;
    glm::quat Rotation() const;
    void MovePosition(const glm::vec3& position);
    void MoveRotation(const glm::quat& rotation);
    bool IsDynamic() const { return !IsKinematic && Mass > 0.0f; }

    // Physics only.
    bool IsRegistered() const { return _registered; }
    void Integrate(float dt, const glm::vec3& gravity);
    float InverseMass() const { return IsDynamic() ? 1.0f / Mass : 0.0f; }
    float InverseInertia() const;
    void SetInertiaRadius(float radius) { _inertiaRadius = radius; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;
    glm::vec3 _force{0.0f};
    glm::vec3 _torque{0.0f};
    bool _registered = false;
    float _inertiaRadius = 0.5f;
};

}  // namespace Engine
