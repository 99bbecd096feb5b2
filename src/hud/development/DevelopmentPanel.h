#pragma once
// The hidden development screen of the HUD: a column of cheat and tuning panels that slides in
// from the left after three taps on its opener and out again with its close button. The HUD
// removes it when play starts unless the run keeps it for development (`--dev-panel`).
#include "platform/core/Event.h"
#include "platform/tween/Tween.h"
#include "ui/windows/BaseHudScreen.h"

#include <vector>

namespace Engine::Ui {
class RectTransform;
}
namespace Game::Runtime::UI {
class UIButton;
}

namespace Game::Runtime::Gameplay::UI::Development {

class IDevPanel;
class TapButton;

class DevelopmentPanel final : public Runtime::UI::BaseHudScreen {
public:
    static constexpr float SlideSeconds = 1.0f;

    static DevelopmentPanel& Build(Engine::Ui::RectTransform& parent);
    void InjectDependencies(Engine::Di::Container& container) override;

    // Every panel below the screen, inactive ones included.
    void InitAllPanels();
    void OpenPanel();
    void ClosePanel();
    bool IsOpen() const { return _isOpen; }

    Engine::Ui::RectTransform* _container = nullptr;
    TapButton* _openButton = nullptr;
    Runtime::UI::UIButton* _closeButton = nullptr;
    std::vector<IDevPanel*> _panels;

protected:
    void OnDestroy() override;

private:
    Engine::TweenPtr _slide;
    Engine::SubscriptionBag _bindings;
    bool _isOpen = false;
};

}  // namespace Game::Runtime::Gameplay::UI::Development
