/*
 * Builds the label over a railway dead end and keeps it in step with that dead end. The template
 * lays out the object tree and leaves it inactive; Init then binds one dead end, fills in the
 * texts and subscribes to its active flag. That flag switches the whole object, while the fade
 * under a HUD button changes only the canvas group, so the two kinds of hiding stay independent.
 */
#include "hud/path/RailwayDeadEndWidget.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"
#include "platform/ui/Text.h"
#include "shared/localization/LocKeys.h"
#include "ui/look/UiLook.h"
#include "world/rail/RailwayDeadEnd.h"

#include <string>

namespace Game::Runtime::UI {

Engine::ObjectTemplate RailwayDeadEndWidget::Template(std::string name) {
    return Engine::ObjectTemplate(std::move(name), [](Engine::GameObject& root) {
        auto& rect = root.AddComponent<Engine::Ui::RectTransform>();
        rect.SetAnchor({0.5f, 0.5f}, {0.5f, 0.0f});
        rect.SetSizeDelta({190.0f, 132.0f});
        rect.SetAnchoredPosition({0.0f, 0.0f});
        auto& widget = root.AddComponent<RailwayDeadEndWidget>();
        widget._group = &root.AddComponent<Engine::Ui::CanvasGroup>();
        widget._group->BlocksRaycasts = false;
        auto& pill = UiLook::Rect("Pill", rect, {0.5f, 0.5f}, {190.0f, 132.0f});
        UiLook::AddPanel(pill, UiLook::PanelDark).RaycastTarget = false;
        widget._requireText = &UiLook::AddLabel(pill, "Require", "", UiLook::TextHudLabel, {176.0f, 40.0f}, {0.0f, -10.0f}, {0.5f, 1.0f});
        widget._requireText->Settings.AutoSize = true;
        widget._requireText->Settings.MaxSize = 30.0f;
        // The level under a star, the way levels read everywhere on the HUD.
        auto& level = UiLook::Rect("Level", pill, {0.5f, 0.0f}, {150.0f, 72.0f}, {0.0f, 8.0f});
        UiLook::AddIcon(UiLook::Rect("Star", level, {0.0f, 0.5f}, {58.0f, 58.0f}, {12.0f, 0.0f}), 3).RaycastTarget = false;
        widget._text = &UiLook::AddLabel(level, "Text", "", UiLook::TextHudValue, {80.0f, 68.0f}, {-6.0f, 0.0f}, {1.0f, 0.5f});
        root.SetActive(false);
    });
}

void RailwayDeadEndWidget::Init(Gameplay::World::RailwayDeadEnd& deadEnd) {
    _deadEnd = Engine::Handle<Gameplay::World::RailwayDeadEnd>(deadEnd);
    _activeSubscription = deadEnd.OnActive.Subscribe([this](bool active) { OnChangeActive(active); });
    if (_text) _text->SetText(std::to_string(deadEnd.Level));
    if (_requireText) _requireText->SetText(LocKeys::Require());
    // The object starts inactive from the template, so the present state is applied here rather
    // than left until the next change.
    OnChangeActive(deadEnd.IsActive());
}

void RailwayDeadEndWidget::OnChangeActive(bool active) {
    _isShown = active;
    gameObject().SetActive(active);
}

glm::vec4 RailwayDeadEndWidget::PillScreenRect() const {
    const auto* rect = gameObject().GetComponent<Engine::Ui::RectTransform>();
    return rect ? rect->ScreenRect() : glm::vec4(0.0f);
}

void RailwayDeadEndWidget::SetUnderHudButton(bool covered) {
    // A repeated value returns before touching the tween, so frequent calls do not restart the
    // 0.15 second fade. Without a group the flag also stays as it was.
    if (covered == _underHudButton || !_group) return;
    _underHudButton = covered;
    // A fade still running toward the other value would write the same alpha as the new one, so it
    // is stopped first.
    if (_fade && _fade->IsActive()) _fade->Kill();
    _fade = Engine::Ui::UiTweens::Fade(*_group, covered ? 0.0f : 1.0f, 0.15f);
}

glm::vec3 RailwayDeadEndWidget::TargetPoint() const {
    auto* deadEnd = _deadEnd.Get();
    // Once the dead end is gone the handle gives null and the point falls back to the world
    // origin.
    return deadEnd ? deadEnd->WidgetWorldPosition() : glm::vec3(0.0f);
}

}  // namespace Game::Runtime::UI
