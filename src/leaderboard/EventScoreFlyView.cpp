/*
 * Moves one token through its phases: a hop to the ground, a hover, a lift and a flight to a point
 * on the screen. PlayToGround starts the hop, which passes into the hover by itself; the hover
 * then lasts until PlayToTarget starts the lift. Update advances whichever phase is current from
 * the elapsed time. The ground phases work in world space, while the lift and the flight work in
 * screen pixels at a fixed camera depth. Finish runs the arrival callback, lets the trail fade,
 * and gives the token back to its pool or destroys it.
 */
#include "leaderboard/EventScoreFlyView.h"

#include "leaderboard/LeaderboardConstants.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/TweenShortcuts.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <memory>

namespace Game::Runtime::Gameplay::Leaderboard {

namespace {
constexpr float Pi = 3.14159265f;
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// Eases in and out with zero slope at 0 and 1, so blended motions start and stop without a jerk:
// 0.25 gives 0.156 and 0.5 gives 0.5.
float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }
glm::vec3 Up() { return {0.0f, 1.0f, 0.0f}; }

// The race to the stations flies a red pennant; the ticket rush a blue ticket gem.
std::shared_ptr<Engine::Mesh> TokenMesh(Data::LeaderboardEventId id) {
    using Engine::MeshBuilder;
    auto mesh = std::make_shared<Engine::Mesh>();
    if (id == Data::LeaderboardEventId::FirstToTheStation) {
        MeshBuilder::Append(*mesh, MeshBuilder::Cylinder(0.045f, 1.0f, 8, {0.96f, 0.96f, 0.92f, 1.0f}),
                            glm::translate(glm::mat4(1.0f), {-0.28f, 0.0f, 0.0f}));
        MeshBuilder::Append(*mesh, MeshBuilder::Sphere(0.08f, 8, 4, {1.0f, 0.82f, 0.2f, 1.0f}),
                            glm::translate(glm::mat4(1.0f), {-0.28f, 0.54f, 0.0f}));
        MeshBuilder::Append(*mesh, MeshBuilder::Box({0.56f, 0.36f, 0.06f}, {0.93f, 0.22f, 0.2f, 1.0f}),
                            glm::translate(glm::mat4(1.0f), {0.02f, 0.28f, 0.0f}));
        // Slightly wider and deeper than the red box, so the faces of the stripe do not coincide
        // with those of the pennant and flicker.
        MeshBuilder::Append(*mesh, MeshBuilder::Box({0.58f, 0.08f, 0.07f}, {1.0f, 1.0f, 1.0f, 1.0f}),
                            glm::translate(glm::mat4(1.0f), {0.02f, 0.28f, 0.0f}));
    } else {
        const glm::vec4 blue{0.25f, 0.7f, 1.0f, 1.0f};
        // Half a turn about X makes this cone point the opposite way to the one below, which gives
        // the gem its two tips.
        MeshBuilder::Append(*mesh, MeshBuilder::Cone(0.34f, 0.3f, 6, blue),
                            glm::rotate(glm::translate(glm::mat4(1.0f), {0.0f, -0.15f, 0.0f}), Pi, {1.0f, 0.0f, 0.0f}));
        MeshBuilder::Append(*mesh, MeshBuilder::Cone(0.34f, 0.18f, 6, {0.55f, 0.88f, 1.0f, 1.0f}),
                            glm::translate(glm::mat4(1.0f), {0.0f, 0.09f, 0.0f}));
    }
    return mesh;
}
}  // namespace

// The model must stay the first child of SpinRoot, because EnsureSetUp shifts that child against
// the pivot. The trail hangs from the root instead, so the spin does not turn it.
void EventScoreFlyView::BuildTemplate(Engine::GameObject& root, Data::LeaderboardEventId id) {
    auto& view = root.AddComponent<EventScoreFlyView>();
    auto& spin = Engine::GameObject::Create("SpinRoot", &root.transform());
    auto& model = Engine::GameObject::Create("Model", &spin.transform());
    auto& renderer = model.AddComponent<Engine::MeshRenderer>();
    renderer.Mesh = TokenMesh(id);
    renderer.CastShadows = false;
    auto& trail = Engine::GameObject::Create("Trail", &root.transform());
    auto& particles = trail.AddComponent<Engine::ParticleSystem>();
    // The trail stays off during the hop and the hover; PlayToTarget starts it.
    particles.PlayOnAwake = false;
    particles.Looping = true;
    particles.Duration = 1.0f;
    // With lifetimes of at most 0.4 s, about 45 * 0.4 = 18 particles are alive at a time, well
    // under the cap of 60.
    particles.RateOverTime = 45.0f;
    particles.StartLifetime = {0.25f, 0.4f};
    particles.StartSpeed = {0.1f, 0.4f};
    particles.StartSize = {0.18f, 0.3f};
    particles.StartColorMin = {1.0f, 0.95f, 0.6f, 1.0f};
    particles.StartColorMax = {1.0f, 1.0f, 1.0f, 1.0f};
    // Particles stay where they were emitted, so the moving token leaves a streak behind it.
    particles.Space = Engine::SimulationSpace::World;
    particles.Shape = Engine::EmitShape::Sphere;
    particles.ShapeRadius = 0.1f;
    particles.MaxParticles = 60;
    particles.SizeOverLifetime.Keys = {{0.0f, 1.0f}, {1.0f, 0.0f}};
    particles.ColorOverLifetime.Keys = {{0.0f, glm::vec4(1.0f)}, {1.0f, glm::vec4(1.0f, 1.0f, 1.0f, 0.0f)}};
    particles.Additive = true;
    view._spinRoot = &spin.transform();
    view._modelRenderer = &renderer;
    view._trailParticles = &particles;
}

// The tuning fields have no initial values, so this has to run before PlayToGround, which reads
// StartScale and FlyDuration.
void EventScoreFlyView::Awake() {
    using C = LeaderboardConstants::ScoreFly;
    FlyDuration = C::FlyDuration;
    JumpPower = C::JumpPower;
    SpinRevolutions = C::SpinRevolutions;
    StartScale = C::StartScale;
    EndScale = C::EndScale;
    HoverHeight = C::HoverHeight;
    HoverRiseDuration = C::HoverRiseDuration;
    BobAmplitude = C::BobAmplitude;
    BobFrequency = C::BobFrequency;
    IdleSpinSpeed = C::IdleSpinSpeed;
    IdleTiltX = C::IdleTiltX;
    FlyLean = C::FlyLean;
    LiftHeight = C::LiftHeight;
    LiftDip = C::LiftDip;
    LiftDuration = C::LiftDuration;
    LiftPeakAt = C::LiftPeakAt;
    FlyInherit = C::FlyInherit;
    LiftReleaseAt = C::LiftReleaseAt;
    LiftPeakSharpness = C::LiftPeakSharpness;
}

void EventScoreFlyView::EnsureSetUp() {
    if (_setUp) return;
    _setUp = true;
    // The model turns about a point beside its own origin, which makes the spin wobble a little.
    if (_spinRoot) {
        _spinRoot->SetLocalPosition(_spinPivotOffset);
        if (!_spinRoot->Children().empty()) _spinRoot->Children().front()->SetLocalPosition(-_spinPivotOffset);
    }
    // Read once, before any tint is applied, so a reused token does not take a highlight for its
    // own colour.
    if (_modelRenderer) _baseColor = _modelRenderer->Material.Color;
}

void EventScoreFlyView::SetColor(glm::vec4 color) {
    if (_modelRenderer) _modelRenderer->Material.Color = color;
}

void EventScoreFlyView::ApplySpin(float tiltDegrees) {
    _tilt = tiltDegrees;
    if (!_spinRoot) return;
    const glm::quat spin = glm::angleAxis(glm::radians(_spinAngle), Up());
    const glm::quat tilt = glm::angleAxis(glm::radians(tiltDegrees), glm::vec3(1.0f, 0.0f, 0.0f));
    // The tilt applies first and the spin second, so the leaning model turns about the vertical
    // axis instead of about its own tilted one.
    _spinRoot->SetLocalRotation(spin * tilt);
}

void EventScoreFlyView::Reset() {
    if (_punch) _punch->Kill();
    // A return still pending from the previous flight would otherwise hand this token back in the
    // middle of the new one.
    if (_return) _return->Kill();
    if (_modelRenderer) _modelRenderer->gameObject().SetActive(true);
    _phase = Phase::None;
    _elapsed = 0.0f;
    _idleTime = 0.0f;
    _spinAngle = 0.0f;
    _target = {};
    _camera = nullptr;
    _trailStopped = false;
    transform().SetLocalScale(glm::vec3(StartScale));
    if (_spinRoot) _spinRoot->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    SetColor(_baseColor);
}

void EventScoreFlyView::PlayToGround(glm::vec3 from, glm::vec3 groundPoint) {
    // Has to come before Reset, which paints the model with the base colour captured here.
    EnsureSetUp();
    Reset();
    transform().SetPosition(from);
    if (_trailParticles) _trailParticles->Stop(true, true);
    // Random directions and a spin factor from 0.7 to 1.3 keep the tokens of one visit from
    // turning in step.
    _spinDirection = Engine::Random::Value() < 0.5f ? -1.0f : 1.0f;
    _tiltDirection = Engine::Random::Value() < 0.5f ? -1.0f : 1.0f;
    _spinFactor = Engine::Random::Range(0.7f, 1.3f);
    _groundFrom = from;
    _groundTo = groundPoint;
    _duration = std::max(FlyDuration, 1e-4f);
    _phase = Phase::Ground;
}

// Starts from wherever the token is now, and the spin angle carries over, so nothing jumps. The
// camera is kept by address and used on each frame of the lift and the flight, so it must outlive
// them.
void EventScoreFlyView::PlayToTarget(Engine::Camera& camera, ScreenTarget target, std::function<void()> arrive) {
    _arrive = std::move(arrive);
    _camera = &camera;
    _target = std::move(target);
    const glm::vec3 screen = camera.WorldToScreenPoint(transform().Position(), ScreenSize());
    // This depth is held for the whole flight, so the token keeps its distance from the camera
    // plane while it moves in pixels.
    _screenDepth = screen.z;
    _liftStart = _prevLift = glm::vec2(screen);
    _liftVelocity = glm::vec2(0.0f);
    if (_trailParticles) _trailParticles->Play();
    _duration = std::max(LiftDuration, 1e-4f);
    _elapsed = 0.0f;
    _phase = Phase::Liftoff;
}

glm::vec2 EventScoreFlyView::ScreenSize() const {
    // At least one pixel each way, so that a screen reporting zero size cannot lead to a division
    // by zero.
    return {static_cast<float>(std::max(1, Engine::Screen::Width())), static_cast<float>(std::max(1, Engine::Screen::Height()))};
}

void EventScoreFlyView::PlaceAtScreen(glm::vec2 screen) {
    if (!_camera) return;
    transform().SetPosition(_camera->ScreenToWorldPoint({screen.x, screen.y, _screenDepth}, ScreenSize()));
}

void EventScoreFlyView::Update() {
    if (_phase == Phase::None) return;
    const float dt = Engine::Time::DeltaTime();
    _elapsed += dt;
    switch (_phase) {
        case Phase::Ground: {
            const float t = Clamp01(_elapsed / _duration);
            // The parabola 4t(1 - t) is 0 at both ends and 1 halfway, so JumpPower is the height
            // of the hop above the straight line: 75% of it at t = 0.25, all of it at t = 0.5.
            transform().SetPosition(glm::mix(_groundFrom, _groundTo, t) + Up() * (4.0f * JumpPower * t * (1.0f - t)));
            const float idleSpeed = IdleSpinSpeed * _spinFactor * _spinDirection;
            const float jumpSpeed = SpinRevolutions * 360.0f / _duration * _spinDirection;
            // The jump speed alone would make SpinRevolutions turns during the hop. Blending it
            // into the idle speed means the spin rate does not jump when the hover takes over.
            _spinAngle += glm::mix(jumpSpeed, idleSpeed, Smooth(t)) * dt;
            ApplySpin(IdleTiltX * _tiltDirection);
            transform().SetLocalScale(glm::vec3(glm::mix(StartScale, EndScale, t)));
            if (t >= 1.0f) {
                transform().SetPosition(_groundTo);
                // The punch has the scale to itself: the hop has just set it to EndScale, and the
                // later phases do not write it.
                _punch = Engine::TweenShortcuts::PunchScale(transform(), {0.2f, -0.3f, 0.2f}, 0.15f, 6, 0.7f);
                _punch->SetLink(gameObject());
                _idleBase = _groundTo;
                _idleTime = 0.0f;
                // Random phase, rate and height keep neighbouring tokens from bobbing together.
                _bobPhase = Engine::Random::Range(0.0f, 2.0f * Pi);
                _bobFrequencyFactor = Engine::Random::Range(0.85f, 1.15f);
                _bobAmplitudeFactor = Engine::Random::Range(0.8f, 1.2f);
                _phase = Phase::Levitate;
            }
            break;
        }
        case Phase::Levitate: {
            _idleTime += dt;
            _spinAngle += IdleSpinSpeed * _spinFactor * _spinDirection * dt;
            // Stays 0 for the first 0.1 s while the landing punch plays, then eases to 1 over
            // HoverRiseDuration. It scales the bob too, so a random bob phase causes no jump at
            // the start.
            const float rise = Smooth(Clamp01((_idleTime - _landSettle) / std::max(HoverRiseDuration, 1e-4f)));
            const float bob = _bobAmplitudeFactor * BobAmplitude *
                              std::sin(_bobPhase + _idleTime * BobFrequency * _bobFrequencyFactor * 2.0f * Pi);
            transform().SetPosition(_idleBase + Up() * ((HoverHeight + bob) * rise));
            ApplySpin(IdleTiltX * _tiltDirection);
            break;
        }
        case Phase::Liftoff: {
            const float t = Clamp01(_elapsed / _duration);
            // A quarter sine climbs to LiftHeight at LiftPeakAt, then a power curve sinks by
            // LiftDip until t = 1; both sides give LiftHeight at the peak. With a height of 100, a
            // dip of 20 and a peak at 0.6, t = 0.3 gives 70.7, 0.6 gives 100 and 1 gives 80.
            const float height = t <= LiftPeakAt
                                     ? LiftHeight * std::sin(t / LiftPeakAt * Pi * 0.5f)
                                     : LiftHeight - std::pow((t - LiftPeakAt) / (1.0f - LiftPeakAt), LiftPeakSharpness) * LiftDip;
            // Screen y runs down: up the screen is minus.
            const glm::vec2 point = _liftStart - glm::vec2(0.0f, height);
            PlaceAtScreen(point);
            // Pixels per second, handed on to the flight. A frame with no time step keeps the last
            // value instead of dividing by zero.
            if (dt > 0.0f) _liftVelocity = (point - _prevLift) / dt;
            _prevLift = point;
            _spinAngle += _flySpinSpeed * _spinDirection * dt;
            ApplySpin(glm::mix(IdleTiltX * _tiltDirection, FlyLean, Smooth(t)));
            // The highlight follows half a sine wave: none at t = 0, full at t = 0.5, none again
            // at t = 1.
            SetColor(glm::mix(_baseColor, _flyHighlight, Clamp01(std::sin(t * Pi))));
            if (t >= LiftReleaseAt) {
                _flyStart = point;
                // A release before t = 1 would leave part of the highlight on the model for the
                // whole flight.
                SetColor(_baseColor);
                _phase = Phase::Fly;
                _elapsed = 0.0f;
            }
            break;
        }
        case Phase::Fly: {
            // Divides by FlyDuration because _duration still holds the length of the lift.
            const float t = Clamp01(_elapsed / std::max(FlyDuration, 1e-4f));
            // Asked again each frame, so the token follows a button that moves during the flight.
            const glm::vec2 target = _target ? _target() : _flyStart;
            const float e = std::pow(t, _flyEaseInPower);
            // The eased part starts with no speed, while t(1 - t)^2 starts with slope 1 and is 0
            // at both ends. The token therefore leaves at FlyInherit times the lift velocity,
            // curves, and still ends exactly on the target.
            const glm::vec2 point = _flyStart + (target - _flyStart) * Clamp01(e) +
                                    _liftVelocity * (FlyInherit * t * (1.0f - t) * (1.0f - t) * FlyDuration);
            PlaceAtScreen(point);
            _spinAngle += _flySpinSpeed * _spinDirection * dt;
            ApplySpin(FlyLean);
            // With the ease power of 1.3, e reaches 0.98 at about t = 0.985, so the trail stops
            // just before the token arrives.
            if (!_trailStopped && e >= 1.0f - _trailStopLead) {
                _trailStopped = true;
                if (_trailParticles) _trailParticles->Stop(true, false);
            }
            if (t >= 1.0f) {
                PlaceAtScreen(target);
                Finish();
            }
            break;
        }
        case Phase::None:
            break;
    }
}

void EventScoreFlyView::Deliver() {
    // Taken out and cleared before the call, so neither a nested call nor a later OnDestroy can
    // run the arrival a second time.
    auto arrive = std::move(_arrive);
    _arrive = {};
    if (arrive) arrive();
}

// The share is delivered at once, but the token returns only after the longest particle lifetime
// plus 0.1 s, 0.5 s with the template's values, so the trail can fade while the model is hidden.
void EventScoreFlyView::Finish() {
    _phase = Phase::None;
    if (_trailParticles) _trailParticles->Stop(true, false);
    Deliver();
    if (_modelRenderer) _modelRenderer->gameObject().SetActive(false);
    const float fade = (_trailParticles ? _trailParticles->StartLifetime.Max : 0.0f) + 0.1f;
    _return = Engine::Tween::DelayedCall(fade, [this] {
        // Shown again before the return, so the pool does not receive a token with a hidden model.
        if (_modelRenderer) _modelRenderer->gameObject().SetActive(true);
        if (_pool)
            _pool->Reclaim(*this);
        else
            Engine::GameObject::Destroy(&gameObject());
    });
    _return->SetLink(gameObject());
}

void EventScoreFlyView::OnDestroy() {
    if (_punch) _punch->Kill();
    // The delayed return captures this object, so it must not fire after the token is destroyed.
    if (_return) _return->Kill();
    // A token in flight never loses its share.
    Deliver();
}

}  // namespace Game::Runtime::Gameplay::Leaderboard
