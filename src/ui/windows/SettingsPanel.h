#pragma once
// The settings window that the HUD's settings button opens: music, sounds and vibration switches.
// Everything is wired when the window is first made; later openings reuse it.
#include "ui/windows/BaseUIWindow.h"

namespace Engine::Ui {
class Text;
}

namespace Game::Runtime::UI {

class ChangeSettingsButton;

class SettingsPanel final : public BaseUIWindow {
public:
    static constexpr const char* TemplateName = "ui/windows/SettingsPanel";

    struct Parts {
        ChangeSettingsButton* SoundButton = nullptr;
        ChangeSettingsButton* MusicButton = nullptr;
        ChangeSettingsButton* HapticsButton = nullptr;
        Engine::Ui::Text* TitleText = nullptr;
        Engine::Ui::Text* SoundsText = nullptr;
        Engine::Ui::Text* MusicText = nullptr;
        Engine::Ui::Text* VibrationText = nullptr;
    };
    void SetPanelParts(const Parts& parts) { _parts = parts; }
    const Parts& PanelParts() const { return _parts; }

    // Builds the window's template contents under the template's root.
    static void BuildTemplate(Engine::GameObject& root);

protected:
    void OnInit() override {}
    void OnCreated() override;

private:
    Parts _parts;
};

}  // namespace Game::Runtime::UI
