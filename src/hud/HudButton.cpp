/*
 * Drives an alert badge and a timer through display parts handed in from outside; a part left null
 * is skipped, so a button can go without either.
 */
#include "hud/HudButton.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

namespace Game::Runtime::UI {

void HudButton::SetHudParts(Engine::GameObject* alert, Engine::Ui::Text* alertCount, Engine::Ui::Text* timerText,
                            Engine::GameObject* timerBg) {
    _availableUpgradesCounterAlertGO = alert;
    _availableUpgradesCounter = alertCount;
    _timerText = timerText;
    _timerBG = timerBg;
    // Both start hidden here and again in OnCreated, so whichever of the two runs last leaves them
    // off.
    SetActiveAlert(false);
    SetActiveTimerBg(false);
}

void HudButton::OnCreated() {
    UIButton::OnCreated();
    SetActiveAlert(false);
    SetActiveTimerBg(false);
}

void HudButton::SetActiveAlert(bool active) {
    if (_availableUpgradesCounterAlertGO) _availableUpgradesCounterAlertGO->SetActive(active);
}

// Only writes the number: a count of 0 shows "0", and hiding the badge is left to SetActiveAlert.
void HudButton::SetAlertCounts(int count) {
    if (_availableUpgradesCounter) _availableUpgradesCounter->SetText(fmt::format("{0}", count));
}

void HudButton::SetActiveTimerBg(bool active) {
    if (_timerBG) _timerBG->SetActive(active);
}

void HudButton::SetTimerText(const std::string& text) {
    if (_timerText) _timerText->SetText(text);
    SetActiveTimerBg(!text.empty());
}

}  // namespace Game::Runtime::UI
