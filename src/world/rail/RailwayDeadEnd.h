#pragma once
// A buffer stop where the track ends before a line that is not open yet (or the location's
// exit); the HUD shows the level that opens it above it.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Transform.h"

#include <glm/glm.hpp>

namespace Game::Runtime::Gameplay::World {

class RailwayDeadEnd : public Engine::Component {
public:
    Engine::Transform* _widgetPosition = nullptr;
    int32_t Level = 0;

    glm::vec3 WidgetWorldPosition() const { return Widget().Position(); }
    Engine::Transform& Widget() const { return _widgetPosition ? *_widgetPosition : transform(); }
    bool IsActive() const;
    void HideWidget() { OnActive.Invoke(false); }

    Engine::Event<bool> OnActive;

protected:
    void OnEnable() override { OnActive.Invoke(true); }
    void OnDisable() override { OnActive.Invoke(false); }
};

}  // namespace Game::Runtime::Gameplay::World
