#include "flow/ui/LocationExitWidget.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shared/localization/LocKeys.h"
#include "ui/buttons/ButtonBuilder.h"
#include "ui/buttons/UIButton.h"
#include "ui/look/UiLook.h"
#include "world/exit/LocationExitManager.h"

namespace Game::Runtime::UI {

LocationExitWidget& LocationExitWidget::Build(Engine::Ui::RectTransform& layer) {
    // Hung from its top at the arch: the sign over the beam, the button in the gate beneath it, so
    // both stay on screen while the follow camera has the gate high in the picture.
    auto& rect = UiLook::Rect("LocationExitWidget", layer, {0.5f, 0.5f}, {0.5f, 1.0f}, {360.0f, 250.0f}, {0.0f, 0.0f});
    auto& widget = rect.gameObject().AddComponent<LocationExitWidget>();
    // The sign: where the gate leads, on the HUD's dark pill.
    auto& sign = UiLook::Rect("Sign", rect, {0.5f, 1.0f}, {340.0f, 96.0f}, {0.0f, -48.0f});
    UiLook::AddPanel(sign, UiLook::PanelDark).RaycastTarget = false;
    widget._signText = &UiLook::AddLabel(sign, "Name", "", UiLook::TextHudValue, {310.0f, 80.0f});
    widget._signText->Settings.AutoSize = true;
    widget._signText->Settings.MaxSize = 52.0f;
    ButtonSpec leave;
    leave.Style = UIButton::ButtonStyle::Green;
    leave.Size = {300.0f, 120.0f};
    leave.Anchor = {0.5f, 0.0f};
    leave.Position = {0.0f, 16.0f};
    leave.Text = " ";
    widget._button = &ButtonBuilder::Create(rect, "LeaveButton", leave);
    widget._buttonTitle = widget._button->Label();
    widget._pressSubscription = widget._button->PressButtonEvent.Subscribe([w = &widget] { w->OnPress(); });
    widget._button->gameObject().SetActive(false);
    rect.gameObject().SetActive(false);
    return widget;
}

void LocationExitWidget::Init(Gameplay::Locations::LocationExitManager& exit) {
    _exitManager = Engine::Handle<Gameplay::Locations::LocationExitManager>(exit);
    _stateSubscription = exit.OnChangeActiveStateEvent.Subscribe(
        [this](Gameplay::Locations::LocationExitManager& changed) { OnChangeState(changed); });
    if (_signText) _signText->SetText(exit.NextLocationName);
    if (_buttonTitle) _buttonTitle->SetText(LocKeys::Travel());
    _originPosition = exit.WidgetPosition();
    OnChangeState(exit);
}

void LocationExitWidget::OnChangeState(Gameplay::Locations::LocationExitManager& exit) {
    // The sign stands over an open gate; the button only while the train waits inside it. The
    // widget is built hidden, and the shown flag can read true from its first wake, so the object's
    // own state decides.
    if (exit.IsActive() && !gameObject().ActiveSelf()) {
        gameObject().SetActive(true);
        _isShown = false;
        Show();
    } else if (!exit.IsActive() && gameObject().ActiveSelf()) {
        _isShown = true;
        HideImmediate();
    }
    if (_button) _button->gameObject().SetActive(exit.IsAvailable());
}

void LocationExitWidget::OnPress() {
    auto* exit = _exitManager.Get();
    if (!exit || !exit->IsAvailable()) return;
    _pressSubscription.Reset();
    exit->LeaveLocation();
}

}  // namespace Game::Runtime::UI
