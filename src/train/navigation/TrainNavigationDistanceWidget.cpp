/*
 * Builds the distance label and keeps it in step with the navigator through two events. A distance
 * change rewrites the text and switches the object on or off at once, while a change of the show
 * flag plays a show or hide animation. Both paths set _isShown, so it follows the latest of them.
 */
#include "train/navigation/TrainNavigationDistanceWidget.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shared/texts/LocalizationExtension.h"
#include "shared/util/extensions/UIExtensions.h"
#include "train/navigation/TrainNavigator.h"
#include "ui/look/UiLook.h"

#include <fmt/format.h>

#include <cmath>

namespace Game::Runtime::Gameplay::Train {

using UI::UiLook;
using Util::Extensions::UIExtensions;

TrainNavigationDistanceWidget& TrainNavigationDistanceWidget::Build(Engine::Ui::RectTransform& layer) {
    auto& rect = UiLook::Rect("TrainNavigationDistanceWidget", layer, {0.5f, 0.5f}, {0.5f, 0.0f}, {220.0f, 80.0f},
                              {0.0f, 0.0f});
    auto& widget = rect.gameObject().AddComponent<TrainNavigationDistanceWidget>();
    auto& container = UiLook::Rect("Container", rect, {0.5f, 0.5f}, {220.0f, 80.0f});
    UiLook::AddPanel(container, UiLook::PanelDark).RaycastTarget = false;
    auto& text = UiLook::AddLabel(container, "DistanceText", "", UiLook::TextHudValue, {200.0f, 70.0f});
    // A long text shrinks to fit, with the look's own size as the upper limit.
    text.Settings.AutoSize = true;
    text.Settings.MaxSize = UiLook::Look(UiLook::TextHudValue).Size;
    text.RaycastTarget = false;
    widget._container = &container.gameObject();
    widget._distanceText = &text;
    return widget;
}

// Feet take 3.371 per metre, as the game has always shown them.
std::string TrainNavigationDistanceWidget::FormatDistance(int32_t metres, bool isMph) {
    // For 100 metres this gives "100m", or with isMph 337.1 rounded to "337ft".
    if (!isMph) return fmt::format("{}{}", metres, "m");
    const long feet = std::lrint(static_cast<float>(metres) * 3.371f);
    return fmt::format("{}{}", feet, "ft");
}

void TrainNavigationDistanceWidget::Init(TrainNavigator& navigator) {
    _navigator = &navigator;
    // Drops the subscriptions of an earlier Init, so that a second call does not handle each event
    // twice.
    _subscriptions.Clear();
    _subscriptions += navigator.ChangeDistanceToNextStationEvent.Subscribe(
        [this](TrainNavigator& changed) { OnUpdateDistance(changed); });
    _subscriptions += navigator.ShowDistanceInfoEvent.Subscribe([this](bool enabled) { SetEnabled(enabled); });
    // The unit is read here and kept; a later change of it shows after another Init.
    _isMph = Util::Extensions::LocalizationExtension::IsMph();
    _isShown = true;
    HideImmediate();
}

void TrainNavigationDistanceWidget::OnUpdateDistance(TrainNavigator& navigator) {
    gameObject().SetActive(navigator.IsShowDistanceInfo());
    _isShown = navigator.IsShowDistanceInfo();
    // The text is set even while the widget is hidden, so it is current when shown again.
    if (_distanceText) _distanceText->SetText(FormatDistance(navigator.NextStationDistance(), _isMph));
}

void TrainNavigationDistanceWidget::SetEnabled(bool enabled) {
    // The running animation is stopped first, or a show and a hide would work on the same
    // transform together.
    UIExtensions::KillActive(_tween);
    _isShown = enabled;
    _tween = enabled ? UIExtensions::Show(transform()) : UIExtensions::Hide(transform());
}

}  // namespace Game::Runtime::Gameplay::Train
