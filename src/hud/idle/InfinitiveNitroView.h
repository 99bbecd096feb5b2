#pragma once
// The idle toggle of unlimited idle mode: an AUTO switch that reads ON or OFF.
#include "hud/idle/NitroViewBase.h"

#include <array>
#include <string>

namespace Engine::Ui {
class Image;
}

namespace Game::Runtime::Gameplay::UI::Nitro {

class InfinitiveNitroView final : public NitroViewBase {
public:
    static constexpr const char* TemplateName = "ui/InfinitiveNitroView";
    static void BuildTemplate(Engine::GameObject& root);

    // Set by the template; index 0 is the "on" look, 1 the "off" look.
    Engine::GameObject* _activeState = nullptr;
    Engine::GameObject* _disableState = nullptr;
    std::array<std::string, 2> _iconState;
    Engine::Ui::Image* _icon = nullptr;
    Engine::Ui::Text* _autoText = nullptr;
    Engine::Ui::Text* _onText = nullptr;
    Engine::Ui::Text* _offText = nullptr;

    void OnInit() override;
    void SetActiveState(bool on) override;
};

}  // namespace Game::Runtime::Gameplay::UI::Nitro
