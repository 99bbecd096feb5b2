#pragma once
// The settings window that the HUD's settings button opens: music, sounds and vibration switches,
// the consent settings, and on Apple platforms the restore of purchases. Everything is wired when
// the window is first made; later openings reuse it.
#include "platform/core/Event.h"
#include "ui/windows/BaseUIWindow.h"

namespace Engine::Ui {
class RectTransform;
class Text;
}

namespace Game::Runtime::UI {

class ChangeSettingsButton;
class UIButton;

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
        UIButton* ConsentSettings = nullptr;
        UIButton* RestorePurchasesButton = nullptr;  // hidden in the template
        Engine::Ui::RectTransform* Bg = nullptr;
        Engine::Ui::Text* ConsentText = nullptr;
        Engine::Ui::Text* RestorePurchasesText = nullptr;
    };
    static constexpr float RestoreRowHeight = 100.0f;
    void SetPanelParts(const Parts& parts) { _parts = parts; }
    const Parts& PanelParts() const { return _parts; }

    // Builds the window's template contents under the template's root.
    static void BuildTemplate(Engine::GameObject& root);

protected:
    void OnInit() override {}
    void OnCreated() override;

private:
    void ConsentSettingsClick();
    void RestorePurchases();
    static void SendChangedAnalyticsEvent(int setting, bool value);
    void CheckRestorePurchasesButton();

    Parts _parts;
    Engine::Subscription _consentSubscription;
    Engine::Subscription _restoreSubscription;
};

}  // namespace Game::Runtime::UI
