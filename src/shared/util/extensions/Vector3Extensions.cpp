/*
 * Measures distances and directions and turns directions into headings. The functions that
 * normalise share one helper, which returns zero for very short vectors, so a direction without
 * length does not spread NaN into rotations or movement.
 */
#include "shared/util/extensions/Vector3Extensions.h"

#include "platform/core/Random.h"

#include <cmath>

namespace Game::Runtime::Util::Extensions {
namespace {
constexpr float kTiny = 0.00001f;

glm::vec3 NormalizedOrZero(glm::vec3 v) {
    const float length = glm::length(v);
    return length > kTiny ? v / length : glm::vec3(0.0f);
}
float Sqr(float v) { return v * v; }
}  // namespace

bool Vector3Extensions::CompareApproximately(glm::vec3 a, glm::vec3 b, float gap) {
    const glm::vec3 d = a - b;
    // With a gap of 0.01, points less than 0.1 apart count as equal, so pass the square of the
    // wanted distance.
    return glm::dot(d, d) < gap;
}

glm::vec3 Vector3Extensions::Direction(glm::vec3 position, glm::vec3 target) {
    return NormalizedOrZero(target - position);
}

// The squared forms skip the root and suit comparisons, as long as the limit is squared too.
float Vector3Extensions::GetSqrDistanceXZ(glm::vec3 a, glm::vec3 b) { return Sqr(a.x - b.x) + Sqr(a.z - b.z); }
float Vector3Extensions::GetSqrDistanceXY(glm::vec3 a, glm::vec3 b) { return Sqr(a.x - b.x) + Sqr(a.y - b.y); }
float Vector3Extensions::GetSqrDistanceYZ(glm::vec3 a, glm::vec3 b) { return Sqr(a.y - b.y) + Sqr(a.z - b.z); }
float Vector3Extensions::GetDistanceXZ(glm::vec3 a, glm::vec3 b) { return std::sqrt(GetSqrDistanceXZ(a, b)); }
float Vector3Extensions::GetDistanceXY(glm::vec3 a, glm::vec3 b) { return std::sqrt(GetSqrDistanceXY(a, b)); }
float Vector3Extensions::GetDistanceYZ(glm::vec3 a, glm::vec3 b) { return std::sqrt(GetSqrDistanceYZ(a, b)); }
float Vector3Extensions::GetDistanceX(glm::vec3 a, glm::vec3 b) { return std::abs(a.x - b.x); }
float Vector3Extensions::GetDistanceY(glm::vec3 a, glm::vec3 b) { return std::abs(a.y - b.y); }
float Vector3Extensions::GetDistanceZ(glm::vec3 a, glm::vec3 b) { return std::abs(a.z - b.z); }

float Vector3Extensions::GetUpAxisAngleRotate(glm::vec3 direction) {
    const glm::vec3 d = NormalizedOrZero(direction);
    if (d == glm::vec3(0.0f)) return 0.0f;
    // The arguments are x then z, which puts zero on +z: (1, 0, 0) gives 90 and (0, 0, -1) gives
    // 180. The height does not change the heading of a slanted direction.
    return glm::degrees(std::atan2(d.x, d.z));
}

glm::quat Vector3Extensions::DirToQuaternion(glm::vec3 direction) {
    return glm::angleAxis(glm::radians(GetUpAxisAngleRotate(direction)), glm::vec3(0.0f, 1.0f, 0.0f));
}

glm::vec3 Vector3Extensions::AddDirectionSpread(glm::vec3 direction, float spread) {
    // Each axis draws its own offset, so a large spread can turn the direction right round, and a
    // sum close to zero comes back as the zero vector.
    direction.x += Engine::Random::Range(-spread, spread);
    direction.y += Engine::Random::Range(-spread, spread);
    direction.z += Engine::Random::Range(-spread, spread);
    return NormalizedOrZero(direction);
}

}  // namespace Game::Runtime::Util::Extensions
