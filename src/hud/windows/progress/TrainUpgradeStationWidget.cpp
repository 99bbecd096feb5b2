/*
 * Shows one bobbing label over a depot and moves it from depot to depot. Init sets the text and
 * hides it, Bind takes a depot, shows the label and starts the bobbing loop, and Unbind hides it
 * and stops the loop. The position comes from the bound depot through TargetPoint, while the alert
 * mark is switched separately from outside.
 */
#include "hud/windows/progress/TrainUpgradeStationWidget.h"

#include "platform/core/GameObject.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shared/localization/LocKeys.h"
#include "ui/look/UiLook.h"
#include "world/depot/TrainUpgradeStation.h"

namespace Game::Runtime::UI {

TrainUpgradeStationWidget& TrainUpgradeStationWidget::Build(Engine::Ui::RectTransform& layer) {
    auto& rect = UiLook::Rect("TrainUpgradeStationWidget", layer, {0.5f, 0.5f}, {0.5f, 0.0f}, {360.0f, 120.0f}, {0.0f, 0.0f});
    auto& widget = rect.gameObject().AddComponent<TrainUpgradeStationWidget>();
    auto& content = UiLook::Rect("Content", rect, {0.5f, 0.5f}, {360.0f, 110.0f});
    UiLook::AddPanel(content, UiLook::ButtonSpriteName(7)).RaycastTarget = false;
    widget._content = &content;
    // The label stays left of the alert badge in the top-right corner.
    widget._upgradesText = &UiLook::AddLabel(content, "Text", "", UiLook::TextWidget, {240.0f, 90.0f}, {-8.0f, 0.0f});
    widget._upgradesText->Settings.AutoSize = true;
    widget._upgradesText->Settings.MaxSize = 52.0f;
    auto& alert = UiLook::Rect("Alert", content, {1.0f, 1.0f}, {56.0f, 56.0f}, {-6.0f, -6.0f});
    UiLook::AddPanel(alert, UiLook::Badge).RaycastTarget = false;
    UiLook::AddLabel(alert, "Mark", "!", UiLook::TextBadge, {50.0f, 50.0f});
    widget._alert = &alert.gameObject();
    widget._alert->SetActive(false);
    rect.gameObject().SetActive(false);
    return widget;
}

void TrainUpgradeStationWidget::Init() {
    if (_upgradesText) _upgradesText->SetText(LocKeys::Upgrades());
    gameObject().SetActive(false);
    _isShown = false;
}

void TrainUpgradeStationWidget::Bind(Gameplay::Train::TrainUpgradeStation& depot) {
    _target = &depot;
    Show();
    if (_loopTween) _loopTween->Kill();
    if (!_content) return;
    // The loop starts from the current height, so it is reset first. If an old loop stopped at 12,
    // the new one would swing between 12 and 20 instead of 0 and 20.
    _content->SetAnchoredPosition({0.0f, 0.0f});
    auto* content = _content;
    // Half a second up to 20 and half a second back make one bob a second, repeated until the
    // tween is killed.
    _loopTween = Engine::Tween::To<float>([content] { return content->AnchoredPosition().y; },
                                          [content](float y) { content->SetAnchoredY(y); }, 20.0f, 0.5f)
                     ->SetLoops(-1, Engine::LoopType::Yoyo)
                     ->SetLink(gameObject());
}

void TrainUpgradeStationWidget::Unbind() {
    if (!_isShown) return;
    // The depot is released when the hide ends, not before, so TargetPoint still gives its place
    // while the label disappears.
    Hide([this] { _target = nullptr; });
    if (_loopTween) _loopTween->Kill();
}

void TrainUpgradeStationWidget::SetActiveAlert(bool active) {
    if (_alert) _alert->SetActive(active);
}

bool TrainUpgradeStationWidget::IsAlertShown() const { return _alert && _alert->ActiveSelf(); }

glm::vec3 TrainUpgradeStationWidget::TargetPoint() const {
    // The handle is resolved at each call; with no depot bound, the origin is returned.
    auto* target = _target.Get();
    return target ? target->LabelPoint() : glm::vec3(0.0f);
}

void TrainUpgradeStationWidget::OnDestroy() {
    BaseWidget::OnDestroy();
    if (_loopTween) _loopTween->Kill();
}

}  // namespace Game::Runtime::UI
