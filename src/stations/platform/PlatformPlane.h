#pragma once
// The rectangle of a platform where passengers wait, in the platform's local space.
#include "platform/core/Component.h"

#include <glm/glm.hpp>

namespace Game::Runtime::Gameplay::Stations {

class PlatformPlane final : public Engine::Component {
public:
    glm::vec2 size{1.0f, 1.0f};  // width along local x, depth along local z
    glm::vec3 center{0.0f};

    // Height is ignored.
    bool Contains(const glm::vec3& worldPoint) const;
    glm::vec3 GetRandomPoint() const;
};

}  // namespace Game::Runtime::Gameplay::Stations
