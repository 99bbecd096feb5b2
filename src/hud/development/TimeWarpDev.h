#pragma once
// Grants one time warp of the typed length (three minutes when the text is no number).
#include "hud/development/DevPanelBase.h"

namespace Engine::Ui {
class InputField;
class RectTransform;
}  // namespace Engine::Ui
namespace Game::Runtime::UI {
class UIButton;
}

namespace Game::Runtime::Gameplay::UI::Development {

class TimeWarpDev final : public DevPanelBase {
public:
    static constexpr int DefaultMinutes = 3;
    static TimeWarpDev& Build(Engine::Ui::RectTransform& parent);
    void Init(Engine::Di::Container& container) override;

    Runtime::UI::UIButton* _warpButton = nullptr;
    Engine::Ui::InputField* _timeInputField = nullptr;

private:
    void Warp();
    Engine::Di::Container* _diContainer = nullptr;
};

}  // namespace Game::Runtime::Gameplay::UI::Development
