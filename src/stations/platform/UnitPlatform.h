#pragma once
// The platform model of a station level: its waiting plane, the direction it faces (towards
// the track) and the sparkles it plays when the station levels up.
#include "platform/core/Component.h"

#include <glm/glm.hpp>

namespace Game::Runtime::Gameplay::Stations {

class PlatformPlane;

class UnitPlatform final : public Engine::Component {
public:
    // A box platform with its plane; forward (+Z) faces the track, so doors that open onto it face the other way.
    static void BuildPlatform(Engine::GameObject& root, glm::vec2 size);

    PlatformPlane* Plane() const;
    glm::vec3 Forward() const;
    bool ContainsPoint(const glm::vec3& worldPoint) const;
    void PlayParticles();
};

}  // namespace Game::Runtime::Gameplay::Stations
