#pragma once
// The HUD's time-warp button: "use (n)" in green on the active face while 3-minute warps are
// stored, "free" in white on the idle face otherwise.
#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <glm/vec4.hpp>

namespace Engine::Ui {
class Image;
class Text;
}  // namespace Engine::Ui

namespace Game::Runtime::UI {

class UIButton;

class TimeWarpButtonView final : public Engine::Component {
public:
    // Scene parts.
    UIButton* _pressButton = nullptr;
    Engine::Ui::Text* _descriptionText = nullptr;
    Engine::Ui::Text* _stateText = nullptr;
    Engine::Ui::Image* _buttonBg = nullptr;
    glm::vec4 _idleColor{1.0f};
    glm::vec4 _activeColor{1.0f};

    void SetUseState(int32_t count);
    void SetPurchaseState();

    Engine::Event<> ClickEvent;

protected:
    void Awake() override;

private:
    Engine::Subscription _press;
};

}  // namespace Game::Runtime::UI
