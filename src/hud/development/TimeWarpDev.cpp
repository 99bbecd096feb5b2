/*
 * Adds a time warp of the typed number of minutes and logs what such a warp would bring. Parsing
 * is shared with LevelDevPanel, and both services are looked up at the press, so Init does not
 * need them to exist.
 */
#include "hud/development/TimeWarpDev.h"

#include "economy/timewarp/ITimeWarpRewardCalculator.h"
#include "economy/timewarp/TimeWarpService.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/ui/InputField.h"
#include "ui/buttons/UIButton.h"
#include "hud/development/DevPanelLook.h"
#include "hud/development/LevelDevPanel.h"

namespace Game::Runtime::Gameplay::UI::Development {

TimeWarpDev& TimeWarpDev::Build(Engine::Ui::RectTransform& parent) {
    auto& section = DevPanelLook::Section(parent, "TimeWarpDev", "Time warps", 1);
    auto& panel = section.gameObject().AddComponent<TimeWarpDev>();
    panel._timeInputField = &DevPanelLook::Field(section, "MinutesField", "minutes", 0, 0.0f, 300.0f);
    panel._warpButton = &DevPanelLook::Button(section, "Warp", "Add warp", 0, 330.0f, 360.0f);
    return panel;
}

void TimeWarpDev::Init(Engine::Di::Container& container) {
    _diContainer = &container;
    _bindings.Clear();
    _bindings += _warpButton->PressButtonEvent.Subscribe([this] { Warp(); });
}

void TimeWarpDev::Warp() {
    auto minutes = LevelDevPanel::ParseAmount(_timeInputField->GetText());
    if (!minutes) {
        // The default is written back to the field so that the tester sees which length was used.
        // Unlike the amount fields of LevelDevPanel, the press then carries on with it.
        _timeInputField->SetText(std::to_string(DefaultMinutes));
        minutes = DefaultMinutes;
    }
    auto* warps = _diContainer ? _diContainer->TryResolve<Services::Economy::TimeWarpService>() : nullptr;
    // Past this point the container is known to be set, since a null one would have left warps
    // null.
    if (!warps) return;
    warps->Add(*minutes, 1);
    // The warp has already been added here. The calculator only feeds the log line, so its absence
    // costs nothing else.
    if (auto* calculator = _diContainer->TryResolve<Services::Economy::ITimeWarpRewardCalculator>()) {
        const auto reward = calculator->CalculateFor({*minutes});
        Engine::Log::Info("[TimeWarpDev] A {} min warp is worth {} kinds of reward now", *minutes, reward.size());
    }
}

}  // namespace Game::Runtime::Gameplay::UI::Development
