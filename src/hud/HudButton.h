#pragma once
// A HUD button with an alert badge (a count) and a timer text on a background; the side-quest
// menu button is one.
#include "quests/ui/sidequests/ISideQuestOpenButton.h"
#include "ui/buttons/UIButton.h"

#include <string>

namespace Engine {
class GameObject;
}

namespace Game::Runtime::UI {

class HudButton final : public UIButton, public ISideQuestOpenButton {
public:
    void SetHudParts(Engine::GameObject* alert, Engine::Ui::Text* alertCount, Engine::Ui::Text* timerText,
                     Engine::GameObject* timerBg);
    UIButton& Button() override { return *this; }
    void SetActiveAlert(bool active) override;
    void SetAlertCounts(int count);
    void SetActiveTimerBg(bool active);
    void SetTimerText(const std::string& text) override;

protected:
    void OnCreated() override;

private:
    Engine::GameObject* _availableUpgradesCounterAlertGO = nullptr;
    Engine::Ui::Text* _availableUpgradesCounter = nullptr;
    Engine::Ui::Text* _timerText = nullptr;
    Engine::GameObject* _timerBG = nullptr;
};

}  // namespace Game::Runtime::UI
