#pragma once
// Base of every pop-up window of the gameplay scene. A window is made once from its template when
// it is first asked for and then kept, hidden, for reuse; it slides in from below with a fade in
// 0.3 s of real time, and closes on a tap outside all UI, on its close button, or when its opener
// closes it. Each window wires its buttons in OnInit and has its own data method that the opener
// calls after the window is handed over.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/tween/Tween.h"

#include <glm/glm.hpp>

namespace Engine::Di {
class Container;
}
namespace Engine::Ui {
class CanvasGroup;
class RectTransform;
}  // namespace Engine::Ui
namespace Game::Inputs {
class InputHandler;
}

namespace Game::Runtime::UI {

class HudEventMediator;
class IUiSounds;
class UIButton;

class BaseUIWindow : public Engine::Component {
public:
    static constexpr float TweenPosY = -100.0f;
    static constexpr float OpenDuration = 0.3f;
    static constexpr float CloseDuration = 0.3f;

    // What the window's template sets before injection: the sliding panel and the close button.
    void SetParts(Engine::Ui::RectTransform& container, UIButton* closeButton);

    // The injection method: runs once, before the window's creation hook.
    void Init(Engine::Di::Container& container);
    void InjectDependencies(Engine::Di::Container& container) override { Init(container); }

    void Show();
    // The only way a window is hidden: raises OnCloseEvent (always), then hides.
    void Close(bool withAnimation = true);
    void PressClose() { Close(true); }
    void OnTapScreen(const glm::vec3& screenPosition);

    bool IsOpened() const { return _isOpened; }
    Engine::Ui::RectTransform* Container() const { return _container; }
    UIButton* CloseButton() const { return _closeButton; }

    Engine::Event<BaseUIWindow&> OnCloseEvent;

protected:
    // Each window wires its buttons here.
    virtual void OnInit() = 0;
    // The creation hook: the window's object first becomes active.
    virtual void OnCreated() {}
    // The destruction hook.
    virtual void OnDestroyed() {}

    Engine::Di::Container* _diContainer = nullptr;

    void Awake() override { OnCreated(); }
    void OnDestroy() override;

private:
    void Hide(bool withAnimation);
    void Deactivate();

    bool _isOpened = false;
    UIButton* _closeButton = nullptr;
    Engine::Ui::RectTransform* _container = nullptr;
    HudEventMediator* _hudMenuEventReceiver = nullptr;
    IUiSounds* _sounds = nullptr;
    Engine::Handle<Game::Inputs::InputHandler> _inputHandler;
    Engine::TweenPtr _tween;
    Engine::Ui::CanvasGroup* _canvasGroup = nullptr;
    Engine::Subscription _tapSubscription;
    Engine::Subscription _closeSubscription;
};

}  // namespace Game::Runtime::UI
