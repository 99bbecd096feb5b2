/*
 * Turns pushes into velocity changes: Force and Acceleration gather in _force and _torque until
 * Integrate spends them over its dt, while Impulse and VelocityChange alter the velocities at
 * once. Integrate leaves the transform alone. Bodies that are not dynamic ignore pushes.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"

#include <cmath>

namespace Engine {

void Rigidbody::OnEnable() { Physics::Register(*this); }

void Rigidbody::OnDisable() { Physics::Unregister(*this); }

float Rigidbody::InverseInertia() const {
    if (!IsDynamic()) return 0.0f;
    // Inertia of a solid sphere: mass 1 and radius 0.5 give 0.1, so the result is 10.
    return 1.0f / (0.4f * Mass * _inertiaRadius * _inertiaRadius);
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (!IsDynamic()) return;
    switch (mode) {
        case ForceMode::Force: _force += force; break;
        case ForceMode::Acceleration: _force += force * Mass; break;
        case ForceMode::Impulse: Velocity += force / Mass; break;
        case ForceMode::VelocityChange: Velocity += force; break;
    }
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    if (!IsDynamic()) return;
    switch (mode) {
        case ForceMode::Force: _torque += torque; break;
        // Stored as a torque, so Integrate's multiplication by the inverse inertia cancels this
        // division.
        case ForceMode::Acceleration: _torque += torque / InverseInertia(); break;
        case ForceMode::Impulse: AngularVelocity += torque * InverseInertia(); break;
        case ForceMode::VelocityChange: AngularVelocity += torque; break;
    }
}

void Rigidbody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& position, ForceMode mode) {
    AddForce(force, mode);
    AddTorque(glm::cross(position - Position(), force), mode);
}

void Rigidbody::AddExplosionForce(float force, const glm::vec3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    const glm::vec3 centre = position - glm::vec3(0.0f, upwardsModifier, 0.0f);
    glm::vec3 d = Position() - centre;
    const float dist = glm::length(d);
    // The cut-off measures from the given position, the fall-off from the lowered centre: radius
    // 4, a body 2 above and modifier 1 give distance 3, a quarter of the force.
    if (radius > 0.0f && glm::length(Position() - position) > radius) return;
    const float falloff = radius > 0.0f ? 1.0f - std::min(dist / radius, 1.0f) : 1.0f;
    d = dist > 1e-5f ? d / dist : glm::vec3(0.0f, 1.0f, 0.0f);
    AddForce(d * (force * falloff), mode);
}

glm::vec3 Rigidbody::Position() const { return transform().Position(); }

glm::quat Rigidbody::Rotation() const { return transform().Rotation(); }

void Rigidbody::MovePosition(const glm::vec3& position) { transform().SetPosition(position); }

void Rigidbody::MoveRotation(const glm::quat& rotation) { transform().SetRotation(rotation); }

void Rigidbody::Integrate(float dt, const glm::vec3& gravity) {
    if (!IsDynamic()) {
        // Drops what was gathered before the body turned kinematic, or it would act once the body
        // is dynamic again.
        _force = _torque = glm::vec3(0.0f);
        return;
    }
    Velocity += (_force / Mass + (UseGravity ? gravity : glm::vec3(0.0f))) * dt;
    // Dividing, not subtracting, keeps a large Drag * dt from reversing the velocity.
    Velocity *= 1.0f / (1.0f + Drag * dt);
    AngularVelocity += _torque * InverseInertia() * dt;
    AngularVelocity *= 1.0f / (1.0f + AngularDrag * dt);
    _force = _torque = glm::vec3(0.0f);
}

}  // namespace Engine
