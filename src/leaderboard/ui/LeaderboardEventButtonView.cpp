/*
 * Creates the event button's widget tree in code and keeps it up to date through small setters.
 * Build stores a pointer to each part that changes later and leaves the content hidden; Awake
 * forwards presses to OnClicked. SetPreparation and SetActivePhase swap two groups that share one
 * place, and the latter also flashes the milestone bar when its fill has moved. The setters skip
 * parts that are null, and the state queries read the widgets themselves, so no second copy of the
 * state has to be kept in step.
 */
#include "leaderboard/ui/LeaderboardEventButtonView.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "shared/texts/LocalizationExtension.h"
#include "ui/buttons/ButtonBuilder.h"
#include "ui/buttons/UIButton.h"
#include "ui/elements/UIProgressBarWithPercentage.h"
#include "ui/look/UiLook.h"
#include "leaderboard/ui/LeaderboardSprites.h"
#include "leaderboard/ui/LeaderboardUi.h"

#include <cmath>

namespace Game::Runtime::UI {

using Util::Extensions::LocalizationExtension;

LeaderboardEventButtonView& LeaderboardEventButtonView::Build(Engine::Ui::RectTransform& root) {
    LeaderboardSprites::Install();
    auto& view = root.gameObject().AddComponent<LeaderboardEventButtonView>();
    // The widgets hang under Content instead of the root because SetVisible switches only Content;
    // the object that carries this component stays as it is.
    auto& content = UiLook::Fill("Content", root);
    view._content = &content.gameObject();

    ButtonSpec spec;
    spec.Style = UIButton::ButtonStyle::Simple;
    spec.Size = {190.0f, 190.0f};
    spec.Anchor = {0.5f, 1.0f};
    spec.Position = {0.0f, -100.0f};
    view._button = &ButtonBuilder::Create(content, "EventButton", spec);
    auto& buttonRect = *view._button->gameObject().GetComponent<Engine::Ui::RectTransform>();
    // The button's own face is made fully transparent, not removed, so that only the icon is seen
    // on it.
    if (auto* face = view._button->gameObject().GetComponent<Engine::Ui::Image>()) face->Color = {1.0f, 1.0f, 1.0f, 0.0f};
    auto& icon = UiLook::Rect("Icon", buttonRect, {0.5f, 0.5f}, {176.0f, 176.0f});
    view._icon = &UiLook::AddIcon(icon, "leaderboard/first_to_the_station_button");
    view._scoreTarget = &icon;

    auto& timerBg = UiLook::Rect("TimerBG", content, {0.5f, 1.0f}, {200.0f, 46.0f}, {0.0f, -200.0f});
    // The backing panels are no raycast targets, so they don't catch presses themselves.
    UiLook::AddPanel(timerBg, UiLook::PanelDark).RaycastTarget = false;
    view._timerText = &UiLook::AddLabel(timerBg, "Timer", "", UiLook::TextHudLabel, {190.0f, 42.0f});
    view._timerText->Settings.AutoSize = true;
    view._timerText->Settings.MaxSize = 28.0f;

    // Same anchor, size and offset as the Active group below: the two overlap exactly, so only one
    // of them may be shown at a time.
    auto& preparation = UiLook::Rect("Preparation", content, {0.5f, 1.0f}, {210.0f, 64.0f}, {0.0f, -262.0f});
    UiLook::AddPanel(preparation, UiLook::PanelDark).RaycastTarget = false;
    view._countText = &UiLook::AddLabel(preparation, "Count", "", UiLook::TextHudValue, {196.0f, 58.0f});
    view._countText->Settings.AutoSize = true;
    view._countText->Settings.MaxSize = 38.0f;
    view._preparationGroup = &preparation.gameObject();

    auto& active = UiLook::Rect("Active", content, {0.5f, 1.0f}, {210.0f, 64.0f}, {0.0f, -262.0f});
    view._activeGroup = &active.gameObject();
    auto& placeBg = UiLook::Rect("Place", active, {0.0f, 0.5f}, {72.0f, 64.0f}, {0.0f, 0.0f});
    UiLook::AddPanel(placeBg, UiLook::ButtonSpriteName(7)).RaycastTarget = false;
    view._placeText = &UiLook::AddLabel(placeBg, "PlaceText", "", UiLook::TextHudValue, {66.0f, 56.0f}, {0.0f, 3.0f});
    view._placeText->Settings.AutoSize = true;
    view._placeText->Settings.MaxSize = 36.0f;
    // The bar is given the colour that PlayMilestonePunch later returns to, so a flash ends on the
    // normal fill.
    view._milestoneSlider = &LeaderboardUi::Bar(active, "MilestoneSlider", {1.0f, 0.5f}, {130.0f, 34.0f}, {0.0f, 0.0f},
                                                view._milestoneOriginalColor);
    auto& badge = UiLook::Rect("CompletedBadge", active, {1.0f, 0.5f}, {52.0f, 52.0f}, {-38.0f, 0.0f});
    UiLook::AddIcon(badge, "leaderboard/rank_1");
    badge.gameObject().SetActive(false);
    view._completedBadge = &badge.gameObject();
    // Active starts switched off, which leaves Preparation as the first phase until SetActivePhase
    // is called.
    active.gameObject().SetActive(false);

    auto& booster = UiLook::Rect("Booster", content, {0.0f, 1.0f}, {1.0f, 1.0f}, {120.0f, 52.0f}, {10.0f, -120.0f});
    UiLook::AddPanel(booster, UiLook::PanelDark).RaycastTarget = false;
    auto& boosterIcon = UiLook::Rect("Icon", booster, {0.0f, 0.5f}, {52.0f, 52.0f}, {0.0f, 0.0f});
    view._boosterIcon = &UiLook::AddIcon(boosterIcon, "leaderboard/score_booster");
    view._boosterTimerText = &UiLook::AddLabel(booster, "Timer", "", UiLook::TextHudLabel, {74.0f, 46.0f}, {20.0f, 0.0f});
    view._boosterTimerText->Settings.AutoSize = true;
    view._boosterTimerText->Settings.MaxSize = 26.0f;
    booster.gameObject().SetActive(false);
    view._boosterGroup = &booster.gameObject();

    // The mark is a child of the button's rect, not of Content directly, so it keeps its corner if
    // the button is moved.
    auto& dot = UiLook::Rect("Notification", buttonRect, {1.0f, 1.0f}, {50.0f, 50.0f}, {-18.0f, -18.0f});
    UiLook::AddIcon(dot, UiLook::Badge);
    UiLook::AddLabel(dot, "Mark", "!", UiLook::TextBadge, {50.0f, 50.0f});
    dot.gameObject().SetActive(false);
    view._notification = &dot.gameObject();

    content.gameObject().SetActive(false);
    return view;
}

// _button must be set by the time this runs, otherwise presses never reach OnClicked.
void LeaderboardEventButtonView::Awake() {
    if (_button) _pressSubscription = _button->PressButtonEvent.Subscribe([this] { OnClicked(); });
}

// The press handler captures this and the tween writes to the bar's fill, so both are stopped
// here.
void LeaderboardEventButtonView::OnDestroy() {
    _pressSubscription.Reset();
    if (_milestoneColorTween) _milestoneColorTween->Kill();
}

void LeaderboardEventButtonView::SetVisible(bool visible) {
    if (_content) _content->SetActive(visible);
}

// ActiveSelf is the content's own flag: the answer doesn't tell whether a parent is hidden.
bool LeaderboardEventButtonView::IsVisible() const { return _content && _content->ActiveSelf(); }

void LeaderboardEventButtonView::SetIcon(const std::string& sprite) { LeaderboardUi::SetIcon(_icon, sprite); }
void LeaderboardEventButtonView::SetBoosterIcon(const std::string& sprite) { LeaderboardUi::SetIcon(_boosterIcon, sprite); }

void LeaderboardEventButtonView::SetTimer(int32_t seconds) {
    if (_timerText) _timerText->SetText(LocalizationExtension::FormatTimeVerbose(seconds));
}

void LeaderboardEventButtonView::SetPreparation(const std::string& count) {
    if (_preparationGroup) _preparationGroup->SetActive(true);
    if (_activeGroup) _activeGroup->SetActive(false);
    if (_countText) _countText->SetText(count);
}

void LeaderboardEventButtonView::SetActivePhase(const std::string& place, float milestoneProgress01,
                                                bool allMilestonesCompleted) {
    if (_preparationGroup) _preparationGroup->SetActive(false);
    if (_activeGroup) _activeGroup->SetActive(true);
    if (_placeText) _placeText->SetText(place);
    if (_completedBadge) _completedBadge->SetActive(allMilestonesCompleted);
    if (!_milestoneSlider) return;
    // The bar's own value is compared before and after the change, not the argument, so an
    // adjustment made by the bar doesn't count as movement. Going from 0.40 to 0.55 differs by
    // 0.15 and flashes; setting 0.55 again differs by 0 and doesn't. A drop flashes as well, since
    // the difference is taken without its sign.
    const float old = _milestoneSlider->FillProgress();
    _milestoneSlider->SetProgressImmediately(milestoneProgress01);
    if (std::fabs(_milestoneSlider->FillProgress() - old) > 1e-5f) PlayMilestonePunch();
}

void LeaderboardEventButtonView::PlayMilestonePunch() {
    // Counted before the early return, so the number covers calls, including those that find no
    // fill to animate.
    ++_punches;
    if (_milestoneColorTween) _milestoneColorTween->Kill();
    auto* fill = _milestoneSlider ? LeaderboardUi::FillOf(*_milestoneSlider) : nullptr;
    if (!fill) return;
    // A flash killed halfway leaves a mixed colour behind; the reset lets the new one start from
    // the normal fill.
    fill->Color = _milestoneOriginalColor;
    auto sequence = Engine::Tween::NewSequence();
    // Two steps in a row: to white in 0.08, then back in 0.3, which makes 0.38 for the whole
    // flash.
    sequence->Append(Engine::Ui::UiTweens::Color(*fill, glm::vec4(1.0f), _milestoneWhiteDuration));
    sequence->Append(Engine::Ui::UiTweens::Color(*fill, _milestoneOriginalColor, _milestonePunchDuration));
    sequence->SetEase(Engine::Ease::OutQuad);
    sequence->SetLink(gameObject());
    // Kept so that the next flash or OnDestroy can kill this one while it runs.
    _milestoneColorTween = sequence;
}

// Independent of the phase: neither SetPreparation nor SetActivePhase touches the booster group,
// so it can stand beside either.
void LeaderboardEventButtonView::SetBoosterActive(int32_t remainingSeconds) {
    if (_boosterGroup) _boosterGroup->SetActive(true);
    if (_boosterTimerText) _boosterTimerText->SetText(LocalizationExtension::FormatTimeDigital(remainingSeconds));
}

void LeaderboardEventButtonView::HideBooster() {
    if (_boosterGroup) _boosterGroup->SetActive(false);
}

void LeaderboardEventButtonView::SetNotification(bool visible) {
    if (_notification) _notification->SetActive(visible);
}

namespace {
// Returns a reference, so the fallback for a null label is static; a local string would be gone
// before the caller could read it.
const std::string& TextOf(const Engine::Ui::Text* text) {
    static const std::string none;
    return text ? text->GetText() : none;
}
}  // namespace

const std::string& LeaderboardEventButtonView::TimerText() const { return TextOf(_timerText); }
const std::string& LeaderboardEventButtonView::CountText() const { return TextOf(_countText); }
const std::string& LeaderboardEventButtonView::PlaceText() const { return TextOf(_placeText); }
// Reads the group's own flag, so it can be true while the whole content is hidden.
bool LeaderboardEventButtonView::InPreparation() const { return _preparationGroup && _preparationGroup->ActiveSelf(); }
bool LeaderboardEventButtonView::NotificationShown() const { return _notification && _notification->ActiveSelf(); }
bool LeaderboardEventButtonView::BoosterShown() const { return _boosterGroup && _boosterGroup->ActiveSelf(); }

}  // namespace Game::Runtime::UI
