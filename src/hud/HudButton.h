#pragma once
// A HUD button with an alert badge (a count) and a timer text on a background; the side-quest
// menu button is one.
#include "ui/buttons/UIButton.h"

#include <string>

namespace Engine {
class GameObject;
}

namespace Game::Runtime::UI {

class HudButton final : public UIButton {
public:
    void SetHudParts(Engine::GameObject* alert, Engine::Ui::Text* alertCount, Engine::Ui::Text* timerText,
                     Engine::GameObject* timerBg);
    void SetActiveAlert(bool active);
    void SetAlertCounts(int count);
    void SetActiveTimerBg(bool active);
    void SetTimerText(const std::string& text);

protected:
    void OnCreated() override;

private:
    Engine::GameObject* _availableUpgradesCounterAlertGO = nullptr;
    Engine::Ui::Text* _availableUpgradesCounter = nullptr;
    Engine::Ui::Text* _timerText = nullptr;
    Engine::GameObject* _timerBG = nullptr;
};

}  // namespace Game::Runtime::UI
