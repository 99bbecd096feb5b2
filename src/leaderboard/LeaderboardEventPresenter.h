#pragma once
// Keeps the HUD's event button up to date (visibility, icon, time left, the way to the entry
// score or the place and milestone progress, the booster, the dot) and answers its presses: the
// how-to-play window the first time, then the locked window before the entry score or the event
// window after it. A press between two events does nothing.
#include "platform/async/Async.h"
#include "platform/core/Object.h"
#include "platform/di/Hooks.h"

#include <limits>

namespace Game::Runtime::UI {
class LeaderboardEventButtonView;
class LeaderboardEventLockedWindow;
class LeaderboardEventTutorialWindow;
class WindowManager;
}  // namespace Game::Runtime::UI

namespace Game::Runtime::Gameplay::Leaderboard {

class EventMilestoneClaimSystem;
class ILeaderboardUnlockedFlow;
class LeaderboardEventAvailabilitySystem;
class LeaderboardEventController;
class LeaderboardEventService;
class LeaderboardEventSession;
class LeaderboardEventTimer;
class LeaderboardTutorialFlag;
class ScoreBoosterSystem;

class LeaderboardEventPresenter final : public Engine::Di::IInitializable, public Engine::Di::IDisposable {
public:
    using DiInterfaces = Engine::Di::Interfaces<Engine::Di::IInitializable, Engine::Di::IDisposable>;

    LeaderboardEventPresenter(Runtime::UI::LeaderboardEventButtonView& view, LeaderboardEventController& eventController,
                              LeaderboardEventService& service, LeaderboardEventSession& session,
                              LeaderboardEventAvailabilitySystem& availability, LeaderboardEventTimer& timer,
                              Runtime::UI::WindowManager& windowManager, LeaderboardTutorialFlag& tutorial,
                              EventMilestoneClaimSystem& milestones, ScoreBoosterSystem& scoreBooster,
                              ILeaderboardUnlockedFlow& unlockedFlow);

    void Initialize() override;
    void Dispose() override;

    void RefreshAll();
    void RefreshVisibility();
    bool IsOpening() const { return _isOpening; }
    // What a press of the button does.
    Engine::Task<void> OnClickedAsync();

private:
    void UpdateCount();
    void UpdateNotification();
    void RefreshBooster();
    void OnPhaseChanged();
    Engine::Task<void> SwapLockedForEventAsync();
    void CloseOwnWindows();

    Runtime::UI::LeaderboardEventButtonView& _view;
    LeaderboardEventController& _eventController;
    LeaderboardEventService& _service;
    LeaderboardEventSession& _session;
    LeaderboardEventAvailabilitySystem& _availability;
    LeaderboardEventTimer& _timer;
    Runtime::UI::WindowManager& _windowManager;
    LeaderboardTutorialFlag& _tutorial;
    EventMilestoneClaimSystem& _milestones;
    ScoreBoosterSystem& _scoreBooster;
    ILeaderboardUnlockedFlow& _unlockedFlow;
    Engine::Handle<Runtime::UI::LeaderboardEventLockedWindow> _lockedWindow;
    Engine::Handle<Runtime::UI::LeaderboardEventTutorialWindow> _tutorialWindow;
    bool _isOpening = false;
    int32_t _lastPlayerPlace = std::numeric_limits<int32_t>::min();
    Engine::SubscriptionBag _subscriptions;
    Engine::CancellationTokenSource _scope;
};

}  // namespace Game::Runtime::Gameplay::Leaderboard
