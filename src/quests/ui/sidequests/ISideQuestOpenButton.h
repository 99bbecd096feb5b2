#pragma once
// The HUD button that opens the side-quest view: its press, the alert badge while an order is
// ready, and the countdown to the next order. The HUD's button implements it.
#include <string>

namespace Game::Runtime::UI {

class UIButton;

class ISideQuestOpenButton {
public:
    virtual ~ISideQuestOpenButton() = default;
    virtual UIButton& Button() = 0;
    virtual void SetActiveAlert(bool active) = 0;
    virtual void SetTimerText(const std::string& text) = 0;
};

}  // namespace Game::Runtime::UI
