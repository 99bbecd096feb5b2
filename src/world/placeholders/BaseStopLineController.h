#pragma once
// Stand-in for a stop line until its own behaviour is built: it keeps the location's colour.
#include "platform/core/Component.h"

#include <glm/glm.hpp>

namespace Game::Runtime::Gameplay::World {

class BaseStopLineController : public Engine::Component {
public:
    void Init(const glm::vec4& color) {
        _color = color;
        _initialized = true;
    }
    glm::vec4 Color() const { return _color; }
    bool IsInitialized() const { return _initialized; }

private:
    glm::vec4 _color{1.0f};
    bool _initialized = false;
};

}  // namespace Game::Runtime::Gameplay::World
