#pragma once
// The rotation that looks along a direction, kept with the two vectors it was made from. Things
// that run along straight pieces ask with the very same vectors frame after frame; the same bits
// in give the kept answer, which is the answer LookRotation would give again.
#include "platform/core/Transform.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstring>

namespace Engine {

class LookRotationCache {
public:
    const glm::quat& Get(const glm::vec3& forward, const glm::vec3& up) {
        if (!_valid || std::memcmp(&forward, &_forward, sizeof forward) != 0 || std::memcmp(&up, &_up, sizeof up) != 0) {
            _forward = forward;
            _up = up;
            _rotation = LookRotation(forward, up);
            _valid = true;
        }
        return _rotation;
    }

private:
    glm::vec3 _forward{0.0f};
    glm::vec3 _up{0.0f};
    glm::quat _rotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool _valid = false;
};

}  // namespace Engine
