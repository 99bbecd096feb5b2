#pragma once
// A panel that slides up from the bottom edge and counts as an open menu while it is up (the
// button bar then keeps its gated buttons hidden). Scenes bind its Show and Hide to controls.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/tween/Tween.h"

#include <glm/glm.hpp>

namespace Engine::Ui {
class RectTransform;
}
namespace Game::Inputs {
class InputHandler;
}

namespace Game::Runtime::UI {

class HudEventMediator;
class IUiSounds;

class BottomSlidePanel final : public Engine::Component {
public:
    static constexpr float OpenDuration = 0.3f;
    static constexpr float CloseDuration = 0.1f;

    bool IsOpened = false;
    bool IsOpenProcessCompleted = false;
    Engine::Ui::RectTransform* _panelRoot = nullptr;
    Engine::Event<BottomSlidePanel&> OnAutoCloseEvent;

    // Without sounds the panel slides in silence.
    void Init(HudEventMediator& mediator, Game::Inputs::InputHandler& inputHandler, IUiSounds* sounds = nullptr);
    void Show();
    void Hide();
    void OnTapScreen(const glm::vec3& screenPoint);
    void SetEnableAutoClosePanel(bool enabled) { _isCanAutoClosePanel = enabled; }

protected:
    void Awake() override;

private:
    HudEventMediator* _hudMenuEventReceiver = nullptr;
    IUiSounds* _sounds = nullptr;
    Game::Inputs::InputHandler* _inputHandler = nullptr;
    Engine::TweenPtr _openTween, _closeTween;
    bool _isCanAutoClosePanel = true;
};

}  // namespace Game::Runtime::UI
