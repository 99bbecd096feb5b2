#pragma once
// What a placement left on an object: its local pose and its parent as of then. A placement
// that would be worked out from the same inputs again can be skipped while the object still
// holds that pose and its parent has not moved since (the placement read the parent's pose).
#include "platform/core/SameBits.h"
#include "platform/core/Transform.h"

#include <cstdint>

namespace Engine {

struct KeptPose {
    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    const Transform* parent = nullptr;
    uint64_t parentVersion = 0;

    void Keep(const Transform& t) {
        localPosition = t.LocalPosition();
        localRotation = t.LocalRotation();
        parent = t.Parent();
        parentVersion = parent ? parent->WorldVersion() : 0;
    }
    bool Holds(const Transform& t) const {
        if (t.Parent() != parent || (parent && parent->WorldVersion() != parentVersion)) return false;
        return SameBits(t.LocalPosition(), localPosition) && SameBits(t.LocalRotation(), localRotation);
    }
};

}  // namespace Engine
