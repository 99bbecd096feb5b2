/*
 * Carries a vehicle from the pool through traffic, a hit by the train and back. PreInit leaves it
 * idle with its collider off, and Init then picks the look and makes it drivable. A hit passes
 * from OnTriggerEnter through SetDamage to PushAsync, which runs over many frames and ends in
 * Reclaim. _isAlive and _state together decide whether a hit counts, so one ride gives one hit.
 */
#include "world/vehicles/VehicleController.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "train/interactor/TrainWorldInteractor.h"
#include "world/vehicles/VehiclePart.h"
#include "world/vehicles/VehicleView.h"

namespace Game::Runtime::Gameplay::World {

void VehicleController::Awake() {
    _view = GetComponent<VehicleView>();
    _collider = GetComponent<Engine::BoxCollider>();
    _parts = gameObject().GetComponentsInChildren<VehiclePart>(true);
}

void VehicleController::PreInit() {
    _state = VehicleState::NONE;
    SetActivePhysicsBody(false);
}

void VehicleController::Init(Data::VehiclesType mask) {
    if (_view) _view->Init(_config.View, mask);
    for (auto* part : _parts) part->Restore();
    _isAlive = true;
    _state = VehicleState::MOVE;
}

void VehicleController::SetTriggerColliderActive(bool active) {
    if (_collider && _collider->Enabled() != active) _collider->SetEnabled(active);
}

bool VehicleController::IsTriggerColliderActive() const { return _collider && _collider->Enabled(); }

// Switches between a solid body that physics moves and a disabled trigger with no rigid body.
// Switching off clears _rb, so the next hit adds a new body.
void VehicleController::SetActivePhysicsBody(bool active) {
    if (active) {
        if (!_rb) {
            _rb = &gameObject().AddComponent<Engine::Rigidbody>();
            _rb->Mass = BodyMass;
        }
        _rb->Velocity = glm::vec3(0.0f);
        _rb->AngularVelocity = glm::vec3(0.0f);
        _rb->IsKinematic = false;
        if (_collider) {
            _collider->SetEnabled(true);
            _collider->IsTrigger = false;
        }
        return;
    }
    if (_collider) {
        _collider->SetEnabled(false);
        _collider->IsTrigger = true;
    }
    if (_rb) {
        Engine::GameObject::Destroy(_rb);
        _rb = nullptr;
    }
}

void VehicleController::OnTriggerEnter(Engine::Collider& other) {
    if (!_isAlive) return;
    auto* train = other.gameObject().GetComponent<Train::TrainWorldInteractor>();
    if (!train) return;
    // The train is told first, while the vehicle still counts as active; SetDamage ends that.
    const glm::vec3 contact = train->Position();
    train->ContactWithUnit(*this, contact);
    SetDamage(contact);
}

void VehicleController::SetDamage(const glm::vec3& contactPoint) {
    if (!_isAlive || _state == VehicleState::NONE) return;
    // Cleared before the event, so a handler that causes another hit finds the vehicle already
    // out. Handlers still read the old _state, which changes after them.
    _isAlive = false;
    _destroyEvent(this);
    _state = VehicleState::NONE;
    PushAsync(Engine::Handle<VehicleController>(this), contactPoint, Engine::Async::LifetimeToken(*this)).Forget();
}

// Thrown off, left lying for a moment, sunk into the ground and put back in the pool. The routine
// ends with the vehicle: a scene that ends meanwhile takes the vehicle with it.
Engine::Task<void> VehicleController::PushAsync(Engine::Handle<VehicleController> self, glm::vec3 contactPoint,
                                                Engine::CancellationToken token) {
    auto* me = self.Get();
    if (!me) co_return;
    me->SetActivePhysicsBody(true);
    // The added 3 tilts the push upwards. A vehicle 4 units along x from the contact gives (4, 3,
    // 0), length 5, so the direction is (0.8, 0.6, 0) and the spin below is (0, 0, -2.4).
    glm::vec3 d = me->transform().Position() - contactPoint + glm::vec3(0.0f, 3.0f, 0.0f);
    const float length = glm::length(d);
    d = length > 0.00001f ? d / length : glm::vec3(0.0f);
    me->_rb->AddForceAtPosition(d * me->_config.Damage.Force, me->transform().Position(), Engine::ForceMode::Impulse);
    // A little spin so it tumbles rather than slides.
    me->_rb->AngularVelocity = glm::vec3(d.z, 0.0f, -d.x) * 3.0f;
    for (auto* part : me->_parts) {
        part->SetPhysics(true);
        part->Push(d * me->_config.Damage.Force);
    }
    co_await Engine::Async::Delay(me->_config.Damage.ReclaimDelay, token);

    // The vehicle may have gone during the wait, so the handle is asked again after each one.
    me = self.Get();
    if (!me) co_return;
    me->SetActivePhysicsBody(false);
    // The parts lie where they fell and sink with the body (they hang under it).
    for (auto* part : me->_parts) part->SetPhysics(false);
    const glm::vec3 from = me->transform().Position();
    // Sinks 2 units in one second: a frame of 0.25 s lowers it by 0.5. The cap at 1 stops a long
    // last frame from going deeper.
    for (float t = 0.0f; t < 1.0f;) {
        co_await Engine::Async::NextFrame(token);
        me = self.Get();
        if (!me) co_return;
        t = std::min(1.0f, t + Engine::Time::DeltaTime());
        me->transform().SetPosition(from - glm::vec3(0.0f, 2.0f * t, 0.0f));
    }
    me->Reclaim();
}

void VehicleController::Reclaim() {
    for (auto* part : _parts) part->Restore();
    _state = VehicleState::NONE;
    _isAlive = false;
    Speed = 0.0f;
    if (_pool)
        _pool->Reclaim(*this);
    else
        Engine::GameObject::Destroy(&gameObject());
}

}  // namespace Game::Runtime::Gameplay::World
