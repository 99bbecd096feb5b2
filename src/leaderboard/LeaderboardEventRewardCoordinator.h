#pragma once
// Shows the leaderboard's reward windows one after another and pays what the player collects:
// the milestones reached in the running event, and the result of an ended event (its remaining
// milestones, the big reward and the place rewards). It is the event lifecycle's reward gate: an
// event that ends while it is busy waits until it goes idle.
//
// Each window's rewards are committed to the save together with their grant, so an interruption
// between two windows never pays the first one again.
#include "frame/config/EventReward.h"
#include "leaderboard/EventRewardContext.h"
#include "leaderboard/EventRewardPlacement.h"
#include "leaderboard/IEventRewardGate.h"
#include "platform/async/Async.h"
#include "platform/di/Hooks.h"

#include <functional>
#include <string>
#include <vector>

namespace Game::Runtime::Data::Configs {
struct LeaderboardEventUiConfig;
}
namespace Game::Runtime::Services::SaveLoad {
class SaveLoadManager;
}
namespace Game::Runtime::UI {
class WindowManager;
class LeaderboardEventUnlockedWindow;
}  // namespace Game::Runtime::UI

namespace Game::Runtime::Gameplay::Leaderboard {

class EventMilestoneClaimSystem;
class LeaderboardEventRewardGranter;
class LeaderboardEventService;
class LeaderboardEventSession;
class MilestoneProgressResolver;

class LeaderboardEventRewardCoordinator final : public IEventRewardGate,
                                                public Engine::Di::IInitializable,
                                                public Engine::Di::IDisposable {
public:
    using DiInterfaces = Engine::Di::Interfaces<IEventRewardGate, Engine::Di::IInitializable, Engine::Di::IDisposable>;

    LeaderboardEventRewardCoordinator(Runtime::UI::WindowManager& windowManager, EventMilestoneClaimSystem& milestones,
                                      LeaderboardEventRewardGranter& granter, LeaderboardEventSession& session,
                                      LeaderboardEventService& service, Runtime::UI::LeaderboardEventUnlockedWindow& unlockedWindow,
                                      MilestoneProgressResolver& resolver,
                                      Services::SaveLoad::SaveLoadManager& saveLoadManager);

    void Initialize() override;
    void Dispose() override;

    bool IsBusy() const override { return _busy; }
    Engine::Event<>& OnIdle() override { return _onIdle; }
    bool IsReady() const { return _ready; }

    // The milestones reached and not collected yet (or first an ended event's result).
    Engine::Task<void> ClaimMilestonesAsync();
    // The start of a gameplay scene: a waiting result once the windows are closed.
    Engine::Task<void> ShowIfPendingAsync();
    Engine::Task<void> DrainPendingAsync();

    static std::string HardObjectName(const EventRewardContext& context);

private:
    // Shows the rewards in one window; true once the player collected and they were granted
    // (`commit` ran right after the grant). False when the window went away uncollected.
    Engine::Task<bool> ShowRewardWindowAsync(std::vector<Data::Configs::EventReward> rewards,
                                             EventRewardContext context,
                                             const Data::Configs::LeaderboardEventUiConfig& ui,
                                             std::function<void()> commit);
    Engine::Task<void> ClaimAsync();
    Engine::Task<void> DrainAsync();
    void OnPendingChanged();
    void EndBusy();

    Runtime::UI::WindowManager& _windowManager;
    EventMilestoneClaimSystem& _milestones;
    LeaderboardEventRewardGranter& _granter;
    LeaderboardEventSession& _session;
    LeaderboardEventService& _service;
    Runtime::UI::LeaderboardEventUnlockedWindow& _unlockedWindow;
    MilestoneProgressResolver& _resolver;
    Services::SaveLoad::SaveLoadManager& _saveLoadManager;
    bool _busy = false;
    bool _ready = false;
    Engine::Event<> _onIdle;
    Engine::Subscription _pendingSubscription;
    Engine::CancellationTokenSource _scope;
};

}  // namespace Game::Runtime::Gameplay::Leaderboard
