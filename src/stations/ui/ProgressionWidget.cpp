/*
 * Wraps a ProgressionView in a titled panel and ties its visibility to events. Build makes the
 * inactive panel; Init then gives the world point and the button text. Either bind method hands a
 * task to the view and replaces the widget's subscriptions, so one source of events at a time
 * drives it. Release undoes the binding, after which ResetLook readies the widget for another one.
 */
#include "stations/ui/ProgressionWidget.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shared/localization/LocKeys.h"
#include "stations/StationController.h"
#include "stations/progression/ProgressionTask.h"
#include "ui/look/UiLook.h"
#include "stations/ui/ProgressionView.h"

namespace Game::Runtime::UI {

ProgressionWidget& ProgressionWidget::Build(Engine::Ui::RectTransform& layer, const std::string& name) {
    auto& rect = UiLook::Rect(name, layer, {0.5f, 0.5f}, {0.5f, 0.0f}, {560.0f, 330.0f}, {0.0f, 0.0f});
    UiLook::AddPanel(rect, UiLook::PanelWindow).RaycastTarget = false;
    auto& widget = rect.gameObject().AddComponent<ProgressionWidget>();
    auto& title = UiLook::AddLabel(rect, "Title", "", UiLook::TextWindowBody, {520.0f, 64.0f}, {0.0f, -40.0f}, {0.5f, 1.0f});
    title.Settings.Bold = true;
    title.Settings.AutoSize = true;
    title.Settings.MaxSize = 44.0f;
    widget._view = &ProgressionView::Build(rect, "ProgressionView", 520.0f, {0.0f, -40.0f}, false);
    rect.gameObject().SetActive(false);
    return widget;
}

void ProgressionWidget::Init(const glm::vec3& point) {
    _target = point;
    if (_view) _view->SetButtonText(LocKeys::Build());
}

void ProgressionWidget::Bind(Gameplay::Stations::ProgressionTask& task, Gameplay::Stations::StationController& station) {
    _station = &station;
    if (_view) {
        // The view is unbound first, so a widget used again does not stay tied to its earlier
        // task.
        _view->Unbind();
        _view->Bind(task);
    }
    // Found by the name Build gives it, so the two must match; a missing title is passed over.
    if (auto* title = gameObject().transform().Find("Title"))
        if (auto* text = title->gameObject().GetComponentInChildren<Engine::Ui::Text>(true)) text->SetText(station.Name());
    _subscriptions.Clear();
    _subscriptions += station.ShowBuyWidgetEvent.Subscribe([this](Gameplay::Stations::StationController*) { Show(); });
    _subscriptions += station.HideBuyWidgetEvent.Subscribe([this] { Hide(); });
    // Starts hidden whatever it showed before; the station's next show event brings it up.
    HideImmediate();
}

void ProgressionWidget::BindAndShow(Gameplay::Stations::ProgressionTask& task) {
    if (_view) {
        _view->Unbind();
        _view->Bind(task);
    }
    // Drops station events from an earlier Bind; from here the task's completion hides the widget.
    _subscriptions.Clear();
    _subscriptions += task.OnComplete.Subscribe([this] { Hide(); });
}

void ProgressionWidget::SetTitle(const std::string& text) {
    if (auto* title = gameObject().transform().Find("Title"))
        if (auto* label = title->gameObject().GetComponentInChildren<Engine::Ui::Text>(true)) label->SetText(text);
}

void ProgressionWidget::SetButtonText(const std::string& text) {
    if (_view) _view->SetButtonText(text);
}

void ProgressionWidget::OnDestroy() {
    BaseWidget::OnDestroy();
    _subscriptions.Clear();
}

void ProgressionWidget::Release() {
    // Cleared before hiding, so an event of the old station or task cannot show or hide the widget
    // once it is given back.
    _subscriptions.Clear();
    _station = nullptr;
    if (_view) _view->Unbind();
    Hide();
}

void ProgressionWidget::ResetLook() {
    if (_view) _view->ResetLook();
}

void ProgressionWidget::ShowHint() {
    if (_view) _view->ShowHint();
}

void ProgressionWidget::HideHint() {
    if (_view) _view->HideHint();
}

}  // namespace Game::Runtime::UI
