#pragma once
// Re-skins the running train's passenger wagons with the next skin of the catalogue, in turn.
#include "hud/development/DevPanelBase.h"

namespace Engine::Ui {
class RectTransform;
class Text;
}  // namespace Engine::Ui
namespace Game::Runtime::UI {
class UIButton;
}

namespace Game::Runtime::Gameplay::UI::Development {

class SwitchSkinDevPanel final : public DevPanelBase {
public:
    static SwitchSkinDevPanel& Build(Engine::Ui::RectTransform& parent);
    void Init(Engine::Di::Container& container) override;
    void OnOpen() override { ShowSkin(); }

    Runtime::UI::UIButton* _switchSkinButton = nullptr;
    Engine::Ui::Text* _skinLabel = nullptr;

private:
    void SwitchSkin();
    void ShowSkin();
    Engine::Di::Container* _resolver = nullptr;
};

}  // namespace Game::Runtime::Gameplay::UI::Development
