#pragma once
// The idle toggle of the gameplay screen, in one of two looks: a fuel gauge (nitro variant) or an
// automatic-mode switch. While idle mode is locked it shows why instead.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "ui/buttons/UIButton.h"
#include "train/nitro/INitroToggleView.h"

#include <functional>

namespace Engine::Ui {
class RectTransform;
class Text;
}
namespace Game::Runtime::Systems {
class IdleModeAvailabilitySystem;
}

namespace Game::Runtime::Gameplay::UI::Nitro {

class NitroViewBase : public Engine::Component, public GameMode::Nitro::INitroToggleView {
public:
    // Set by the template.
    Runtime::UI::UIButton* _button = nullptr;
    Engine::GameObject* _activeStateRoot = nullptr;
    Engine::GameObject* _enableStateRoot = nullptr;
    Engine::GameObject* _lockStateRoot = nullptr;
    Engine::Ui::Text* _lockExplanationText = nullptr;

    void InjectDependencies(Engine::Di::Container& container) override;
    void Construct(Systems::IdleModeAvailabilitySystem& availability);

    virtual void OnInit() {}
    void SetActiveState(bool) override { Refresh(); }
    void Refresh();
    void PressButton() override;
    void Init(std::function<void()> onClick) { _onClick = std::move(onClick); }
    void SetClickAction(std::function<void()> onClick) override { _onClick = std::move(onClick); }
    void Reclaim() override;

protected:
    void OnDestroy() override;

    // The part both looks share: the toggle's root and button in `style`, the enabled state that
    // fills its face, and the icon's place on the left. The look adds the rest.
    struct Frame {
        Engine::Ui::RectTransform* Face = nullptr;  // the button's face
        Engine::Ui::RectTransform* Enabled = nullptr;
        Engine::Ui::RectTransform* Icon = nullptr;
    };
    static Frame BuildFrame(NitroViewBase& view, Engine::GameObject& root, Runtime::UI::UIButton::ButtonStyle style);

private:
    std::function<void()> _onClick;
    Systems::IdleModeAvailabilitySystem* _idleModeAvailabilitySystem = nullptr;
    Engine::Subscription _pressSubscription;
    Engine::Subscription _stateSubscription;
};

}  // namespace Game::Runtime::Gameplay::UI::Nitro
