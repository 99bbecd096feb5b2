#pragma once
// Critically damped spring towards a moving target: reaches it in about `smoothTime` without
// overshooting, carrying its speed in `velocity` from call to call.
#include <glm/glm.hpp>

#include <limits>

namespace Engine {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = std::numeric_limits<float>::infinity());
glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity, float smoothTime,
                     float deltaTime, float maxSpeed = std::numeric_limits<float>::infinity());

// Share of the remaining distance to cover this frame so that 99% is covered after `dampTime`;
// 1 (no damping) when dampTime is 0 or less.
float DampFraction(float dampTime, float deltaTime);

}  // namespace Engine
