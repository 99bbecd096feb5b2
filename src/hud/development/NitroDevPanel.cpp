/*
 * Shows the idle autopilot's current variant on a single button and moves to the next one at each
 * press. The autopilot holds the variant; the panel keeps no copy and reads it again for every
 * label update.
 */
#include "hud/development/NitroDevPanel.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/data/Record.h"
#include "platform/di/Container.h"
#include "train/autopilot/IdleAutopilot.h"
#include "ui/buttons/UIButton.h"
#include "hud/development/DevPanelLook.h"

namespace Game::Runtime::Gameplay::UI::Development {

NitroDevPanel& NitroDevPanel::Build(Engine::Ui::RectTransform& parent) {
    auto& section = DevPanelLook::Section(parent, "NitroDevPanel", "Idle driving", 1);
    auto& panel = section.gameObject().AddComponent<NitroDevPanel>();
    panel._variantToggle = &DevPanelLook::Button(section, "Variant", "Variant A", 0, 0.0f, 460.0f);
    return panel;
}

Data::AutoModeVariant NitroDevPanel::NextVariant(Data::AutoModeVariant variant) {
    switch (variant) {
        case Data::AutoModeVariant::A: return Data::AutoModeVariant::B;
        case Data::AutoModeVariant::B: return Data::AutoModeVariant::None;
        case Data::AutoModeVariant::None: break;
    }
    // None lands here and restarts the cycle at A, as would a value outside the enum.
    return Data::AutoModeVariant::A;
}

void NitroDevPanel::Init(Engine::Di::Container& container) {
    _autopilot = container.TryResolve<GameMode::IdleAutopilot>();
    _bindings.Clear();
    _bindings += _variantToggle->PressButtonEvent.Subscribe([this] {
        // Without an autopilot a press does nothing, and the button keeps the "Variant A" text
        // given in Build.
        if (!_autopilot) return;
        _autopilot->SetVariant(NextVariant(_autopilot->AutoModeVariant()));
        // The label is read back from the autopilot, so it shows what was actually set.
        ShowVariant();
    });
    ShowVariant();
}

void NitroDevPanel::ShowVariant() {
    if (_autopilot) _variantToggle->SetText("Variant " + Engine::EnumName(_autopilot->AutoModeVariant()));
}

}  // namespace Game::Runtime::Gameplay::UI::Development
