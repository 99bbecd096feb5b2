/*
 * Decides on at most one tap per call and hands back its screen point, leaving the touch itself to
 * the caller. NextTap advances its timers, finds the scene's services, refreshes the blocking flag
 * and then tries pop-ups, the open event window and the HUD button in that order. Taps go out
 * through Tap, which starts the cooldown that silences the following calls.
 */
#include "app/ScriptedEventPlayer.h"
#include "app/SceneServices.h"

#include "composition/GameStartup.h"
#include "leaderboard/LeaderboardEventRewardCoordinator.h"
#include "leaderboard/LeaderboardEventUnlockedPresenter.h"
#include "platform/di/Container.h"
#include "platform/ui/RectTransform.h"
#include "ui/buttons/UIButton.h"
#include "leaderboard/ui/LeaderboardEventButtonView.h"
#include "ui/windows/WindowManager.h"
#include "leaderboard/ui/LeaderboardEventRewardWindow.h"
#include "leaderboard/ui/LeaderboardEventTutorialWindow.h"
#include "leaderboard/ui/LeaderboardEventUnlockedView.h"
#include "leaderboard/ui/LeaderboardEventUnlockedWindow.h"
#include "leaderboard/ui/LeaderboardScoreBoosterView.h"

namespace Game::App {

namespace UI = Runtime::UI;
namespace Leaderboard = Runtime::Gameplay::Leaderboard;

namespace {
constexpr float TapSpacing = 0.4f;    // s between two taps
constexpr float ReopenAfter = 30.0f;  // s before the event window is opened again
}  // namespace

// The cast from void is unchecked, so callers must pass a UIButton pointer or null. A null or
// hidden button yields no point and starts no cooldown, so the next call may try again.
std::optional<glm::vec2> ScriptedEventPlayer::Tap(const void* element) {
    const auto* button = static_cast<const UI::UIButton*>(element);
    auto* rect = button ? button->gameObject().GetComponent<Engine::Ui::RectTransform>() : nullptr;
    if (!rect || !button->gameObject().ActiveInHierarchy()) return std::nullopt;
    const glm::vec4 r = rect->ScreenRect();
    _cooldown = TapSpacing;
    ++_taps;
    // The rectangle is x, y, width, height: {100, 40, 60, 20} gives the centre (130, 50).
    return glm::vec2(r.x + r.z * 0.5f, r.y + r.w * 0.5f);
}

std::optional<glm::vec2> ScriptedEventPlayer::NextTap(float deltaTime, bool atStation) {
    _cooldown -= deltaTime;
    _sinceOpened += deltaTime;
    _blocking = false;
    auto* scope = PlayingScope();
    if (!scope) return std::nullopt;
    auto* windows = SceneService<UI::WindowManager>();
    auto* eventWindow = SceneService<UI::LeaderboardEventUnlockedWindow>();
    auto* button = SceneService<UI::LeaderboardEventButtonView>();
    if (!windows || !eventWindow || !button) return std::nullopt;
    // Set ahead of the cooldown check, so the flag stays current between taps too.
    _blocking = eventWindow->gameObject().ActiveSelf();
    for (auto* window : windows->OpenedWindows())
        if (dynamic_cast<UI::LeaderboardEventRewardWindow*>(window) || dynamic_cast<UI::LeaderboardEventTutorialWindow*>(window))
            _blocking = true;
    if (_cooldown > 0.0f) return std::nullopt;

    // The event's own pop-ups answer first; anyone else's window is not ours to touch.
    for (auto* window : windows->OpenedWindows()) {
        if (auto* reward = dynamic_cast<UI::LeaderboardEventRewardWindow*>(window))
            return reward->CollectButton() && reward->CollectButton()->IsInteractable() ? Tap(reward->CollectButton())
                                                                                      : std::nullopt;
        if (auto* tutorial = dynamic_cast<UI::LeaderboardEventTutorialWindow*>(window))
            return tutorial->OkButton() && tutorial->OkButton()->IsInteractable() ? Tap(tutorial->OkButton()) : std::nullopt;
        // The loop ends at the first window whatever its kind, so a foreign one there also holds
        // back event pop-ups further along the list.
        return std::nullopt;
    }
    if (eventWindow->IsOpen()) {
        if (_sinceOpened < 1.0f) return std::nullopt;  // still sliding in
        auto* booster = eventWindow->View().BoosterView();
        if (booster && booster->CurrentState() == static_cast<int32_t>(Leaderboard::ScoreBoosterState::Ready))
            return Tap(booster->PressButton());
        // Closing waits while either of these still works; one that is not bound counts as idle.
        auto* presenter = scope->TryResolve<Leaderboard::LeaderboardEventUnlockedPresenter>();
        auto* rewards = scope->TryResolve<Leaderboard::LeaderboardEventRewardCoordinator>();
        if ((presenter && presenter->IsPumping()) || (rewards && rewards->IsBusy())) return std::nullopt;
        return Tap(eventWindow->CloseButton());
    }
    // _sinceOpened starts at 1000, so the first opening of a run need not wait out the 30 seconds.
    if (atStation && button->IsVisible() && button->NotificationShown() && windows->IsAllWindowsClosed() &&
        _sinceOpened > ReopenAfter) {
        _sinceOpened = 0.0f;
        return Tap(button->Button());
    }
    return std::nullopt;
}

}  // namespace Game::App
