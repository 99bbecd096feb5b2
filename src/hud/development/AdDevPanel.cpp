/*
 * Offers a button that logs a line about the ad debugger and one that switches the global timer
 * multiplier between normal and fast. The multiplier lives in a shared TimeInvoker, outside the
 * panel, so the panel remembers in a flag whether it left the timers fast and resets them when
 * destroyed.
 */
#include "hud/development/AdDevPanel.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/core/Log.h"
#include "shared/timing/TimeInvoker.h"
#include "ui/buttons/UIButton.h"
#include "hud/development/DevPanelLook.h"

namespace Game::Runtime::Gameplay::UI::Development {

AdDevPanel& AdDevPanel::Build(Engine::Ui::RectTransform& parent) {
    auto& section = DevPanelLook::Section(parent, "AdDevPanel", "Ads and time", 1);
    auto& panel = section.gameObject().AddComponent<AdDevPanel>();
    panel._mediationDebuggerButton = &DevPanelLook::Button(section, "MediationDebugger", "Ad debugger", 0, 0.0f, 460.0f);
    panel._speedTime = &DevPanelLook::Button(section, "SpeedTime", "Timers x10", 0, 490.0f, 460.0f);
    return panel;
}

void AdDevPanel::Init(Engine::Di::Container&) {
    _bindings.Clear();
    _bindings += _mediationDebuggerButton->PressButtonEvent.Subscribe(
        [] { Engine::Log::Info("[AdDevPanel] The ad SDK of this build has no debugger screen"); });
    _bindings += _speedTime->PressButtonEvent.Subscribe([this] { ToggleSpeed(); });
}

// The caption names what the next press will do: after the first press the multiplier is 10 and
// the button reads "Timers x1".
void AdDevPanel::ToggleSpeed() {
    _isSpeed = !_isSpeed;
    ::Utils::Timing::TimeInvoker::instance().TimeMultiplier = _isSpeed ? FastTime : 1.0f;
    _speedTime->SetText(_isSpeed ? "Timers x1" : "Timers x10");
}

void AdDevPanel::OnDestroy() {
    // Fast timers end with the screen that switched them on.
    if (_isSpeed) ::Utils::Timing::TimeInvoker::instance().TimeMultiplier = 1.0f;
    // The base drops the subscriptions, whose handlers hold this panel's pointer.
    DevPanelBase::OnDestroy();
}

}  // namespace Game::Runtime::Gameplay::UI::Development
