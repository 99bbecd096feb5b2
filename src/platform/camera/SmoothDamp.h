#pragma once
// Critically damped spring towards a moving target: reaches it in about `smoothTime` without
// overshooting, carrying its speed in `velocity` from call to call.
#include "platform/core/KeptAnswer.h"

#include <glm/glm.hpp>

#include <array>
#include <limits>

namespace Engine {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = std::numeric_limits<float>::infinity());
glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity, float smoothTime,
                     float deltaTime, float maxSpeed = std::numeric_limits<float>::infinity());

// Share of the remaining distance to cover this frame so that 99% is covered after `dampTime`;
// 1 (no damping) when dampTime is 0 or less.
float DampFraction(float dampTime, float deltaTime);

// DampFraction of the last times asked, kept: a camera asks with the same numbers frame after
// frame. The very same bits give the very same answer.
class KeptDampFraction {
public:
    float operator()(float dampTime, float deltaTime) {
        return _kept.Get({dampTime, deltaTime}, [](const Times& t) { return DampFraction(t[0], t[1]); });
    }

private:
    using Times = std::array<float, 2>;
    KeptAnswer<Times, float> _kept;
};

}  // namespace Engine
