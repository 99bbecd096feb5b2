/*
 * Builds the booster button and switches it between waiting, claimable and running. Its owner
 * drives it through SetCooldown, SetReady and SetActive with the seconds already worked out, as
 * the view keeps no clock of its own. Each of these first goes through ApplyState, which sets the
 * colours, glow and badge, and then writes its own texts and timer bar. A press ends in OnPress,
 * which either raises OnClaimClicked or shows the tooltip, depending on the state last applied.
 */
#include "leaderboard/ui/LeaderboardScoreBoosterView.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shared/localization/LocKeys.h"
#include "shared/texts/LocalizationExtension.h"
#include "ui/buttons/ButtonBuilder.h"
#include "ui/elements/UIProgressBarWithPercentage.h"
#include "ui/look/UiLook.h"
#include "ui/util/UITooltip.h"
#include "leaderboard/ui/LeaderboardUi.h"

#include <algorithm>
#include <cmath>

namespace Game::Runtime::UI {

using Util::Extensions::LocalizationExtension;

namespace {
// The button's face in each state: grey while cooling down, green to claim, purple while on.
const glm::vec4 kFaces[] = {{0.78f, 0.8f, 0.84f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, {0.85f, 0.75f, 1.0f, 1.0f}};
const std::string& TextOf(const Engine::Ui::Text* text) {
    static const std::string none;
    return text ? text->GetText() : none;
}
}  // namespace

LeaderboardScoreBoosterView& LeaderboardScoreBoosterView::Create(Engine::Ui::RectTransform& parent, glm::vec2 size,
                                                                 glm::vec2 position) {
    auto& root = UiLook::Rect("ScoreBooster", parent, {0.5f, 0.0f}, {0.5f, 0.0f}, size, position);
    auto& view = root.gameObject().AddComponent<LeaderboardScoreBoosterView>();
    // Reaches 20 units past the button on each side. It takes no raycasts, so it cannot catch
    // presses meant for the button.
    auto& glow = UiLook::Rect("Glow", root, {0.5f, 0.5f}, size + glm::vec2(40.0f, 40.0f));
    UiLook::AddPanel(glow, UiLook::PanelDark, {1.0f, 0.86f, 0.3f, 0.8f}).RaycastTarget = false;
    glow.gameObject().SetActive(false);
    view._glow = &glow.gameObject();

    ButtonSpec spec;
    spec.Style = UIButton::ButtonStyle::Green;
    spec.Size = size;
    view._pressButton = &ButtonBuilder::Create(root, "BoosterButton", spec);
    auto& face = *view._pressButton->gameObject().GetComponent<Engine::Ui::RectTransform>();
    view._buttonBg = view._pressButton->gameObject().GetComponent<Engine::Ui::Image>();
    auto& icon = UiLook::Rect("Icon", face, {0.0f, 0.5f}, {size.y * 0.8f, size.y * 0.8f}, {size.y * 0.5f, 4.0f});
    view._icon = &UiLook::AddIcon(icon, "leaderboard/score_booster");
    // The square at the left, as wide as the button is high, is kept for the icon. A 400 by 100
    // button leaves 400 - 100 - 30 = 270 for the texts, centred 60 right of the middle, with the
    // label 20 above the centre line and the timer 20 below it.
    const float textWidth = size.x - size.y - 30.0f;
    view._label = &UiLook::AddLabel(face, "Label", "", UiLook::ButtonTextLookName(1), {textWidth, size.y * 0.42f},
                                    {size.y * 0.5f + 10.0f, size.y * 0.2f});
    view._label->Settings.AutoSize = true;
    view._label->Settings.MaxSize = 40.0f;
    view._timerBar = &LeaderboardUi::Bar(face, "TimerBar", {0.5f, 0.5f}, {textWidth, 40.0f},
                                         {size.y * 0.5f + 10.0f, -size.y * 0.2f}, {0.75f, 0.5f, 1.0f, 1.0f});
    // Placed at the same point as the timer bar, so the time is read on the bar while the booster
    // runs and stands alone when the bar is hidden.
    view._timerText = &UiLook::AddLabel(face, "Timer", "", UiLook::TextHudLabel, {textWidth, size.y * 0.36f},
                                        {size.y * 0.5f + 10.0f, -size.y * 0.2f});
    view._timerText->Settings.AutoSize = true;
    view._timerText->Settings.MaxSize = 32.0f;

    auto& badge = UiLook::Rect("Notification", root, {1.0f, 1.0f}, {50.0f, 50.0f}, {-6.0f, -6.0f});
    UiLook::AddIcon(badge, UiLook::Badge);
    UiLook::AddLabel(badge, "Mark", "!", UiLook::TextBadge, {50.0f, 50.0f});
    // The badge and the glow start hidden; ApplyState shows both in the Ready state.
    badge.gameObject().SetActive(false);
    view._notificationBadge = &badge.gameObject();

    auto& tooltip = UiLook::Rect("Tooltip", root, {0.5f, 1.0f}, {0.5f, 0.0f}, {640.0f, 100.0f}, {0.0f, 12.0f});
    UiLook::AddPanel(tooltip, UiLook::PanelDark).RaycastTarget = false;
    auto& tipText = UiLook::AddLabel(tooltip, "Text", "", UiLook::TextHudLabel, {610.0f, 90.0f});
    tipText.Settings.AutoSize = true;
    tipText.Settings.MaxSize = 32.0f;
    view._tooltip = &tooltip.gameObject().AddComponent<Gameplay::UI::Util::UITooltip>();
    view._tooltip->SetParts(&tipText);
    // The captured reference stands for the component itself, so it stays valid after Create
    // returns. OnDestroy ends the subscription before the component goes.
    view._press = view._pressButton->PressButtonEvent.Subscribe([&view] { view.OnPress(); });
    return view;
}

void LeaderboardScoreBoosterView::OnDestroy() { _press.Reset(); }

void LeaderboardScoreBoosterView::SetIcon(const std::string& sprite) { LeaderboardUi::SetIcon(_icon, sprite); }
void LeaderboardScoreBoosterView::SetGlow(bool on) {
    if (_glow) _glow->SetActive(on);
}
void LeaderboardScoreBoosterView::SetNotificationBadge(bool on) {
    if (_notificationBadge) _notificationBadge->SetActive(on);
}

// A repeated Cooldown or Ready returns early, so the setters can be called on every tick without
// restyling the button; Active is applied again each time. The state's number is also the index
// into kFaces, so the enum and that array must keep the same order.
void LeaderboardScoreBoosterView::ApplyState(State state) {
    const auto value = static_cast<int32_t>(state);
    if (state != State::Active && value == _state) return;
    if (_buttonBg && value >= 0 && value < 3) _buttonBg->Color = kFaces[value];
    if (_pressButton) _pressButton->SetStyle(state == State::Ready ? UIButton::ButtonStyle::Green
                                             : state == State::Active ? UIButton::ButtonStyle::Purple
                                                                      : UIButton::ButtonStyle::Gray);
    SetGlow(state == State::Ready);
    SetNotificationBadge(state == State::Ready);
    _state = value;
}

// The time text is rewritten on each call, even when ApplyState has returned early, so the
// countdown keeps moving.
void LeaderboardScoreBoosterView::SetCooldown(int32_t remainingSeconds) {
    ApplyState(State::Cooldown);
    if (_label) _label->SetText(::LocKeys::WillBeIn());
    if (_timerBar) _timerBar->gameObject().SetActive(false);
    if (_timerText) _timerText->SetText("<color=#31E144>" + LocalizationExtension::FormatTimeVerbose(remainingSeconds));
}

void LeaderboardScoreBoosterView::SetReady() {
    ApplyState(State::Ready);
    if (_label) _label->SetText(::LocKeys::Claim());
    if (_timerBar) _timerBar->gameObject().SetActive(false);
    if (_timerText) _timerText->SetText("<color=#31E144>" + ::LocKeys::Ready());
}

// The bar empties as time runs out: 45 of 180 seconds gives 0.25. A total of zero or less gives an
// empty bar instead of a division by zero, and a remainder above the total is held at a full bar.
void LeaderboardScoreBoosterView::SetActive(int32_t remainingSeconds, int32_t totalSeconds) {
    ApplyState(State::Active);
    if (_label) _label->SetText(::LocKeys::Active());
    if (_timerBar) {
        _timerBar->gameObject().SetActive(true);
        _timerBar->SetProgressImmediately(totalSeconds <= 0 ? 0.0f
                                                            : std::clamp(static_cast<float>(remainingSeconds) /
                                                                             static_cast<float>(totalSeconds), 0.0f, 1.0f));
        // The bar's own caption is blanked because _timerText shows the time.
        _timerBar->SetText("");
    }
    if (_timerText) _timerText->SetText("<color=#FFFFFF>" + LocalizationExtension::FormatTimeDigital(remainingSeconds));
}

// 36 seconds are one hundredth of an hour, so dividing by 36 and rounding gives whole hundredths:
// 5400 s becomes 150 and then "1.5". Negative input counts as 0 and reads "0", as do 18 s or less,
// since a half rounds to the even number by default.
std::string LeaderboardScoreBoosterView::HoursText(int32_t cooldownSeconds) {
    // Hours with up to two decimals, as the text says "hours": 900 s reads "0.25", 4 h "4".
    const double hours = std::nearbyint(static_cast<double>(std::max(0, cooldownSeconds)) / 36.0) / 100.0;
    // There are always two decimals to trim, so the loop stops at the point at the latest: "10.00"
    // becomes "10." and then "10", keeping the zero that belongs to the number.
    std::string text = fmt::format("{:.2f}", hours);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

// Built anew on each call, so a cooldown or score icon set later appears at the next press.
std::string LeaderboardScoreBoosterView::TooltipText() const {
    return LeaderboardUi::Format(::LocKeys::Get0X312Every031Hours(), "<color=#31E144>", "</color>", _scoreIcon,
                                 HoursText(_cooldownSeconds));
}

// Raising the event does not change the state: the view stays claimable until its owner applies
// another one. Before the first state is applied _state is -1, and a press shows the tooltip.
void LeaderboardScoreBoosterView::OnPress() {
    if (_state == static_cast<int32_t>(State::Ready)) {
        OnClaimClicked();
        return;
    }
    if (_tooltip) _tooltip->Show(TooltipText(), 1.5f);
}

const std::string& LeaderboardScoreBoosterView::Label() const { return TextOf(_label); }
const std::string& LeaderboardScoreBoosterView::TimerText() const { return TextOf(_timerText); }
bool LeaderboardScoreBoosterView::TooltipShown() const { return _tooltip && _tooltip->IsShown(); }

}  // namespace Game::Runtime::UI
