/*
 * Shows how far the player's score is from an event's entry threshold and follows the score while
 * the window is open. BuildTemplate lays out the widgets with initial sprites, and OnInit finds
 * the event service and arranges the clean-up on closing. PostInit fills in the event's look from
 * its config, subscribes to score changes and draws the score it was given. The first drawing and
 * later updates share ShowProgress, which relies on the threshold PostInit has stored.
 */
#include "leaderboard/ui/LeaderboardEventLockedWindow.h"

#include "leaderboard/LeaderboardEventService.h"
#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shared/localization/LocKeys.h"
#include "ui/elements/UIProgressBarWithPercentage.h"
#include "ui/look/UiLook.h"
#include "ui/windows/WindowLayout.h"
#include "leaderboard/ui/LeaderboardSprites.h"
#include "leaderboard/ui/LeaderboardUi.h"

#include <algorithm>

namespace Game::Runtime::UI {

void LeaderboardEventLockedWindow::BuildTemplate(Engine::GameObject& root) {
    LeaderboardSprites::Install();
    const WindowFrame frame = WindowLayout::Build(root, "", {900.0f, 900.0f});
    auto& window = root.AddComponent<LeaderboardEventLockedWindow>();
    window.SetParts(*frame.Container, frame.CloseButton);
    // Hides the title's parent, not just the label, since this window writes the event's name on
    // its own banner.
    frame.Title->gameObject().transform().Parent()->gameObject().SetActive(false);

    auto& banner = UiLook::Rect("Banner", *frame.Container, {0.5f, 1.0f}, {0.5f, 1.0f}, {860.0f, 300.0f}, {0.0f, -20.0f});
    window._banner = &UiLook::AddPanel(banner, "leaderboard/first_to_the_station_banner");
    window._banner->RaycastTarget = false;
    auto& title = UiLook::Rect("Title", banner, {0.5f, 0.5f}, {640.0f, 150.0f}, {0.0f, 10.0f});
    window._titleIcon = &UiLook::AddPanel(title, "leaderboard/first_to_the_station_title");
    window._titleIcon->RaycastTarget = false;
    window._titleText = &UiLook::AddLabel(title, "Name", "", UiLook::TextWindowTitle, {540.0f, 100.0f}, {0.0f, 4.0f});
    window._titleText->Settings.AutoSize = true;
    window._titleText->Settings.MaxSize = 58.0f;

    auto& icon = UiLook::Rect("ScoreIcon", *frame.Body, {0.5f, 1.0f}, {150.0f, 150.0f}, {0.0f, -250.0f});
    window._scoreIcon = &UiLook::AddIcon(icon, "leaderboard/first_to_the_station_score");
    window._instruction = &UiLook::AddLabel(*frame.Body, "Instruction", "", UiLook::TextWindowBody, {760.0f, 130.0f},
                                            {0.0f, -400.0f}, {0.5f, 1.0f});
    window._instruction->Settings.AutoSize = true;
    window._instruction->Settings.MaxSize = 44.0f;
    window._instruction->Settings.Bold = true;
    window._progressBar = &LeaderboardUi::Bar(*frame.Body, "Progress", {0.5f, 1.0f}, {640.0f, 80.0f}, {0.0f, -550.0f},
                                              LeaderboardUi::Green);
}

void LeaderboardEventLockedWindow::OnInit() {
    _service = _diContainer ? _diContainer->TryResolve<Gameplay::Leaderboard::LeaderboardEventService>() : nullptr;
    // Closing ends the score updates at once, before the window is destroyed. The close handler
    // itself stays subscribed until OnDestroyed, because PostInit renews only the score
    // subscription.
    _closeSubscription = OnCloseEvent.Subscribe([this](BaseUIWindow&) { _scoreSubscription.Reset(); });
}

void LeaderboardEventLockedWindow::OnDestroyed() {
    _scoreSubscription.Reset();
    _closeSubscription.Reset();
}

void LeaderboardEventLockedWindow::PostInit(const Data::Configs::LeaderboardEventConfig& config, int32_t score) {
    // Stored before anything can call ShowProgress, which divides by it.
    _threshold = config.ScoreEntryThreshold;
    LeaderboardUi::SetIcon(_banner, config.Ui.Banner);
    LeaderboardUi::SetIcon(_titleIcon, config.Ui.Title);
    LeaderboardUi::SetIcon(_scoreIcon, config.Ui.ScoreIcon);
    if (_titleText) _titleText->SetText(LeaderboardUi::EventName(config.EventId));
    if (_instruction) {
        // The colour tags go in as format arguments, so the localized text decides which words
        // they enclose. FirstToTheStation gets sprite 15 at the end; any other event gets 14.
        const bool race = config.EventId == Data::LeaderboardEventId::FirstToTheStation;
        _instruction->SetText(LeaderboardUi::Format(::LocKeys::TransportPassengers1ToEarn(), "<color=#31E144>", "</color>") +
                              " " + (race ? "<sprite=15>" : "<sprite=14>"));
    }
    // Without a service the window still shows the score passed in, but doesn't follow later
    // changes.
    if (_service) _scoreSubscription = _service->OnScoreChanged.Subscribe([this](int32_t total) { ShowProgress(total); });
    ShowProgress(score);
}

// The score is capped at the threshold: with a threshold of 50, a score of 20 gives "20/50" and a
// fill of 0.4, and a score of 70 gives "50/50" and a full bar. A threshold of zero or less leaves
// the bar empty and avoids the division.
void LeaderboardEventLockedWindow::ShowProgress(int32_t score) {
    if (!_progressBar) return;
    const int32_t shown = std::min(score, _threshold);
    _progressBar->SetText(std::to_string(shown) + "/" + std::to_string(_threshold));
    _progressBar->SetProgressImmediately(_threshold <= 0 ? 0.0f : static_cast<float>(shown) / static_cast<float>(_threshold));
}

const std::string& LeaderboardEventLockedWindow::Instruction() const {
    static const std::string none;
    return _instruction ? _instruction->GetText() : none;
}

// Reads the text back from the bar's child called "Value", so it depends on that name; if the
// child or its text is not found, the result is empty.
std::string LeaderboardEventLockedWindow::ProgressText() const {
    auto* value = _progressBar ? _progressBar->transform().Find("Value") : nullptr;
    auto* text = value ? value->gameObject().GetComponent<Engine::Ui::Text>() : nullptr;
    return text ? text->GetText() : std::string{};
}

}  // namespace Game::Runtime::UI
