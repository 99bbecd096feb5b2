/*
 * Switches a part between riding along with its vehicle and flying as a body of its own. Awake
 * records the resting local pose, which Restore needs, and body and collider may each be absent.
 */
#include "world/vehicles/VehiclePart.h"

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

namespace Game::Runtime::Gameplay::World {

void VehiclePart::Awake() {
    _rb = GetComponent<Engine::Rigidbody>();
    _collider = GetComponent<Engine::BoxCollider>();
    _startLocalPosition = transform().LocalPosition();
    _startLocalRotation = transform().LocalRotation();
    SetPhysics(false);
}

void VehiclePart::SetPhysics(bool enabled) {
    if (_rb) {
        _rb->IsKinematic = !enabled;
        // Cleared in both directions, so no speed from an earlier flight carries over.
        _rb->Velocity = glm::vec3(0.0f);
        _rb->AngularVelocity = glm::vec3(0.0f);
    }
    if (_collider) {
        _collider->SetEnabled(enabled);
        _collider->IsTrigger = !enabled;
    }
}

bool VehiclePart::IsPhysicsOn() const { return _rb && !_rb->IsKinematic; }

void VehiclePart::Restore() {
    SetPhysics(false);
    // A local pose, so the part returns to its place wherever the vehicle now stands.
    transform().SetLocalPosition(_startLocalPosition);
    transform().SetLocalRotation(_startLocalRotation);
}

void VehiclePart::Push(const glm::vec3& force) {
    if (_rb) _rb->AddForceAtPosition(force, transform().Position(), Engine::ForceMode::Impulse);
}

void VehiclePart::MovePosition(const glm::vec3& position) {
    if (_rb)
        _rb->MovePosition(position);
    else
        transform().SetPosition(position);
}

}  // namespace Game::Runtime::Gameplay::World
