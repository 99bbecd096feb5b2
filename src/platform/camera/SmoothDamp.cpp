/*
 * Moves a value or a vector towards a target by a spring whose speed the caller keeps between
 * calls, and works out frame-rate independent damping shares. The functions hold no state, so each
 * moving value needs its own velocity variable.
 */
#include "platform/camera/SmoothDamp.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);  // e^-x, close enough
    const float maxChange = maxSpeed * smoothTime;
    const float change = std::clamp(current - target, -maxChange, maxChange);
    const float goal = current - change;
    // From 0 to 10 at rest, with smoothTime 1 and deltaTime 0.5: decay is about 0.368, change and
    // temp are both -10, so output is 10 - 20 * 0.368, about 2.6, and velocity becomes about 7.4.
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = goal + (change + temp) * decay;
    // Never past the target.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = 0.0f;
    }
    return output;
}

glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity, float smoothTime,
                     float deltaTime, float maxSpeed) {
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    glm::vec3 change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    const float len = glm::length(change);
    // Shortened as a whole, not per axis, so the speed limit does not bend the path.
    if (len > maxChange && len > 0.0f) change *= maxChange / len;
    const glm::vec3 goal = current - change;
    const glm::vec3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    glm::vec3 output = goal + (change + temp) * decay;
    if (glm::dot(target - current, output - target) > 0.0f) {
        output = target;
        velocity = glm::vec3(0.0f);
    }
    return output;
}

float DampFraction(float dampTime, float deltaTime) {
    if (dampTime <= 0.0f) return 1.0f;
    if (!(deltaTime > 0.0f)) return 0.0f;
    constexpr float kLn100 = 4.60517019f;
    // With dampTime 1 and deltaTime 0.5 this gives 0.9; two such steps leave 0.1 * 0.1 = 1%, the
    // same as one step of 1.
    return 1.0f - std::exp(-kLn100 * deltaTime / dampTime);
}

}  // namespace Engine
