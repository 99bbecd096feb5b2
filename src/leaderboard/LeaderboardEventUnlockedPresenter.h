/*
 * Declares the presenter that takes hold of the event window when it opens and lets go when it
 * closes. One bag of subscriptions lasts from Initialize to Dispose and watches the window and the
 * start of events; the other lasts from Bind to Unbind and carries what redraws an open window. A
 * score change starts the pump only if the window is bound, pumping is enabled and no pump is
 * running. The collaborators are held by reference and have to outlive the presenter.
 */
#pragma once
// Fills the event window while it is open (banner, time left, the table with the player's row
// pinned, the place rewards, the milestone bar, the booster) and runs its milestone pump: the bar
// fills from what the player has collected up to the score, stopping at every completed milestone
// so the reward coordinator shows and pays it. It opens the window for the HUD button.
#include "leaderboard/ILeaderboardUnlockedFlow.h"
#include "leaderboard/MilestoneAnimationPlanner.h"
#include "platform/async/Async.h"
#include "platform/di/Hooks.h"

namespace Engine::Ui {
class RectTransform;
}
namespace Game::Runtime::Data::Configs {
struct FlagAtlasConfig;
struct MainConfig;
}  // namespace Game::Runtime::Data::Configs
namespace Game::Runtime::Systems::Train {
class TrainStatsModifierSystem;
}
namespace Game::Runtime::UI {
class LeaderboardEventUnlockedView;
class LeaderboardEventUnlockedWindow;
class WindowManager;
}  // namespace Game::Runtime::UI

namespace Game::Runtime::Gameplay::Leaderboard {

class EventRewardViewBuilder;
class LeaderboardEventRewardCoordinator;
class LeaderboardEventService;
class LeaderboardEventSession;
class LeaderboardEventTimer;
class LeaderboardSnapshotProvider;
class MilestoneProgressResolver;
class PlayerNameSystem;
class ScoreBoosterSystem;

// Handlers and coroutines hold a pointer to this object, so Dispose has to run before it is
// destroyed: it drops the subscriptions and cancels the waits.
class LeaderboardEventUnlockedPresenter final : public ILeaderboardUnlockedFlow,
                                                public Engine::Di::IInitializable,
                                                public Engine::Di::IDisposable {
public:
    using DiInterfaces = Engine::Di::Interfaces<ILeaderboardUnlockedFlow, Engine::Di::IInitializable, Engine::Di::IDisposable>;
    // How one stretch of the bar ended: Failed stops the pump, Reached lets it look at the score
    // again, and Boundary makes it claim the completed milestone first.
    enum class PumpStep : int32_t { Failed = 0, Reached = 1, Boundary = 2 };

    LeaderboardEventUnlockedPresenter(Runtime::UI::LeaderboardEventUnlockedWindow& window, LeaderboardEventService& service,
                                      LeaderboardSnapshotProvider& snapshotProvider, LeaderboardEventSession& session,
                                      LeaderboardEventTimer& timer, MilestoneProgressResolver& resolver,
                                      ScoreBoosterSystem& scoreBooster, EventRewardViewBuilder& builder,
                                      const Data::Configs::MainConfig& config, Runtime::UI::WindowManager& windowManager,
                                      MilestoneAnimationPlanner& planner, LeaderboardEventRewardCoordinator& reward,
                                      PlayerNameSystem& playerNameSystem,
                                      Systems::Train::TrainStatsModifierSystem& modifierSystem);

    void Initialize() override;
    void Dispose() override;

    Engine::Task<void> ShowAsync() override;

    // The score the bar stands at, which can be lower than the player's real score until the pump
    // has caught up.
    int32_t VisualScore();
    bool IsBound() const { return _bound; }
    bool IsPumping() const { return _pumping; }

private:
    void Bind();
    void Unbind();
    void ApplyStyle();
    void BindRewards();
    void RefreshAll();
    void RefreshTimer(int32_t remaining);
    void RefreshTable();
    // Redraws the bar without animation; it does not change _visualScore, so callers that move the
    // bar set that themselves.
    void ApplyMilestonesInstant(int32_t score);
    void ShowRewardFor(int32_t index);
    void RefreshBooster();
    void TryShowBigRewardTooltip();
    void BuildRewards(Engine::Ui::RectTransform& slot, int32_t rank);
    void OnScoreChanged();
    void OnEventStarted();
    void RequestPump();
    // Does not check for a running pump itself; ShowAsync and RequestPump test _pumping before
    // they call it.
    Engine::Task<void> PumpAsync();
    Engine::Task<PumpStep> PlayMilestonesToAsync(int32_t target);
    Engine::Task<void> OpenTutorialAsync();
    Engine::Task<void> OpenChangeNameAsync();

    Runtime::UI::LeaderboardEventUnlockedWindow& _window;
    Runtime::UI::LeaderboardEventUnlockedView& _view;
    LeaderboardEventService& _service;
    LeaderboardSnapshotProvider& _snapshotProvider;
    LeaderboardEventSession& _session;
    LeaderboardEventTimer& _timer;
    MilestoneProgressResolver& _resolver;
    ScoreBoosterSystem& _scoreBooster;
    EventRewardViewBuilder& _builder;
    const Data::Configs::FlagAtlasConfig& _flags;
    Runtime::UI::WindowManager& _windowManager;
    MilestoneAnimationPlanner& _planner;
    LeaderboardEventRewardCoordinator& _reward;
    PlayerNameSystem& _playerNameSystem;
    Systems::Train::TrainStatsModifierSystem& _modifierSystem;
    bool _bound = false;
    // Set by ShowAsync after the window is shown and cleared by Unbind.
    bool _pumpEnabled = false;
    bool _pumping = false;
    // Negative until the first binding of an event. It is kept while the window is closed and
    // reset when a new event starts.
    int32_t _visualScore = -1;
    Engine::SubscriptionBag _windowSubscriptions;
    Engine::SubscriptionBag _boundSubscriptions;
    // Cancelled in Dispose and not renewed, so a disposed presenter cannot be put to use again.
    Engine::CancellationTokenSource _scope;
};

}  // namespace Game::Runtime::Gameplay::Leaderboard
