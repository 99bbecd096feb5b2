/*
 * Ties two sliders to the acceleration and braking settings of the running train's engine. Moving
 * a slider writes to the engine at once, while Read goes the other way and copies the engine's
 * values into the sliders and labels. The engine is looked up for each access, so the panel works
 * with whichever train is present at that moment.
 */
#include "hud/development/TrainControlDevPanel.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/di/Container.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "train/TrainController.h"
#include "train/wagons/HeadWagonController.h"
#include "hud/development/DevPanelLook.h"

#include <fmt/format.h>

namespace Game::Runtime::Gameplay::UI::Development {

namespace {
// Returns the head wagon's own settings, so changes made through the pointer reach the train
// directly. The result is null until a train with a head exists.
Data::Configs::TrainConfig::EngineConfig* EngineOf(Engine::Di::Container* container) {
    auto* train = container ? container->TryResolve<Train::TrainController>() : nullptr;
    return train && train->HasHead() ? &train->Head().EngineSettings() : nullptr;
}
}  // namespace

TrainControlDevPanel& TrainControlDevPanel::Build(Engine::Ui::RectTransform& parent) {
    auto& section = DevPanelLook::Section(parent, "TrainControlDevPanel", "Engine ramp", 2);
    auto& panel = section.gameObject().AddComponent<TrainControlDevPanel>();
    DevPanelLook::Label(section, "AccelLabel", "Accel", 0, 0.0f, 160.0f);
    panel._accelSlider = &DevPanelLook::Slide(section, "AccelSlider", 0, 180.0f, 600.0f, MinValue, MaxValue);
    panel._accelValue = &DevPanelLook::Label(section, "AccelValue", "", 0, 820.0f, 140.0f);
    DevPanelLook::Label(section, "BrakeLabel", "Brake", 1, 0.0f, 160.0f);
    panel._breakingSlider = &DevPanelLook::Slide(section, "BrakeSlider", 1, 180.0f, 600.0f, MinValue, MaxValue);
    panel._breakingValue = &DevPanelLook::Label(section, "BrakeValue", "", 1, 820.0f, 140.0f);
    return panel;
}

void TrainControlDevPanel::Init(Engine::Di::Container& container) {
    _container = &container;
    _bindings.Clear();
    _bindings += _accelSlider->OnValueChanged.Subscribe([this](float value) {
        // The number follows the slider even when there is no engine to receive the value.
        _accelValue->SetText(fmt::format("{:.2f}", value));
        if (auto* engine = EngineOf(_container)) engine->SetIncreaseAccel(value);
    });
    _bindings += _breakingSlider->OnValueChanged.Subscribe([this](float value) {
        _breakingValue->SetText(fmt::format("{:.2f}", value));
        if (auto* engine = EngineOf(_container)) engine->SetDecreaseAccel(value);
    });
    Read();
}

void TrainControlDevPanel::OnOpen() { Read(); }

void TrainControlDevPanel::Read() {
    const auto* engine = EngineOf(_container);
    // With no engine the sliders and labels stay as they were.
    if (!engine) return;
    // Set without notifying, since the change handlers would write the values straight back to the
    // engine. The labels are therefore filled by hand below, rounded to two decimals: 0.456 shows
    // as 0.46.
    _accelSlider->SetValueWithoutNotify(engine->IncreaseAcceleration);
    _breakingSlider->SetValueWithoutNotify(engine->DecreaseAcceleration);
    _accelValue->SetText(fmt::format("{:.2f}", engine->IncreaseAcceleration));
    _breakingValue->SetText(fmt::format("{:.2f}", engine->DecreaseAcceleration));
}

}  // namespace Game::Runtime::Gameplay::UI::Development
