#pragma once
// Vector arithmetic on the ground plane (x-z) and its neighbours. Headings are degrees about the
// up axis: 0 faces +z, 90 faces +x.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Game::Runtime::Util::Extensions {

class Vector3Extensions {
public:
    static glm::vec2 Mult(glm::vec2 a, glm::vec2 b) { return a * b; }
    static glm::vec3 Mult(glm::vec3 a, glm::vec3 b) { return a * b; }
    // The gap is compared with the squared distance.
    static bool CompareApproximately(glm::vec3 a, glm::vec3 b, float gap);
    // Unit vector from position to target; zero when they are 0.00001 or less apart.
    static glm::vec3 Direction(glm::vec3 position, glm::vec3 target);

    static float GetSqrDistanceXZ(glm::vec3 a, glm::vec3 b);
    static float GetSqrDistanceXY(glm::vec3 a, glm::vec3 b);
    static float GetSqrDistanceYZ(glm::vec3 a, glm::vec3 b);
    static float GetDistanceXZ(glm::vec3 a, glm::vec3 b);
    static float GetDistanceXY(glm::vec3 a, glm::vec3 b);
    static float GetDistanceYZ(glm::vec3 a, glm::vec3 b);
    static float GetDistanceX(glm::vec3 a, glm::vec3 b);
    static float GetDistanceY(glm::vec3 a, glm::vec3 b);
    static float GetDistanceZ(glm::vec3 a, glm::vec3 b);

    // Heading in degrees of a direction; 0 for a direction of length 0.00001 or less.
    static float GetUpAxisAngleRotate(glm::vec3 direction);
    // The rotation by that heading about the up axis, without pitch or roll.
    static glm::quat DirToQuaternion(glm::vec3 direction);
    // The direction with a random offset in [-spread, spread] on each axis, normalised.
    static glm::vec3 AddDirectionSpread(glm::vec3 direction, float spread);
};

}  // namespace Game::Runtime::Util::Extensions
