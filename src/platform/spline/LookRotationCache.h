#pragma once
// The rotation that looks along a direction, kept with the two vectors it was made from. Things
// that run along straight pieces ask with the very same vectors frame after frame; the same bits
// in give the kept answer, which is the answer LookRotation would give again.
#include "platform/core/SameBits.h"
#include "platform/core/Transform.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

class LookRotationCache {
public:
    const glm::quat& Get(const glm::vec3& forward, const glm::vec3& up) { return Ask(forward, up, false); }
    // LookRotation(glm::normalize(direction), up): a direction asked again is not normalised
    // again either.
    const glm::quat& GetAlong(const glm::vec3& direction, const glm::vec3& up) { return Ask(direction, up, true); }

private:
    const glm::quat& Ask(const glm::vec3& forward, const glm::vec3& up, bool normalize) {
        if (!_valid || normalize != _normalize || !SameBits(forward, _forward) || !SameBits(up, _up)) {
            _forward = forward;
            _up = up;
            _normalize = normalize;
            _rotation = LookRotation(normalize ? glm::normalize(forward) : forward, up);
            _valid = true;
        }
        return _rotation;
    }

    glm::vec3 _forward{0.0f};
    glm::vec3 _up{0.0f};
    glm::quat _rotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool _valid = false;
    bool _normalize = false;  // `_forward` is the direction asked with, not yet normalised
};

}  // namespace Engine
