/*
 * Builds a three-step how-to-play window and brings its steps and button in one after another.
 * BuildTemplate collects the moving parts in one list, and OnCreated records where each of them
 * rests. PostInit then puts in the configured pictures and starts the show, which reads those
 * recorded places by the same index. The button is locked in OnInit and opens only when the show
 * completes, so PostInit must be called for the window to become usable. WaitForCloseAsync lets a
 * caller suspend until the window closes.
 */
#include "leaderboard/ui/LeaderboardEventTutorialWindow.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "shared/localization/LocKeys.h"
#include "ui/buttons/ButtonBuilder.h"
#include "ui/look/UiLook.h"
#include "ui/windows/WindowLayout.h"
#include "leaderboard/ui/LeaderboardSprites.h"
#include "leaderboard/ui/LeaderboardUi.h"

namespace Game::Runtime::UI {

namespace {
Engine::Ui::CanvasGroup& GroupOf(Engine::Ui::RectTransform& element) {
    auto* group = element.gameObject().GetComponent<Engine::Ui::CanvasGroup>();
    return group ? *group : element.gameObject().AddComponent<Engine::Ui::CanvasGroup>();
}
}  // namespace

void LeaderboardEventTutorialWindow::BuildTemplate(Engine::GameObject& root) {
    LeaderboardSprites::Install();
    const WindowFrame frame = WindowLayout::Build(root, "", {900.0f, 1300.0f}, /*withClose=*/false);
    auto& window = root.AddComponent<LeaderboardEventTutorialWindow>();
    window._title = frame.Title;
    for (int i = 0; i < 3; ++i) {
        // Steps are 280 high and 300 apart, at y = -50, -350 and -650, which leaves a gap of 20
        // between them.
        auto& step = UiLook::Rect("Step" + std::to_string(i + 1), *frame.Body, {0.5f, 1.0f}, {780.0f, 280.0f},
                                  {0.0f, -50.0f - 300.0f * static_cast<float>(i)});
        UiLook::AddPanel(step, UiLook::PanelInset).RaycastTarget = false;
        auto& icon = UiLook::Rect("Icon", step, {0.0f, 0.5f}, {0.0f, 0.5f}, {320.0f, 240.0f}, {22.0f, 0.0f});
        // The steps start with the same picture; PostInit replaces it for each step the config
        // describes.
        window._stepIcons.push_back(&UiLook::AddIcon(icon, "leaderboard/first_to_the_station_howto_1"));
        auto& number = UiLook::Rect("Number", step, {0.0f, 1.0f}, {70.0f, 70.0f}, {30.0f, -26.0f});
        UiLook::AddIcon(number, UiLook::Badge);
        UiLook::AddLabel(number, "Text", std::to_string(i + 1), UiLook::TextBadge, {70.0f, 70.0f});
        auto& label = UiLook::AddLabel(step, "Label", "", UiLook::TextWindowBody, {380.0f, 220.0f}, {-20.0f, 0.0f},
                                       {1.0f, 0.5f});
        label.gameObject().GetComponent<Engine::Ui::RectTransform>()->SetAnchor({1.0f, 0.5f}, {1.0f, 0.5f});
        label.Settings.Bold = true;
        label.Settings.AutoSize = true;
        label.Settings.MaxSize = 46.0f;
        window._stepLabels.push_back(&label);
        // The order of this list is the order of appearance, so the button is added after the loop
        // to come in last.
        window._animatedElements.push_back(&step);
    }
    ButtonSpec ok;
    ok.Style = UIButton::ButtonStyle::Green;
    ok.Size = {380.0f, 130.0f};
    ok.Anchor = {0.5f, 0.0f};
    ok.Position = {0.0f, 40.0f};
    ok.Text = "OK";
    window._okButton = &ButtonBuilder::Create(*frame.Body, "OkButton", ok);
    window._animatedElements.push_back(window._okButton->gameObject().GetComponent<Engine::Ui::RectTransform>());
    // The button is handed to the base window because this class does not handle its press itself.
    window.SetParts(*frame.Container, window._okButton);
}

void LeaderboardEventTutorialWindow::OnCreated() {
    // Rest places are recorded once, before a show has shifted anything; recording again in the
    // middle of a show would store displaced positions.
    if (!_targetPositions.empty()) return;
    // A missing element still gets an entry, which keeps the two lists aligned by index.
    for (auto* element : _animatedElements) _targetPositions.push_back(element ? element->AnchoredPosition() : glm::vec2(0.0f));
}

void LeaderboardEventTutorialWindow::OnInit() {
    if (_title) _title->SetText(::LocKeys::HowToPlay());
    if (_okButton) {
        _okButton->SetText(::LocKeys::Ok());
        _okButton->SetInteractable(false);
    }
    // The texts are set only when all three labels exist, so the fixed indices stay in range.
    if (_stepLabels.size() >= 3) {
        _stepLabels[0]->SetText(::LocKeys::TransportPassengers());
        _stepLabels[1]->SetText(::LocKeys::EarnPoints());
        _stepLabels[2]->SetText(::LocKeys::GetGreatRewards());
    }
}

void LeaderboardEventTutorialWindow::OnDestroyed() {
    if (_showSequence) _showSequence->Kill();
}

void LeaderboardEventTutorialWindow::PostInit(const Data::Configs::LeaderboardEventConfig& config) {
    const auto& steps = config.Ui.TutorialSteps;
    // Stops at the shorter of the two lists: extra config steps are ignored, and extra icons keep
    // the template picture.
    for (size_t i = 0; i < _stepIcons.size() && i < steps.size(); ++i) LeaderboardUi::SetIcon(_stepIcons[i], steps[i].Icon);
    PlayShow();
}

void LeaderboardEventTutorialWindow::PlayShow() {
    if (_showSequence) _showSequence->Kill();
    if (_okButton) _okButton->SetInteractable(false);
    auto sequence = Engine::Tween::NewSequence();
    sequence->SetUnscaled(true);
    sequence->SetLink(gameObject());
    float at = 0.0f;
    for (size_t i = 0; i < _animatedElements.size(); ++i) {
        auto* element = _animatedElements[i];
        // A missing element is skipped without using up a delay, so the next one takes its turn.
        if (!element) continue;
        // The recorded place is preferred over the current one, so restarting a show that was cut
        // short still ends at the right spot.
        const glm::vec2 rest = i < _targetPositions.size() ? _targetPositions[i] : element->AnchoredPosition();
        auto& group = GroupOf(*element);
        group.Alpha = 0.0f;
        // The offset is added, so elements start 120 units above their place and drop into it.
        element->SetAnchoredPosition(rest + glm::vec2(0.0f, MoveOffset));
        sequence->Insert(at, Engine::Ui::UiTweens::Fade(group, 1.0f, FadeDuration)->SetEase(Engine::Ease::OutBack));
        sequence->Insert(at, Engine::Ui::UiTweens::AnchorPos(*element, rest, FadeDuration)->SetEase(Engine::Ease::OutBack));
        // Three steps start at 0, 0.25 and 0.5 and the button at 0.75; with a fade of 0.35 the
        // show ends at 1.1, and only then does the button unlock.
        at += StepDelay;
    }
    sequence->OnComplete([this] {
        if (_okButton) _okButton->SetInteractable(true);
    });
    _showSequence = sequence;
}

Engine::Task<void> LeaderboardEventTutorialWindow::WaitForCloseAsync() {
    // Both callbacks below hold copies of this source, and the Try calls let whichever comes first
    // settle the wait while a later one has no effect.
    Engine::CompletionSource<bool> closed;
    Engine::Subscription subscription = OnCloseEvent.Subscribe([closed](BaseUIWindow&) mutable { closed.TrySetResult(true); });
    // A window that goes with its scene ends the wait as cancelled.
    Engine::Subscription gone = Engine::Async::LifetimeToken(*this).Register([closed]() mutable { closed.TrySetCanceled(); });
    // The two subscriptions are locals of the coroutine, so they stay alive through this
    // suspension and are released once the wait ends.
    co_await closed.Task();
}

}  // namespace Game::Runtime::UI
