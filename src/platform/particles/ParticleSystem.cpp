/*
 * Simulates particles on the CPU and turns them into camera-facing quads. Each Update ages and
 * moves the live particles, removes the expired ones, then lets the emission cycle spawn new ones
 * through Emit and Spawn. Playing and emitting are separate states: emission may end while
 * particles live on, and the system counts as playing until the last is gone, when FinishedEvent
 * is raised. Enabled systems sit in a shared registry, in the order they were enabled.
 */
#include "platform/particles/ParticleSystem.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {
std::vector<ParticleSystem*>& Registry() {
    static std::vector<ParticleSystem*> all;
    return all;
}

// Accepts a range given the wrong way round: Min 5 and Max 2 picks between 2 and 5.
float Pick(const FloatRange& r) { return Random::Range(std::min(r.Min, r.Max), std::max(r.Min, r.Max)); }

glm::vec3 RandomUnit() {
    const float z = Random::Range(-1.0f, 1.0f), a = Random::Range(0.0f, 6.2831853f);
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
}
}  // namespace

const std::vector<ParticleSystem*>& ParticleSystem::All() { return Registry(); }

void ParticleSystem::OnEnable() {
    Registry().push_back(this);
    // Distance covered while disabled must not count towards RateOverDistance.
    _lastPosition = transform().Position();
}

void ParticleSystem::OnDisable() {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void ParticleSystem::Start() {
    // Only this system is started, so a child's own PlayOnAwake still decides for the child.
    if (PlayOnAwake && !_commanded) Play(false);
}

void ParticleSystem::Update() { Simulate(UseUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()); }

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
    if (!withChildren) return {this};
    return gameObject().GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* ps : Family(withChildren)) {
        ps->_commanded = true;
        // A system already emitting keeps its place in the cycle. One that has stopped but still
        // has live particles restarts its cycle and keeps those particles.
        if (ps->_playing && ps->_emitting) continue;
        ps->_playing = ps->_emitting = true;
        ps->_time = 0.0f;
        ps->_rateCredit = ps->_distanceCredit = 0.0f;
        ps->_burstDone.assign(ps->Bursts.size(), false);
        ps->_lastPosition = ps->transform().Position();
    }
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    for (ParticleSystem* ps : Family(withChildren)) {
        ps->_commanded = true;
        ps->_emitting = false;
        // The loop already visits the children, hence false. Emission is off by now, so clearing a
        // playing system also ends it and raises FinishedEvent.
        if (clear) ps->Clear(false);
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* ps : Family(withChildren)) {
        ps->_particles.clear();
        // A system still emitting merely loses its particles and plays on, without the event.
        if (ps->_playing && !ps->_emitting) {
            ps->_playing = false;
            ps->FinishedEvent.Invoke();
        }
    }
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (_emitting || !_particles.empty()) return true;
    if (!withChildren) return false;
    for (auto* ps : gameObject().GetComponentsInChildren<ParticleSystem>(true))
        if (ps != this && (ps->_emitting || !ps->_particles.empty())) return true;
    return false;
}

void ParticleSystem::SetParticles(std::span<const Particle> particles) {
    _particles.assign(particles.begin(), particles.end());
    if (static_cast<int>(_particles.size()) > MaxParticles) _particles.resize(std::max(MaxParticles, 0));
}

glm::vec3 ParticleSystem::WorldPosition(const Particle& p) const {
    return Space == SimulationSpace::World ? p.Position : transform().TransformPoint(p.Position);
}

// Works without Play as well, since Simulate moves particles in any state. Spawn ignores whatever
// exceeds MaxParticles.
void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Spawn() {
    if (static_cast<int>(_particles.size()) >= MaxParticles) return;
    glm::vec3 pos{0.0f}, dir{0.0f, 0.0f, 1.0f};
    switch (Shape) {
        case EmitShape::Point: dir = RandomUnit(); break;
        case EmitShape::Sphere:
            dir = RandomUnit();
            // The cube root fills the ball evenly instead of crowding its centre: a random 0.125
            // lands at half the radius. The square root does the same for the cone's disc below.
            pos = dir * (ShapeRadius * std::cbrt(Random::Value()));
            break;
        case EmitShape::Cone: {
            const float a = Random::Range(0.0f, 6.2831853f), r = ShapeRadius * std::sqrt(Random::Value());
            pos = {r * std::cos(a), r * std::sin(a), 0.0f};
            // Uniform over the cone's cap of directions.
            const float cosMax = std::cos(glm::radians(std::clamp(ConeAngle, 0.0f, 180.0f)));
            // At ConeAngle 60 z runs from 0.5 to 1; at 0 every direction is straight along +Z.
            const float z = Random::Range(cosMax, 1.0f), b = Random::Range(0.0f, 6.2831853f);
            const float s = std::sqrt(std::max(0.0f, 1.0f - z * z));
            dir = {s * std::cos(b), s * std::sin(b), z};
            break;
        }
    }
    Particle p;
    // The floor keeps Age / Lifetime in Simulate from dividing by zero.
    p.Lifetime = std::max(Pick(StartLifetime), 1e-4f);
    const float speed = Pick(StartSpeed);
    p.StartSize = p.Size = Pick(StartSize);
    p.Rotation = Pick(StartRotation);
    p.AngularVelocity = Pick(AngularVelocity);
    p.StartColor = glm::mix(StartColorMin, StartColorMax, Random::Value());
    p.Color = p.StartColor * ColorOverLifetime.Evaluate(0.0f);
    p.Size = p.StartSize * SizeOverLifetime.Evaluate(0.0f);
    // World particles take the object's transform once, at birth, and then stay behind when it
    // moves; local ones follow it.
    if (Space == SimulationSpace::World) {
        p.Position = transform().TransformPoint(pos);
        p.Velocity = transform().TransformDirection(dir) * speed;
    } else {
        p.Position = pos;
        p.Velocity = dir * speed;
    }
    _particles.push_back(p);
}

void ParticleSystem::RunCycle(float dt) {
    const glm::vec3 position = transform().Position();
    // Measured before the emitting check so that _lastPosition stays current.
    _distanceCredit += glm::length(position - _lastPosition) * RateOverDistance;
    _lastPosition = position;
    if (!_emitting) return;
    float left = dt;
    const float cycleEnd = std::max(Duration, 0.0f);
    // One pass per cycle touched by dt. With Duration 5, _time 4.75 and dt 0.5, the first pass
    // uses 0.25 and fires the old cycle's remaining bursts; the second spends the other 0.25 in a
    // new cycle with its bursts armed again.
    while (true) {
        const float step = std::min(left, std::max(cycleEnd - _time, 0.0f));
        _time += step;
        left -= step;
        // Bursts added after Play have no flag yet and wait until the next cycle resizes the list.
        // A burst timed later than Duration is never reached.
        for (size_t i = 0; i < Bursts.size() && i < _burstDone.size(); ++i) {
            if (_burstDone[i] || Bursts[i].Time > _time) continue;
            _burstDone[i] = true;
            Emit(Bursts[i].Count);
        }
        _rateCredit += RateOverTime * step;
        if (_time < cycleEnd) break;
        if (!Looping) {
            _emitting = false;
            break;
        }
        // A cycle of no length uses up no time, so looping on would never end.
        if (cycleEnd <= 0.0f) break;
        _time = 0.0f;
        _burstDone.assign(Bursts.size(), false);
        if (left <= 0.0f) break;
    }
    // Whole particles are emitted and the fraction is carried over: 10 per second over 0.25 s
    // gives 2 now and leaves 0.5.
    const int fromRate = static_cast<int>(_rateCredit);
    _rateCredit -= static_cast<float>(fromRate);
    const int fromDistance = static_cast<int>(_distanceCredit);
    _distanceCredit -= static_cast<float>(fromDistance);
    Emit(fromRate + fromDistance);
}

void ParticleSystem::Simulate(float dt) {
    if (dt < 0.0f) dt = 0.0f;
    // Age and move the particles first, so new ones start their life at age 0.
    glm::vec3 gravity = glm::vec3(0.0f, -9.81f, 0.0f) * GravityModifier;
    // Local velocities turn with the object, so gravity is brought into its space to keep pulling
    // down in the world.
    if (Space == SimulationSpace::Local) gravity = transform().InverseTransformDirection(gravity);
    for (auto& p : _particles) {
        p.Age += dt;
        p.Velocity += gravity * dt;
        p.Position += p.Velocity * dt;
        p.Rotation += p.AngularVelocity * dt;
        const float t = std::min(p.Age / p.Lifetime, 1.0f);
        p.Size = p.StartSize * SizeOverLifetime.Evaluate(t);
        p.Color = p.StartColor * ColorOverLifetime.Evaluate(t);
    }
    _particles.erase(std::remove_if(_particles.begin(), _particles.end(), [](const Particle& p) { return p.Age >= p.Lifetime; }),
                     _particles.end());
    if (_playing) RunCycle(dt);
    if (_playing && !_emitting && _particles.empty()) {
        // Cleared before the event, so it is raised once and a listener that calls Play again is
        // not undone.
        _playing = false;
        FinishedEvent.Invoke();
    }
}

void ParticleSystem::FillBillboards(std::vector<BillboardVertex>& out, const glm::vec3& cameraRight,
                                    const glm::vec3& cameraUp) const {
    out.reserve(out.size() + _particles.size() * 4);
    const bool local = Space == SimulationSpace::Local;
    const glm::mat4 toWorld = local ? transform().LocalToWorldMatrix() : glm::mat4(1.0f);
    for (const auto& p : _particles) {
        const glm::vec3 c = local ? glm::vec3(toWorld * glm::vec4(p.Position, 1.0f)) : p.Position;
        const float a = glm::radians(p.Rotation), cs = std::cos(a), sn = std::sin(a);
        const float half = p.Size * 0.5f;
        // Turns the camera's axes within the view plane: at 90 degrees the quad's right side
        // points along camera up. Size is in world units, untouched by the object's scale.
        const glm::vec3 r = (cameraRight * cs + cameraUp * sn) * half;
        const glm::vec3 u = (cameraUp * cs - cameraRight * sn) * half;
        out.push_back({c - r - u, {0, 0}, p.Color});
        out.push_back({c + r - u, {1, 0}, p.Color});
        out.push_back({c + r + u, {1, 1}, p.Color});
        out.push_back({c - r + u, {0, 1}, p.Color});
    }
}

}  // namespace Engine
