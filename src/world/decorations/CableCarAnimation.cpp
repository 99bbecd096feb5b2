/*
 * Moves cabins along a closed loop round two gears and spins the gears with them. The loop is
 * rebuilt from the current gear positions on each query, so moved gears are followed at once.
 * Start creates the cabins and sets the ready flag, without which Step does nothing. Step advances
 * one distance per cabin, and PointOnLoop and TangentOnLoop turn it into place and heading.
 */
#include "world/decorations/CableCarAnimation.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/templates/Templates.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace Game::Runtime::Gameplay::World {

namespace {
constexpr glm::vec3 Up{0.0f, 1.0f, 0.0f};

// Dividing by a near-zero length would give NaN or huge values, so such vectors become zero, which
// callers can test for.
glm::vec3 UnitOrZero(const glm::vec3& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec3(0.0f);
}

// The signed angle from `from` to `to` about `axis`, in degrees.
float SignedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis) {
    const glm::vec3 a = UnitOrZero(from), b = UnitOrZero(to);
    if (glm::dot(a, a) == 0.0f || glm::dot(b, b) == 0.0f) return 0.0f;
    // Rounding can push the dot product just past 1, where acos gives NaN. The cross product
    // restores the sign acos loses: (1,0,0) to (0,0,1) about Up gives -90.
    const float angle = glm::degrees(std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f)));
    return glm::dot(axis, glm::cross(a, b)) < 0.0f ? -angle : angle;
}
}  // namespace

CableCarAnimation::Frame CableCarAnimation::LoopFrame() const {
    Frame frame{};
    frame.a = gearA ? gearA->Position() : glm::vec3(0.0f);
    frame.b = gearB ? gearB->Position() : glm::vec3(0.0f);
    // Measured on the ground plane, so height differences add nothing. Gears 10 apart with radius
    // 2.3 give half turns of about 7.23 and a loop of about 34.45.
    const glm::vec2 flat{frame.b.x - frame.a.x, frame.b.z - frame.a.z};
    frame.f = glm::length(flat);
    frame.g = frame.f > 1e-5f ? glm::vec3(flat.x / frame.f, 0.0f, flat.y / frame.f) : glm::vec3(0.0f);
    frame.s = UnitOrZero(glm::cross(frame.g, Up));
    frame.r = railOffset;
    frame.l = glm::pi<float>() * frame.r;
    frame.m = 2.0f * frame.f + 2.0f * frame.l;
    return frame;
}

// Floor keeps reversed travel in range: d = -1 on a loop of 34 gives 33.
float CableCarAnimation::Wrap(float d, float m) {
    if (m <= 0.0f) return 0.0f;
    return std::clamp(d - m * std::floor(d / m), 0.0f, m);
}

float CableCarAnimation::LoopLength() const { return LoopFrame().m; }

glm::vec3 CableCarAnimation::StraightPoint(const glm::vec3& p0, const glm::vec3& p1, float u, float length) const {
    u = std::clamp(u, 0.0f, 1.0f);
    glm::vec3 p = glm::mix(p0, p1, u);
    if (length <= 0.0f) {
        p.y = p0.y;
        return p;
    }
    // The 0.49 cap keeps 1 - 2k at 0.02 or more for the division below. Length 10 with flatLength
    // 3 gives k = 0.3, so u = 0.4 is a quarter of the climb.
    const float k = std::clamp(flatLength, 0.0f, 0.49f * length) / length;
    if (u <= k)
        p.y = p0.y;
    else if (u >= 1.0f - k)
        p.y = p1.y;
    else
        p.y = glm::mix(p0.y, p1.y, (u - k) / (1.0f - 2.0f * k));
    return p;
}

// Four pieces in order: A to B on the +s side, round B, back on the -s side, round A.
// TangentOnLoop splits the loop the same way, so change both together.
glm::vec3 CableCarAnimation::PointOnLoop(float d) const {
    const Frame q = LoopFrame();
    d = Wrap(d, q.m);
    if (d < q.f) return StraightPoint(q.a + q.r * q.s, q.b + q.r * q.s, d / q.f, q.f);
    if (d - q.f < q.l) {
        const float t = (d - q.f) / q.l * glm::pi<float>();
        return q.b + q.r * (q.s * std::cos(t) + q.g * std::sin(t));
    }
    const float e = d - q.f - q.l;
    if (e < q.f) return StraightPoint(q.b - q.r * q.s, q.a - q.r * q.s, e / q.f, q.f);
    const float t = (e - q.f) / q.l * glm::pi<float>();
    return q.a + q.r * (-q.s * std::cos(t) - q.g * std::sin(t));
}

glm::vec3 CableCarAnimation::TangentOnLoop(float d) const {
    const Frame q = LoopFrame();
    d = Wrap(d, q.m);
    // Straights report the level direction even where the cable climbs, so cabins turn but do not
    // pitch.
    if (d < q.f) return q.g;
    if (d - q.f < q.l) {
        const float t = (d - q.f) / q.l * glm::pi<float>();
        return UnitOrZero(q.g * std::cos(t) - q.s * std::sin(t));
    }
    const float e = d - q.f - q.l;
    if (e < q.f) return -q.g;
    const float t = (e - q.f) / q.l * glm::pi<float>();
    return UnitOrZero(q.s * std::sin(t) - q.g * std::cos(t));
}

void CableCarAnimation::Start() {
    if (!gearA || !gearB || cabinPrefabs.empty()) {
        Engine::Log::Warning("[CableCar] gearA, gearB or cabinPrefabs is null.");
        return;
    }
    // Spacing wraps on the loop through the full distance between the gears, as laid out.
    const float l3 = 2.0f * glm::distance(gearA->Position(), gearB->Position()) + 2.0f * glm::pi<float>() * railOffset;
    for (int i = 0; i < cabinCount; ++i) {
        const auto& prefab = cabinPrefabs[static_cast<size_t>(i) % cabinPrefabs.size()];
        auto& cabin = Engine::Templates::Instantiate(prefab, &transform());
        // These three lists share one index per cabin and must grow together.
        _cabins.push_back(&cabin.transform());
        _cabinBaseRotations.push_back(cabin.transform().Rotation());
        _cabinDistances.push_back(Wrap(cabinSpacing * static_cast<float>(i), l3));
    }
    _ready = true;
}

void CableCarAnimation::Update() { Step(Engine::Time::DeltaTime()); }

void CableCarAnimation::Step(float frameTime) {
    if (!_ready) return;
    const float dt = std::max(frameTime, 0.0001f);
    const float sign = reverseDirection ? -1.0f : 1.0f;
    const float step = dt * cabinSpeed * sign;
    const glm::vec3 g = LoopFrame().g;
    const float sway = swayAngle > 0.0f ? swayAngle * std::sin(static_cast<float>(Engine::Time::TimeSinceStart()) * swayFrequency) : 0.0f;
    for (size_t i = 0; i < _cabins.size(); ++i) {
        _cabinDistances[i] += step;
        const float d = _cabinDistances[i];
        _cabins[i]->SetPosition(PointOnLoop(d) - Up * hangBelow);
        glm::quat rotation = _cabinBaseRotations[i];
        // Facing is the turn from the gear line to the travel direction, applied before the sway
        // so that the sway rocks about the gear line itself.
        if (faceTravelDirection)
            rotation = glm::angleAxis(glm::radians(SignedAngle(g, sign * TangentOnLoop(d), Up)), Up) * rotation;
        if (swayAngle > 0.0f && glm::dot(g, g) > 0.0f) rotation = glm::angleAxis(glm::radians(sway), g) * rotation;
        _cabins[i]->SetRotation(rotation);
    }
    const float spin = glm::radians(dt * sign * cabinSpeed * gearSpinFactor);
    for (auto* gear : {gearA, gearB})
        gear->SetLocalRotation(gear->LocalRotation() * glm::angleAxis(spin, UnitOrZero(gearAxis)));
}

}  // namespace Game::Runtime::Gameplay::World
