/*
 * Turns signals from the event's systems into calls on the button view: a subscription runs the
 * refreshes its signal affects, while Initialize and a newly started event repaint everything.
 * Presses run as coroutines, and _isOpening, shared by OnClickedAsync and SwapLockedForEventAsync,
 * lets one opening flow run at a time. When the phase turns Active, the locked window gives way to
 * the event window, either through OnPhaseChanged or inside the press that is still opening it.
 * Dispose cancels _scope, and a coroutine that resumes afterwards checks its own token and leaves
 * without touching members.
 */
#include "leaderboard/LeaderboardEventPresenter.h"

#include "leaderboard/EventMilestoneClaimSystem.h"
#include "leaderboard/ILeaderboardUnlockedFlow.h"
#include "leaderboard/LeaderboardEventAvailabilitySystem.h"
#include "leaderboard/LeaderboardEventController.h"
#include "leaderboard/LeaderboardEventService.h"
#include "leaderboard/LeaderboardEventSession.h"
#include "leaderboard/LeaderboardEventTimer.h"
#include "leaderboard/LeaderboardTutorialFlag.h"
#include "leaderboard/ScoreBoosterSystem.h"
#include "platform/data/Json.h"
#include "shared/analytics/GameAnalyticsService.h"
#include "leaderboard/ui/LeaderboardEventButtonView.h"
#include "ui/windows/WindowManager.h"
#include "leaderboard/ui/LeaderboardEventLockedWindow.h"
#include "leaderboard/ui/LeaderboardEventTutorialWindow.h"

#include <fmt/format.h>

#include <algorithm>

namespace Game::Runtime::Gameplay::Leaderboard {

namespace {
const char* PhaseName(LeaderboardEventPhase phase) { return phase == LeaderboardEventPhase::Active ? "Active" : "Preparation"; }
}  // namespace

LeaderboardEventPresenter::LeaderboardEventPresenter(Runtime::UI::LeaderboardEventButtonView& view,
                                                     LeaderboardEventController& eventController,
                                                     LeaderboardEventService& service, LeaderboardEventSession& session,
                                                     LeaderboardEventAvailabilitySystem& availability,
                                                     LeaderboardEventTimer& timer, Runtime::UI::WindowManager& windowManager,
                                                     LeaderboardTutorialFlag& tutorial, EventMilestoneClaimSystem& milestones,
                                                     ScoreBoosterSystem& scoreBooster, ILeaderboardUnlockedFlow& unlockedFlow)
    : _view(view),
      _eventController(eventController),
      _service(service),
      _session(session),
      _availability(availability),
      _timer(timer),
      _windowManager(windowManager),
      _tutorial(tutorial),
      _milestones(milestones),
      _scoreBooster(scoreBooster),
      _unlockedFlow(unlockedFlow) {}

void LeaderboardEventPresenter::Initialize() {
    _subscriptions += _view.OnClicked.Subscribe([this] { OnClickedAsync().Forget(); });
    _subscriptions += _service.OnScoreChanged.Subscribe([this](int32_t) {
        UpdateCount();
        UpdateNotification();
    });
    _subscriptions += _service.OnMilestonesClaimedChanged.Subscribe([this](int32_t) {
        UpdateCount();
        UpdateNotification();
    });
    _subscriptions += _service.OnEventStarted.Subscribe([this] { RefreshAll(); });
    _subscriptions += _availability.OnAvailabilityChanged.Subscribe([this] { RefreshVisibility(); });
    _subscriptions += _eventController.OnPhaseChanged.Subscribe([this](LeaderboardEventPhase) { OnPhaseChanged(); });
    // The booster's remaining time and the dot are refreshed with the clock. The place is polled
    // here too, and the count is redrawn only when it differs from the one last shown.
    _subscriptions += _timer.OnSecondTick.Subscribe([this](int32_t remaining) {
        _view.SetTimer(remaining);
        RefreshBooster();
        UpdateNotification();
        if (_eventController.Phase() == LeaderboardEventPhase::Active && _eventController.PlayerPlace() != _lastPlayerPlace)
            UpdateCount();
    });
    _subscriptions += _scoreBooster.OnStateChanged.Subscribe([this] {
        RefreshBooster();
        UpdateNotification();
    });
    // The subscriptions report only later changes, so the starting state has to be painted once by
    // hand.
    RefreshAll();
}

void LeaderboardEventPresenter::Dispose() {
    _subscriptions.Clear();
    _scope.Cancel();
}

void LeaderboardEventPresenter::CloseOwnWindows() {
    if (auto* locked = _lockedWindow.Get(); locked && locked->IsOpened()) locked->Close(true);
    if (auto* tutorial = _tutorialWindow.Get(); tutorial && tutorial->IsOpened()) tutorial->Close(true);
    _lockedWindow = nullptr;
    _tutorialWindow = nullptr;
}

// Runs at startup and on each event start. Its own windows close first, because they were filled
// from the config that was current when they opened.
void LeaderboardEventPresenter::RefreshAll() {
    CloseOwnWindows();
    // Comes before the saved-event check so that the button is also hidden when there is no event
    // to show.
    RefreshVisibility();
    if (!_session.HasSavedEvent()) return;
    const auto& ui = _session.Current().Ui;
    _view.SetIcon(ui.ButtonIcon);
    _view.SetBoosterIcon(ui.BoosterIcon);
    _view.SetTimer(_session.TimeLeftSeconds());
    UpdateCount();
    UpdateNotification();
    RefreshBooster();
}

void LeaderboardEventPresenter::RefreshVisibility() {
    _view.SetVisible(_availability.IsAvailable() && _session.HasSavedEvent());
}

void LeaderboardEventPresenter::UpdateCount() {
    if (!_session.HasSavedEvent()) return;
    if (_eventController.Phase() == LeaderboardEventPhase::Active) {
        // Remembers the place on display for the timer's comparison.
        _lastPlayerPlace = _eventController.PlayerPlace();
        _view.SetActivePhase(std::to_string(_lastPlayerPlace), _eventController.CurrentMilestoneProgress(),
                             _eventController.AllMilestonesCompleted());
        return;
    }
    // No place is shown in this phase. The lowest int32 value stands for that, so a real place
    // differs from it on the first Active tick.
    _lastPlayerPlace = std::numeric_limits<int32_t>::min();
    const auto& config = _session.Current();
    const int32_t threshold = config.ScoreEntryThreshold;
    const char* symbol = config.EventId == Data::LeaderboardEventId::FirstToTheStation ? "<sprite=15>" : "<sprite=14>";
    // The score is capped at the threshold: with a threshold of 50, a score of 35 reads 35/50 and
    // a score of 70 reads 50/50. Only the first number is inside the color tag.
    _view.SetPreparation(fmt::format("{0}{1}{2}/{3}{4}", "<color=#31E144>", std::min(_service.Score(), threshold),
                                     "</color>", threshold, symbol));
}

void LeaderboardEventPresenter::UpdateNotification() {
    // The dot needs the Active phase plus something to act on: a claimable milestone or a booster
    // ready for use. In Preparation it stays off whatever the other two say.
    _view.SetNotification(_eventController.Phase() == LeaderboardEventPhase::Active &&
                          (_milestones.HasClaimable() || _scoreBooster.State() == ScoreBoosterState::Ready));
}

void LeaderboardEventPresenter::RefreshBooster() {
    if (_scoreBooster.IsActive())
        _view.SetBoosterActive(_scoreBooster.ActiveRemaining());
    else
        _view.HideBooster();
}

void LeaderboardEventPresenter::OnPhaseChanged() {
    UpdateCount();
    UpdateNotification();
    // Only a player who is looking at the locked window is moved on; otherwise the button just
    // changes its text.
    if (_eventController.Phase() == LeaderboardEventPhase::Active && _lockedWindow && _lockedWindow->IsOpened())
        SwapLockedForEventAsync().Forget();
}

Engine::Task<void> LeaderboardEventPresenter::SwapLockedForEventAsync() {
    // While a press is still opening the locked window this returns at once, and OnClickedAsync
    // makes the switch itself after its own phase check.
    if (_isOpening || !_lockedWindow) co_return;
    // Taken before the first await: after a cancel the coroutine must decide from this local
    // alone, without reading a member.
    const auto token = _scope.Token();
    _isOpening = true;
    try {
        if (auto* locked = _lockedWindow.Get()) locked->Close(true);
        _lockedWindow = nullptr;
        co_await _unlockedFlow.ShowAsync();
    } catch (const Engine::OperationCanceled&) {
        // A cancel from our own scope leaves at once. Any other cancel, such as one raised by the
        // flow being awaited, counts as a normal end and falls through to release _isOpening.
        if (token.IsCancellationRequested()) co_return;
    } catch (...) {
        if (!token.IsCancellationRequested()) _isOpening = false;
        throw;
    }
    if (token.IsCancellationRequested()) co_return;
    _isOpening = false;
}

Engine::Task<void> LeaderboardEventPresenter::OnClickedAsync() {
    if (_isOpening || !_session.HasSavedEvent() || !_eventController.IsEventLive()) co_return;
    const auto token = _scope.Token();
    // Held through the tutorial and the event window's flow, but released once the locked window
    // is open, since that window's closing is not awaited. This is what lets
    // SwapLockedForEventAsync run while the locked window is on screen.
    _isOpening = true;
    Services::Analytics::GameAnalyticsService::Instance().LeaderboardEventClick(PhaseName(_eventController.Phase()));
    try {
        if (!_tutorial.Shown()) {
            // Marked before the window opens, so a tutorial that is cut off or fails to open still
            // counts as shown.
            _tutorial.MarkShown();
            auto* tutorial = co_await _windowManager.OpenWindowAsync<Runtime::UI::LeaderboardEventTutorialWindow>(false, token);
            _tutorialWindow = tutorial;
            tutorial->PostInit(_session.Current());
            co_await tutorial->WaitForCloseAsync();
            _tutorialWindow = nullptr;
        }
        // The event may have ended while the tutorial was being read, so both conditions are
        // checked again, and the phase is read afresh below.
        if (_session.HasSavedEvent() && _eventController.IsEventLive()) {
            if (_eventController.Phase() == LeaderboardEventPhase::Active) {
                co_await _unlockedFlow.ShowAsync();
            } else {
                auto* locked = co_await _windowManager.OpenWindowAsync<Runtime::UI::LeaderboardEventLockedWindow>(false, token);
                _lockedWindow = locked;
                locked->PostInit(_session.Current(), _service.Score());
                // The score can cross the threshold while the window is loading. OnPhaseChanged
                // could not swap then, as _lockedWindow was unset and _isOpening was true, so the
                // switch happens here.
                if (_eventController.Phase() == LeaderboardEventPhase::Active) {
                    locked->Close(true);
                    _lockedWindow = nullptr;
                    co_await _unlockedFlow.ShowAsync();
                }
            }
        }
    } catch (const Engine::OperationCanceled&) {
        if (token.IsCancellationRequested()) co_return;  // the scene ended with the windows
    } catch (...) {
        if (!token.IsCancellationRequested()) _isOpening = false;
        throw;
    }
    if (token.IsCancellationRequested()) co_return;
    _isOpening = false;
}

}  // namespace Game::Runtime::Gameplay::Leaderboard
