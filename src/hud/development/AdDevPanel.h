#pragma once
// Ad and timer aids: the ad SDK's debugger and ten times faster synced timers.
#include "hud/development/DevPanelBase.h"

namespace Engine::Ui {
class RectTransform;
}
namespace Game::Runtime::UI {
class UIButton;
}

namespace Game::Runtime::Gameplay::UI::Development {

class AdDevPanel final : public DevPanelBase {
public:
    static constexpr float FastTime = 10.0f;
    static AdDevPanel& Build(Engine::Ui::RectTransform& parent);
    void Init(Engine::Di::Container& container) override;
    bool IsSpeed() const { return _isSpeed; }

    Runtime::UI::UIButton* _mediationDebuggerButton = nullptr;
    Runtime::UI::UIButton* _speedTime = nullptr;

protected:
    void OnDestroy() override;

private:
    void ToggleSpeed();
    bool _isSpeed = false;
};

}  // namespace Game::Runtime::Gameplay::UI::Development
