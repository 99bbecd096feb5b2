#pragma once
// Whether a screen position hits an element of the canvases under this object (the HUD's): each
// canvas found among its children when it awakes, inactive ones too, is asked on its own, so a
// canvas drawn above the HUD does not hide its elements from the test.
#include "platform/core/Component.h"

#include <glm/glm.hpp>

#include <span>
#include <vector>

namespace Engine {
class GameObject;
}
namespace Engine::Ui {
class Canvas;
}

namespace Game::Runtime::Services::Input {

class UIElementInteractor final : public Engine::Component {
public:
    int32_t InstanceID() const;
    // The elements the last test hit, topmost first.
    std::span<Engine::GameObject* const> ClickREsults() const { return _clickResults; }
    bool IsSelectUIElement(glm::vec2 screenPosition);

protected:
    void Awake() override;

private:
    std::vector<Engine::Handle<Engine::Ui::Canvas>> _raycasters;
    std::vector<Engine::GameObject*> _clickResults;
};

}  // namespace Game::Runtime::Services::Input
