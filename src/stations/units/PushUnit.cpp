/*
 * Runs a thrown figure through physics and then through a tween. Push switches the body from
 * kinematic to simulated and joins the update service, OnUpdate counts down the time on the
 * ground, and when it runs out the body is frozen and a tween lowers the figure until Reclaim
 * resets it. The figure turns grey once per throw, either on a collision with tagged ground or on
 * a sudden change in vertical speed.
 */
#include "stations/units/PushUnit.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenShortcuts.h"
#include "shared/ticks/UpdateEntityService.h"
#include "stations/units/SimplePassenger.h"
#include "world/map/GroundTag.h"

#include <array>

namespace Game::Runtime::Gameplay::Units {

namespace {
constexpr glm::vec4 Grey{0.5f, 0.5f, 0.5f, 1.0f};
}

void PushUnit::BuildFigure(Engine::GameObject& root) {
    SimplePassenger::BuildModel(root);
    auto& collider = root.AddComponent<Engine::CapsuleCollider>();
    collider.Radius = 0.25f;
    collider.Height = 1.25f;
    collider.Center = {0.0f, 0.62f, 0.0f};
    auto& body = root.AddComponent<Engine::Rigidbody>();
    // The figure starts out kinematic, so physics does not move it until Push.
    body.IsKinematic = true;
    body.Bounciness = 0.35f;
    body.SetInertiaRadius(0.35f);
    root.AddComponent<PushUnit>();
}

void PushUnit::Awake() {
    _collider = GetComponent<Engine::CapsuleCollider>();
    _rb = GetComponent<Engine::Rigidbody>();
    _model = transform().Find("Model");
    if (_collider) _collider->SetEnabled(false);
    SetBodyActive(false);
}

void PushUnit::PreInit(Services::Entities::UpdateEntityService& updateService) {
    _updateService = &updateService;
    if (_collider) _collider->SetEnabled(false);
}

void PushUnit::Init(UnitType type) {
    // The clothes of one of the passengers' looks.
    static const std::array<glm::vec4, 3> looks{{{0.30f, 0.70f, 0.35f, 1}, {0.85f, 0.30f, 0.30f, 1}, {0.30f, 0.45f, 0.90f, 1}}};
    // The type wraps round the three looks, so a value of 4 picks index 1. Only red is varied:
    // 0.85 ends up between about 0.72 and 0.94.
    _bodyColor = looks[static_cast<size_t>(type) % looks.size()] * glm::vec4(Engine::Random::Range(0.85f, 1.1f), 1, 1, 1);
    _bodyColor.a = 1.0f;
    if (_model) SimplePassenger::Dress(*_model, _bodyColor, {0.2f, 0.2f, 0.25f, 1}, Engine::Random::Range(0, 3) != 0);
    _grey = false;
}

// Both velocities are cleared whichever way the switch goes, so no motion from an earlier throw
// survives. It also means this must come before any force or spin is applied.
void PushUnit::SetBodyActive(bool active) {
    if (!_rb) return;
    _rb->Velocity = glm::vec3(0.0f);
    _rb->AngularVelocity = glm::vec3(0.0f);
    _rb->IsKinematic = !active;
}

void PushUnit::SetColor(const glm::vec4& color) {
    if (!_model) return;
    if (auto* body = _model->Find("Body"))
        if (auto* r = body->gameObject().GetComponent<Engine::MeshRenderer>()) r->Material.Color = color;
}

void PushUnit::Push(const glm::vec3& explosionPoint) {
    SetBodyActive(true);
    if (_collider) _collider->SetEnabled(true);
    if (_rb) {
        // Comes after SetBodyActive, which would otherwise wipe out the resulting velocity. The
        // spin assigned next replaces any the blast gave.
        _rb->AddExplosionForce(_pushForce, explosionPoint, _expRadius);
        // A tumble, not a slide.
        _rb->AngularVelocity = glm::vec3(Engine::Random::Range(-6.0f, 6.0f), Engine::Random::Range(-3.0f, 3.0f),
                                         Engine::Random::Range(-6.0f, 6.0f));
    }
    _timer = _deactivateTime;
    _sinking = false;
    _lastVerticalSpeed = 0.0f;
    // A second Push during the same flight restarts the timer without registering twice.
    if (_updateService && !_registered) {
        _updateService->AddUpdate(*this);
        _registered = true;
    }
}

void PushUnit::OnUpdate() {
    if (!_registered || _sinking) return;
    // The ground plane has no collider: a fall that turns into a bounce also greys the figure.
    if (_rb) {
        const float vy = _rb->Velocity.y;
        // Going from -4 to 1.4 in one tick counts as a bounce, as -4 is below -1 and 1.4 is above
        // -2. Going from -4 to -4.2 does not, and neither does a slow drop at -0.5.
        if (!_grey && _lastVerticalSpeed < -1.0f && vy > _lastVerticalSpeed + 2.0f) {
            SetColor(Grey);
            _grey = true;
        }
        _lastVerticalSpeed = vy;
    }
    if (_timer > 0.0f) {
        _timer -= Engine::Time::DeltaTime();
        return;
    }
    _timer = _deactivateTime;
    SetBodyActive(false);
    if (_collider) _collider->SetEnabled(false);
    // The unit stays registered while it sinks, and this flag keeps later ticks from starting the
    // tween again.
    _sinking = true;
    // The figure may be destroyed before the tween ends, so the callback goes through a handle
    // instead of a raw this.
    Engine::Handle<PushUnit> self(this);
    Engine::TweenShortcuts::Move(transform(), transform().Position() - glm::vec3(0.0f, 2.0f, 0.0f), 1.0f)
        ->OnComplete([self] {
            if (auto* unit = self.Get()) unit->Reclaim();
        });
}

void PushUnit::OnCollisionEnter(const Engine::Collision& collision) {
    // Shares its flag with the bounce test in OnUpdate, so whichever notices the ground first does
    // the colouring.
    if (_grey || !collision.Other) return;
    if (collision.Other->gameObject().GetComponentInParent<World::GroundTag>(true)) {
        SetColor(Grey);
        _grey = true;
    }
}

void PushUnit::Reclaim() {
    SetColor(_bodyColor);
    _grey = false;
    _sinking = false;
    if (_registered && _updateService) _updateService->RemoveUpdate(*this);
    _registered = false;
    SetBodyActive(false);
    if (_collider) _collider->SetEnabled(false);
    // A sinking tween left running would go on moving the figure after the pool had handed it out
    // again.
    Engine::Tween::KillTarget(&transform());
    if (_pool)
        _pool->Reclaim(*this);
    else
        Engine::GameObject::Destroy(&gameObject());
}

}  // namespace Game::Runtime::Gameplay::Units
