/*
 * Holds the look of the ribbon and a handle to its renderer, which stays empty until the first
 * Begin.
 */
#pragma once
// The fading ribbon behind a jumping passenger.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <glm/vec4.hpp>

namespace Engine {
class TrailRenderer;
}

namespace Game::Runtime::Gameplay::Stations {

class BallisticTrailEffect final : public Engine::Component {
public:
    // These settings are copied when the trail is created; changing them afterwards does not alter
    // an existing trail.
    float _heightOffset = 0.8f;
    float _time = 0.3f;
    float _startWidth = 0.7f;
    float _endWidth = 0.0f;
    glm::vec4 _color{1.0f, 1.0f, 1.0f, 0.5f};
    float _minVertexDistance = 0.05f;

    void Begin();
    void End();
    Engine::TrailRenderer* Trail() const { return _trail.Get(); }

private:
    void EnsureCreated();

    Engine::Handle<Engine::TrailRenderer> _trail;
};

}  // namespace Game::Runtime::Gameplay::Stations
