/*
 * Draws a task's countdown as a filling bar with the time left and, if enabled, a button to skip
 * it. Build leaves it hidden; Bind follows a task, and the task's start, tick and completion
 * events then show, move and hide it. TimeStart is also called directly by the owning view, so it
 * must bear being called twice for one countdown. A press on skip goes to the task alone.
 */
#include "stations/ui/ProgressionViewProgressBar.h"

#include "platform/core/GameObject.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shared/localization/LocKeys.h"
#include "shared/localization/Localization.h"
#include "shared/texts/LocalizationExtension.h"
#include "stations/progression/ProgressionTask.h"
#include "ui/buttons/ButtonBuilder.h"
#include "ui/elements/UIProgressBarWithPercentage.h"
#include "shared/util/extensions/UIExtensions.h"
#include "ui/look/UiLook.h"

#include <algorithm>

namespace Game::Runtime::UI {

using Gameplay::Stations::ProgressionTask;

ProgressionViewProgressBar& ProgressionViewProgressBar::Build(Engine::Ui::RectTransform& parent, glm::vec2 size,
                                                              glm::vec2 position, bool showSkipButton) {
    auto& root = UiLook::Rect("ProgressBar", parent, {0.5f, 0.5f}, size, position);
    auto& back = UiLook::Rect("Back", root, {0.5f, 0.5f}, size);
    UiLook::AddPanel(back, UiLook::PanelDark, {0.1f, 0.12f, 0.18f, 0.9f}).RaycastTarget = false;
    auto& fillRect = UiLook::Fill("Fill", back, 6.0f);
    auto& fill = fillRect.gameObject().AddComponent<Engine::Ui::Image>();
    fill.Color = {0.36f, 0.8f, 0.3f, 1.0f};
    fill.RaycastTarget = false;
    auto& value = UiLook::AddLabel(back, "Time", "", UiLook::TextWidget, {size.x - 20.0f, size.y});
    value.Settings.AutoSize = true;
    // The text limit follows the bar's height up to 44: a bar 72 high gets 44, one 50 high gets
    // 40.
    value.Settings.MaxSize = std::min(44.0f, size.y * 0.8f);
    auto& bar = root.gameObject().AddComponent<UIProgressBarWithPercentage>();
    bar.SetParts(fill, &value);
    auto& self = root.gameObject().AddComponent<ProgressionViewProgressBar>();
    self._progressBar = &bar;
    self._showSkipButton = showSkipButton;
    if (showSkipButton) {
        ButtonSpec spec;
        spec.Style = UIButton::ButtonStyle::Blue;
        // Hung under the bar with a small gap: its top edge stays clear of the timer.
        spec.Size = {size.x * 0.6f, 96.0f};
        spec.Anchor = {0.5f, 0.0f};
        // The offset is -(96 + 14) = -110, so a taller button moves down by as much and the gap of
        // 14 is kept.
        spec.Position = {0.0f, -(spec.Size.y + 14.0f)};
        spec.Text = LocKeys::SkipTime();
        self._skipButton = &ButtonBuilder::Create(root, "SkipButton", spec);
        self._skipButton->gameObject().SetActive(false);
        self._skipPress = self._skipButton->PressButtonEvent.Subscribe([&self] { self.PressSkip(); });
    }
    root.gameObject().SetActive(false);
    return self;
}

void ProgressionViewProgressBar::Bind(ProgressionTask& task) {
    // Drops the previous task's subscriptions first, so its ticks cannot write into a bar that now
    // follows another task.
    Unbind();
    _task = &task;
    _taskSubscriptions += task.OnTimeStart.Subscribe([this](int32_t s, float) { TimeStart(s, _task ? _task->Progress() : 0.0f); });
    _taskSubscriptions += task.OnTimeTick.Subscribe([this](int32_t s, float p) { TimeTick(s, p); });
    _taskSubscriptions += task.OnComplete.Subscribe([this] { Hide(); });
    // A task bound in mid-countdown has already sent its start event, so the bar is started here
    // from the task's current time and progress.
    if (task.State() != ProgressionTask::TaskState::Progress)
        Hide();
    else
        TimeStart(task.Seconds(), task.Progress());
}

void ProgressionViewProgressBar::Unbind() { _taskSubscriptions.Clear(); }

void ProgressionViewProgressBar::TimeStart(int32_t seconds, float progress) {
    gameObject().SetActive(true);
    // Fills in the time and the bar at once, so they do not show old values until the first tick.
    TimeTick(seconds, progress);
    // Whether the timer can be skipped is asked at the start, not on each tick.
    if (_showSkipButton && _skipButton && _task && _task->CanSkip()) {
        _skipButton->gameObject().SetActive(true);
        // A second start may come while the button is still popping in; the old tween has to stop
        // before a new one drives the same scale.
        Util::Extensions::UIExtensions::KillActive(_skipTween);
        auto& t = _skipButton->transform();
        t.SetLocalScale(glm::vec3(0.0f));
        _skipTween = Engine::TweenShortcuts::Scale(t, 1.0f, 0.2f)->SetEase(Engine::Ease::OutBack)->SetDelay(1.0f);
    }
}

void ProgressionViewProgressBar::TimeTick(int32_t seconds, float progress) {
    if (!_progressBar) return;
    // Formats the text only when it would differ: ticks at 12, 12 and 11 seconds format twice. The
    // texts version is compared too, so a change of language shows without waiting for the next
    // second, and _timeShown forces the very first text.
    if (!_timeShown || seconds != _shownSeconds || Localization::TextsVersion() != _shownTextsVersion) {
        _progressBar->SetText(Util::Extensions::LocalizationExtension::FormatTimeVerbose(seconds));
        _shownSeconds = seconds;
        _shownTextsVersion = Localization::TextsVersion();
        _timeShown = true;
    }
    // Moves on each tick, even when the text is unchanged; a progress of 1.2 is drawn as a full
    // bar.
    _progressBar->SetProgressImmediately(std::clamp(progress, 0.0f, 1.0f));
}

void ProgressionViewProgressBar::Hide() {
    gameObject().SetActive(false);
    if (_skipTween) _skipTween->Kill(true);
    // Switched off by itself, not just with its parent, because TimeStart only turns it on;
    // otherwise it would reappear for a task that cannot be skipped.
    if (_skipButton) _skipButton->gameObject().SetActive(false);
}

void ProgressionViewProgressBar::PressSkip() {
    if (_task) _task->TrySkipTimer();
}

void ProgressionViewProgressBar::OnDestroy() {
    _taskSubscriptions.Clear();
    if (_skipTween) _skipTween->Kill();
}

}  // namespace Game::Runtime::UI
