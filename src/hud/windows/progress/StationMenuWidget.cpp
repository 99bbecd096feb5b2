/*
 * Builds and drives the menu button that floats at a station, with an alert badge and a build bar
 * attached. Build makes the objects, then Init ties them to a station controller whose show and
 * hide events decide visibility. Task changes from the station's upgrade provider go to
 * UpdateStationTask, which points the badge and the bar at the new task. Station and task
 * subscriptions sit in separate bags because tasks change while the station stays the same.
 */
#include "hud/windows/progress/StationMenuWidget.h"

#include "ui/effects/HandHint.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "shared/localization/LocKeys.h"
#include "shared/util/extensions/UIExtensions.h"
#include "stations/StationController.h"
#include "stations/StationUpgradeProvider.h"
#include "stations/progression/ProgressionTask.h"
#include "ui/buttons/ButtonBuilder.h"
#include "ui/look/UiLook.h"
#include "stations/ui/ProgressionViewProgressBar.h"

namespace Game::Runtime::UI {

using Util::Extensions::UIExtensions;

StationMenuWidget& StationMenuWidget::Build(Engine::Ui::RectTransform& layer, const std::string& name) {
    auto& rect = UiLook::Rect(name, layer, {0.5f, 0.5f}, {0.5f, 0.0f}, {300.0f, 190.0f}, {0.0f, 0.0f});
    auto& widget = rect.gameObject().AddComponent<StationMenuWidget>();
    ButtonSpec spec;
    spec.Style = UIButton::ButtonStyle::Yellow;
    spec.Size = {280.0f, 110.0f};
    spec.Anchor = {0.5f, 1.0f};
    spec.Position = {0.0f, -60.0f};
    spec.Text = LocKeys::Upgrade();
    widget._button = &ButtonBuilder::Create(rect, "MenuButton", spec);
    auto& alert = UiLook::Rect("Alert", *widget._button->gameObject().GetComponent<Engine::Ui::RectTransform>(), {1.0f, 1.0f},
                               {56.0f, 56.0f}, {-4.0f, -4.0f});
    // The badge overlaps the button's corner, so it must not take touches meant for the button.
    UiLook::AddPanel(alert, UiLook::Badge).RaycastTarget = false;
    UiLook::AddLabel(alert, "Mark", "!", UiLook::TextBadge, {50.0f, 50.0f});
    widget._alert = &alert.gameObject();
    widget._alert->SetActive(false);
    // A running build's timer sits in the room above the button, clear of its label.
    widget._progressBar = &ProgressionViewProgressBar::Build(rect, {280.0f, 56.0f}, {0.0f, 66.0f}, false);
    widget._hint = &HandHint::Build(*widget._button->gameObject().GetComponent<Engine::Ui::RectTransform>(), {50.0f, -25.0f});
    widget._press = widget._button->PressButtonEvent.Subscribe([&widget] { widget.OpenMenu(); });
    return widget;
}

void StationMenuWidget::Init(Gameplay::Stations::StationController& station) {
    _station = &station;
    // Dropping the earlier subscriptions lets Init run again without the handlers being registered
    // twice.
    _stationSubscriptions.Clear();
    _stationSubscriptions += station.OnShowStationWidgetEvent.Subscribe([this] { Show(); });
    _stationSubscriptions += station.OnHideStationWidgetEvent.Subscribe([this] { Hide(); });
    if (auto* provider = station.UpgradeViewModel()) {
        _stationSubscriptions += provider->OnUpdateProgressionTask.Subscribe(
            [this](Gameplay::Stations::ProgressionTask* task) { UpdateStationTask(task); });
        // The task that is already current is pushed through by hand, so the badge and bar need
        // not wait for the next change event.
        UpdateStationTask(provider->CurrentTask());
    }
    HideImmediate();
}

// A null task means there is nothing to upgrade: the badge goes off and the bar is left unbound
// and hidden. The old task's subscription is dropped first, so its later changes cannot switch the
// badge for the new one.
void StationMenuWidget::UpdateStationTask(Gameplay::Stations::ProgressionTask* task) {
    _taskSubscriptions.Clear();
    if (_progressBar) _progressBar->Unbind();
    if (!task) {
        UpdateAlertView(false);
        if (_progressBar) _progressBar->Hide();
        return;
    }
    _taskSubscriptions += task->OnCanRunChanged.Subscribe([this](bool canRun) { UpdateAlertView(canRun); });
    // The event reports changes, so the present state is read once here.
    UpdateAlertView(task->CanRun());
    if (_progressBar) _progressBar->Bind(*task);
}

void StationMenuWidget::UpdateAlertView(bool visible) {
    if (!_alert) return;
    // A quick on-off flip would otherwise leave two animations working on the same transform.
    UIExtensions::KillActive(_alertTween);
    if (visible) {
        _alert->SetActive(true);
        _alertTween = UIExtensions::Show(_alert->transform());
    } else if (_alert->ActiveSelf()) {
        _alertTween = UIExtensions::Hide(_alert->transform());
    }
}

bool StationMenuWidget::IsAlertShown() const { return _alert && _alert->ActiveSelf(); }

void StationMenuWidget::OpenMenu() {
    if (_station) _station->OpenStationMenuPopup(IsHintShown());
}

void StationMenuWidget::ShowHint() {
    if (_hint) _hint->Show();
}

void StationMenuWidget::HideHint() {
    if (_hint) _hint->Hide();
}

bool StationMenuWidget::IsHintShown() const { return _hint && _hint->IsShown(); }

// Without a station, before Init, the point falls back to the world origin.
glm::vec3 StationMenuWidget::TargetPoint() const { return _station ? _station->BuyWidgetPosition() : glm::vec3(0.0f); }

// The handlers in both bags capture this widget, so they are released as it goes away.
void StationMenuWidget::OnDestroy() {
    BaseWidget::OnDestroy();
    _stationSubscriptions.Clear();
    _taskSubscriptions.Clear();
    if (_alertTween) _alertTween->Kill();
}

}  // namespace Game::Runtime::UI
