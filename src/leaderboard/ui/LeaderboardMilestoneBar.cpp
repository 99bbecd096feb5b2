/*
 * Builds the milestone bar and drives it in two ways: Bind sets the score, gift count and
 * completed state at once, while PlaySteps animates the fill through a list of steps. The
 * animation writes to the same progress bar through SetValue but leaves the bound score alone, so
 * a press on the reward still counts from the last Bind. SetNextReward remembers the reward on
 * show, which lets it skip needless refills and tells OnRewardClicked whether there is something
 * to explain. PlaySteps kills the earlier sequence first, so two of them don't fight over the bar.
 */
#include "leaderboard/ui/LeaderboardMilestoneBar.h"

#include "leaderboard/EventRewardItem.h"
#include "leaderboard/EventRewardViewBuilder.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shared/localization/LocKeys.h"
#include "ui/buttons/ButtonBuilder.h"
#include "ui/elements/UIProgressBarWithPercentage.h"
#include "ui/look/UiLook.h"
#include "ui/util/UITooltip.h"
#include "leaderboard/ui/LeaderboardUi.h"

#include <algorithm>
#include <cmath>

namespace Game::Runtime::UI {

namespace Leaderboard = Gameplay::Leaderboard;

namespace {
// Returns a reference, so the fallback has to be static: a local string would be gone by the time
// the caller reads it.
const std::string& TextOf(const Engine::Ui::Text* text) {
    static const std::string none;
    return text ? text->GetText() : none;
}
}  // namespace

LeaderboardMilestoneBar& LeaderboardMilestoneBar::Create(Engine::Ui::RectTransform& parent, glm::vec2 size,
                                                         glm::vec2 position) {
    auto& root = UiLook::Rect("MilestoneBar", parent, {0.5f, 0.0f}, {0.5f, 0.0f}, size, position);
    UiLook::AddPanel(root, UiLook::PanelWindow).RaycastTarget = false;
    auto& bar = root.gameObject().AddComponent<LeaderboardMilestoneBar>();

    auto& icon = UiLook::Rect("ScoreIcon", root, {0.0f, 0.5f}, {96.0f, 96.0f}, {70.0f, 10.0f});
    bar._scoreIcon = &UiLook::AddIcon(icon, "leaderboard/first_to_the_station_score");
    // Keeps 120 units on the left for the score icon and 210 on the right for the reward button. A
    // panel 1000 wide leaves 670 for the bar.
    const float barWidth = size.x - 120.0f - 210.0f;
    bar._progressBar = &LeaderboardUi::Bar(root, "Progress", {0.0f, 0.5f}, {barWidth, 64.0f},
                                           {120.0f, 22.0f}, LeaderboardUi::Green);
    // The punch scales the progress bar alone, so the icon, the reward and the panel stay still.
    bar._punchTarget = bar._progressBar->gameObject().GetComponent<Engine::Ui::RectTransform>();
    bar._giftsCollectedText = &UiLook::AddLabel(root, "GiftsCollected", "", UiLook::TextWindowBody, {barWidth, 50.0f},
                                                {120.0f, -44.0f}, {0.0f, 0.5f});
    bar._giftsCollectedText->Settings.AutoSize = true;
    bar._giftsCollectedText->Settings.MaxSize = 34.0f;

    ButtonSpec spec;
    spec.Style = UIButton::ButtonStyle::Simple;
    spec.Size = {170.0f, 170.0f};
    spec.Anchor = {1.0f, 0.5f};
    spec.Position = {-110.0f, 0.0f};
    bar._rewardButton = &ButtonBuilder::Create(root, "NextReward", spec);
    // Makes the button's own face transparent, leaving the reward item inside it as the visible
    // part.
    if (auto* face = bar._rewardButton->gameObject().GetComponent<Engine::Ui::Image>()) face->Color = {1, 1, 1, 0};
    auto& slot = *bar._rewardButton->gameObject().GetComponent<Engine::Ui::RectTransform>();
    bar._rewardSlot = &slot;
    bar._rewardItem = &Leaderboard::EventRewardItem::Create(slot, /*shortForm=*/true);
    bar._rewardItem->gameObject().GetComponent<Engine::Ui::RectTransform>()->SetSizeDelta({150.0f, 160.0f});
    // Stays hidden until SetNextReward has a reward to put in it.
    bar._rewardItem->gameObject().SetActive(false);

    // Takes the same spot as the reward button. Bind switches the badge and SetNextReward switches
    // the button, so a caller that finishes the last milestone has to update both or they overlap.
    auto& badge = UiLook::Rect("CompletedBadge", root, {1.0f, 0.5f}, {130.0f, 130.0f}, {-110.0f, 0.0f});
    UiLook::AddIcon(badge, "leaderboard/rank_1");
    badge.gameObject().SetActive(false);
    bar._completedBadge = &badge.gameObject();

    // Anchored to the panel's top right corner with its own bottom right corner as pivot, so it
    // opens above the panel, 20 units in and 10 up.
    auto& tooltip = UiLook::Rect("Tooltip", root, {1.0f, 1.0f}, {1.0f, 0.0f}, {560.0f, 100.0f}, {-20.0f, 10.0f});
    UiLook::AddPanel(tooltip, UiLook::PanelDark).RaycastTarget = false;
    auto& tipText = UiLook::AddLabel(tooltip, "Text", "", UiLook::TextHudLabel, {530.0f, 90.0f});
    tipText.Settings.AutoSize = true;
    tipText.Settings.MaxSize = 32.0f;
    bar._tooltip = &tooltip.gameObject().AddComponent<Gameplay::UI::Util::UITooltip>();
    bar._tooltip->SetParts(&tipText);
    // The handler refers to this component directly, which is why the subscription is kept in it
    // and reset in OnDestroy.
    bar._rewardPress = bar._rewardButton->PressButtonEvent.Subscribe([&bar] { bar.OnRewardClicked(); });
    return bar;
}

void LeaderboardMilestoneBar::OnDestroy() {
    _rewardPress.Reset();
    KillAnimation();
}

void LeaderboardMilestoneBar::SetScoreIcon(const std::string& sprite) { LeaderboardUi::SetIcon(_scoreIcon, sprite); }

// Turns a fill share back into a score for the label during the animation. The product is rounded
// to the nearest whole number, with halves going to the even one by default: 0.3 of 25 is 7.5 and
// shows 8, while 0.5 of 25 is 12.5 and shows 12.
void LeaderboardMilestoneBar::SetValue(float fill01, int32_t required) {
    if (!_progressBar) return;
    _progressBar->SetProgressImmediately(fill01);
    const auto shown = static_cast<int32_t>(std::nearbyint(fill01 * static_cast<float>(required)));
    _progressBar->SetText(std::to_string(shown) + "/" + std::to_string(required));
}

// The score is cut to the requirement, so 130 of 100 shows as 100/100 and leaves nothing missing
// for the tooltip. A total of 0 counts as all done, because claimed is then not below it.
void LeaderboardMilestoneBar::Bind(int32_t score, int32_t required, int32_t claimed, int32_t total) {
    _allDone = claimed >= total;
    _currentScore = std::min(score, required);
    _currentRequired = required;
    if (_completedBadge) _completedBadge->SetActive(_allDone);
    if (_progressBar) {
        if (!_allDone) {
            // A requirement of 0 or less gives an empty bar instead of a division by zero.
            _progressBar->SetProgressImmediately(required <= 0 ? 0.0f : static_cast<float>(_currentScore) / static_cast<float>(required));
            _progressBar->SetText(std::to_string(_currentScore) + "/" + std::to_string(required));
        } else {
            _progressBar->SetProgressImmediately(1.0f);
            _progressBar->SetText(::LocKeys::Completed());
        }
    }
    if (_giftsCollectedText)
        _giftsCollectedText->SetText(LeaderboardUi::Format(::LocKeys::GiftsCollected(),
                                                           std::to_string(_allDone ? total : claimed) + "/" + std::to_string(total)));
}

void LeaderboardMilestoneBar::SetNextReward(const std::optional<Data::Configs::EventReward>& reward,
                                            Leaderboard::EventRewardViewBuilder& builder) {
    if (_rewardButton) _rewardButton->gameObject().SetActive(reward.has_value());
    if (!reward) {
        // Forgetting the reward makes the next one fill the item again, even if it equals the
        // last, and keeps the press handler quiet.
        _shownReward.reset();
        return;
    }
    if (_rewardItem) {
        _rewardItem->gameObject().SetActive(true);
        // An equal reward isn't filled in again, so repeated calls with the same data are cheap.
        // RefreshShownReward is the way to force a refill.
        if (!_shownReward || !(*_shownReward == *reward)) builder.Populate(*_rewardItem, *reward);
    }
    _shownReward = reward;
}

// Fills the item again with the same reward, for when what the builder shows may have changed
// though the reward hasn't. A hidden item is left alone.
void LeaderboardMilestoneBar::RefreshShownReward(Leaderboard::EventRewardViewBuilder& builder) {
    if (_rewardItem && _shownReward && _rewardItem->gameObject().ActiveInHierarchy()) builder.Populate(*_rewardItem, *_shownReward);
}

void LeaderboardMilestoneBar::OnRewardClicked() {
    // With 40 of 100 reached the tooltip asks for 60 more. At 0 or below there is nothing left to
    // ask for, so no tooltip appears.
    const int32_t missing = _currentRequired - _currentScore;
    if (_allDone || !_shownReward || missing <= 0 || !_tooltip) return;
    _tooltip->Show(LeaderboardUi::Format(::LocKeys::Reach0123ToGetTheReward(), "<color=#31E144>", missing, "</color>",
                                         _tooltipScoreIcon),
                   1.5f);
}

bool LeaderboardMilestoneBar::IsAnimating() const { return _sequence && _sequence->IsActive() && _sequence->IsPlaying(); }

// Dropping the pointer alone would not be enough: PlaySteps also gave the sequence to its caller,
// who may keep it alive, so it is killed first.
void LeaderboardMilestoneBar::KillAnimation() {
    if (_sequence) _sequence->Kill();
    _sequence.reset();
}

// Counts the steps that complete a milestone; fewer than two play at normal speed. Beyond that
// each adds speedUpPerMilestone: with the defaults, three give 1 + 0.4 * 2 = 1.8, and the cap of 5
// is reached at eleven.
float LeaderboardMilestoneBar::SpeedFor(const std::vector<Leaderboard::MilestoneStep>& steps, float speedUpPerMilestone,
                                        float maxSpeedMultiplier) {
    const auto completing = std::count_if(steps.begin(), steps.end(), [](const auto& s) { return s.Completes; });
    if (completing < 2) return 1.0f;
    return std::min(maxSpeedMultiplier, 1.0f + speedUpPerMilestone * static_cast<float>(completing - 1));
}

// Lays out the whole animation up front as one sequence, in the order of the steps. An empty list
// gives an empty sequence, not null.
std::shared_ptr<Engine::Sequence> LeaderboardMilestoneBar::PlaySteps(const std::vector<Leaderboard::MilestoneStep>& steps,
                                                                     std::function<void(int32_t)> onEnterMilestone) {
    KillAnimation();
    const float speed = SpeedFor(steps, _speedUpPerMilestone, _maxSpeedMultiplier);
    auto sequence = Engine::Tween::NewSequence();
    sequence->SetUnscaled(true);
    sequence->SetLink(gameObject());
    int32_t previous = -1;
    for (const auto& step : steps) {
        // Steps in a row with the same index belong to one milestone, so the callback runs once
        // for them. Starting from -1 lets index 0 count as new.
        if (step.Index != previous) {
            const int32_t index = step.Index;
            sequence->AppendCallback([onEnterMilestone, index] {
                if (onEnterMilestone) onEnterMilestone(index);
            });
            previous = step.Index;
        }
        // _fillSpeed is the time for a full bar, so a larger value is slower. From 0.25 to 1 takes
        // 0.75 * 1.2 = 0.9 seconds, or 0.5 at speed 1.8. The minimum applies before the division,
        // so a fast run can go below it.
        const float duration = std::max(_minFillDuration, std::fabs(step.To01() - step.From01()) * _fillSpeed) / speed;
        const int32_t required = step.Required;
        // Both lambdas outlive this loop pass, so the value they share lives on the heap. Each
        // step has its own and doesn't depend on what the bar shows.
        auto fill = std::make_shared<float>(step.From01());
        auto tween = Engine::Tween::To<float>([fill] { return *fill; },
                                              [this, fill, required](float v) {
                                                  *fill = v;
                                                  SetValue(v, required);
                                              },
                                              step.To01(), duration);
        tween->SetEase(Engine::Ease::OutQuad);
        // The tweens are built before the first one plays, so the start value is written again
        // when this step's turn comes, replacing what the step before left on the bar.
        tween->OnStart([this, fill, from = step.From01(), required] {
            *fill = from;
            SetValue(from, required);
        });
        sequence->Append(tween);
        if (step.Completes) {
            if (_punchTarget)
                sequence->Append(Engine::TweenShortcuts::PunchScale(_punchTarget->transform(), glm::vec3(0.2f), _punchDuration, 4, 0.35f));
            // The pause lets the full bar be seen before it drops to empty. Neither it nor the
            // punch is shortened by the speed.
            sequence->AppendInterval(_resetDelay);
            sequence->AppendCallback([this, required] {
                if (!_progressBar) return;
                _progressBar->SetProgressImmediately(0.0f);
                _progressBar->SetText("0/" + std::to_string(required));
            });
        }
    }
    _sequence = sequence;
    return sequence;
}

float LeaderboardMilestoneBar::Fill() const { return _progressBar ? _progressBar->FillProgress() : 0.0f; }
// Finds the label by the child name Value, so renaming that child would make this return the
// fallback text.
const std::string& LeaderboardMilestoneBar::ValueText() const {
    auto* value = _progressBar ? _progressBar->transform().Find("Value") : nullptr;
    return TextOf(value ? value->gameObject().GetComponent<Engine::Ui::Text>() : nullptr);
}
const std::string& LeaderboardMilestoneBar::GiftsText() const { return TextOf(_giftsCollectedText); }
// Reads the badge's own switch, so it can be true while the whole bar is hidden.
bool LeaderboardMilestoneBar::CompletedShown() const { return _completedBadge && _completedBadge->ActiveSelf(); }

}  // namespace Game::Runtime::UI
