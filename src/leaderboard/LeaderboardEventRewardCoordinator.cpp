/*
 * Runs two reward flows through one window routine: ClaimAsync for the running event and
 * DrainAsync for an ended one. Their public wrappers hold _busy for the whole flow and release it
 * through EndBusy, which also signals idle. ShowRewardWindowAsync grants inside the collect
 * callback and then runs the caller's commit, which first checks that the same event is still
 * concerned. An uncollected window stops the flow, leaving its step and the later ones for another
 * run. Changes to the pending result start a drain only after ShowIfPendingAsync has set _ready.
 */
#include "leaderboard/LeaderboardEventRewardCoordinator.h"

#include "frame/config/LeaderboardEventConfig.h"
#include "frame/save/SaveLoadManager.h"
#include "leaderboard/EventMilestoneClaimSystem.h"
#include "leaderboard/EventRewardAggregator.h"
#include "leaderboard/EventRewardSorter.h"
#include "leaderboard/LeaderboardEventRewardGranter.h"
#include "leaderboard/LeaderboardEventService.h"
#include "leaderboard/LeaderboardEventSession.h"
#include "leaderboard/MilestoneProgressResolver.h"
#include "platform/core/Log.h"
#include "shared/analytics/GameAnalyticsService.h"
#include "ui/windows/WindowManager.h"
#include "leaderboard/ui/LeaderboardEventRewardWindow.h"
#include "leaderboard/ui/LeaderboardEventUnlockedWindow.h"

#include <algorithm>
#include <memory>

namespace Game::Runtime::Gameplay::Leaderboard {

using Data::Configs::EventReward;
using Services::Analytics::GameAnalyticsService;

namespace {
// Lists gem amounts for the log and skips other kinds: gems 10, a skin and gems 25 give "10,25".
std::string Gems(const std::vector<EventReward>& rewards) {
    std::string out;
    for (const auto& reward : rewards)
        if (const auto* gems = reward.As<Data::Configs::GemsReward>())
            out += (out.empty() ? "" : ",") + std::to_string(gems->Amount);
    return out;
}
void LogPlaceReward(int32_t place, const std::vector<EventReward>& rewards) {
    Engine::Log::Info("[PlaceReward] place={} count={} gems=[{}]", place, rewards.size(), Gems(rewards));
}

void LogSorted(const std::vector<EventReward>& rewards) {
    for (const auto& reward : rewards)
        if (const auto* gems = reward.As<Data::Configs::GemsReward>()) Engine::Log::Info("[sorted] gems={}", gems->Amount);
}
}  // namespace

LeaderboardEventRewardCoordinator::LeaderboardEventRewardCoordinator(
    Runtime::UI::WindowManager& windowManager, EventMilestoneClaimSystem& milestones, LeaderboardEventRewardGranter& granter,
    LeaderboardEventSession& session, LeaderboardEventService& service, Runtime::UI::LeaderboardEventUnlockedWindow& unlockedWindow,
    MilestoneProgressResolver& resolver, Services::SaveLoad::SaveLoadManager& saveLoadManager)
    : _windowManager(windowManager),
      _milestones(milestones),
      _granter(granter),
      _session(session),
      _service(service),
      _unlockedWindow(unlockedWindow),
      _resolver(resolver),
      _saveLoadManager(saveLoadManager) {}

void LeaderboardEventRewardCoordinator::Initialize() {
    _pendingSubscription = _service.OnPendingRewardChanged.Subscribe([this] { OnPendingChanged(); });
}

void LeaderboardEventRewardCoordinator::Dispose() {
    _pendingSubscription.Reset();
    // Windows still awaited end with the scene; nothing resumes on this object.
    _scope.Cancel();
}

// Label passed along with granted gems. A milestone context with index 3 gives "milestones_3";
// every other kind shares one label.
std::string LeaderboardEventRewardCoordinator::HardObjectName(const EventRewardContext& context) {
    if (context.Kind == EventRewardKind::Milestone) return "milestones_" + std::to_string(context.MilestoneIndex);
    return "leaderboard_complete";
}

void LeaderboardEventRewardCoordinator::OnPendingChanged() {
    // Before the scene's first check is through, a new result is left to ShowIfPendingAsync, which
    // waits for open windows to close.
    if (!_ready) return;
    DrainPendingAsync().Forget();
}

void LeaderboardEventRewardCoordinator::EndBusy() {
    // Cleared before the signal, so a listener that asks IsBusy or starts another flow from the
    // callback finds the coordinator free.
    _busy = false;
    _onIdle();
}

Engine::Task<void> LeaderboardEventRewardCoordinator::ClaimMilestonesAsync() {
    if (_busy) co_return;
    if (_service.PendingReward()) {
        // An ended event's result goes first. The call is made before _busy is set here, because
        // DrainPendingAsync returns at once when the flag is up and sets it itself.
        co_await DrainPendingAsync();
        co_return;
    }
    const auto token = _scope.Token();
    _busy = true;
    try {
        co_await ClaimAsync();
    } catch (const Engine::OperationCanceled&) {
        if (token.IsCancellationRequested()) co_return;  // the scene ended: this object may be gone
        EndBusy();
        throw;
    } catch (...) {
        EndBusy();
        throw;
    }
    EndBusy();
}

Engine::Task<void> LeaderboardEventRewardCoordinator::ClaimAsync() {
    // Read before any window opens: it is the first index to report and the one the window's
    // context carries.
    const int32_t claimedBefore = _service.MilestonesClaimed();
    MilestoneClaimResult result;
    if (!_milestones.TryClaimAll(result)) co_return;
    const std::string eventId = _service.EventId();
    const auto& config = _session.Current();
    const auto id = config.EventId;
    // A window can stay open while another event starts. Comparing with the id copied at the start
    // keeps this claim from moving the new event's count.
    auto stillSameEvent = [this, eventId] { return _service.EventId() == eventId; };
    auto commitMilestones = [this, stillSameEvent, result, claimedBefore, id] {
        if (!stillSameEvent()) return;
        // The count only moves up. With 2 claimed before and ClaimedTo 5, it commits 5 and then
        // reports indexes 2, 3 and 4.
        if (result.ClaimedTo > _service.MilestonesClaimed()) _milestones.Commit(result.ClaimedTo);
        for (int32_t i = claimedBefore; i < result.ClaimedTo; ++i)
            GameAnalyticsService::Instance().LeaderboardEventMilestone(id, i);
    };
    if (result.HasMilestoneRewards()) {
        const bool collected = co_await ShowRewardWindowAsync(result.MilestoneRewards,
                                                              EventRewardContext::Milestone(claimedBefore), config.Ui,
                                                              commitMilestones);
        // Nothing was committed, so the big reward is not offered ahead of milestones that are
        // still owed.
        if (!collected) co_return;
    } else {
        // Milestones without a reward to show still have to be counted as claimed, so the commit
        // runs without a window.
        commitMilestones();
    }
    if (result.HasBigReward()) {
        // The big reward counts as one step past the milestones: with ClaimedTo at 5, collecting
        // it commits 6.
        const int32_t bigClaimed = result.ClaimedTo + 1;
        // Named before the await: a capturing lambda written inside an awaited call is destroyed
        // twice by the compiler we build with (the collect freed it twice).
        auto commitBig = [this, stillSameEvent, bigClaimed] {
            if (stillSameEvent()) _milestones.Commit(bigClaimed);
        };
        co_await ShowRewardWindowAsync(result.BigReward, EventRewardContext::BigReward(), config.Ui, commitBig);
    }
}

Engine::Task<void> LeaderboardEventRewardCoordinator::ShowIfPendingAsync() {
    const auto token = _scope.Token();
    try {
        if (_service.PendingReward()) {
            co_await _windowManager.WaitForAllWindowsToClose(token);
            co_await DrainPendingAsync();
        }
    } catch (const Engine::OperationCanceled&) {
        if (token.IsCancellationRequested()) co_return;
        // This cancel came from elsewhere and the scene goes on, so later results must still be
        // able to start a drain.
        _ready = true;
        throw;
    }
    _ready = true;
}

Engine::Task<void> LeaderboardEventRewardCoordinator::DrainPendingAsync() {
    if (_busy || !_service.PendingReward()) co_return;
    const auto token = _scope.Token();
    _busy = true;
    try {
        co_await DrainAsync();
    } catch (const Engine::OperationCanceled&) {
        // Our own scope was cancelled, so the object may be gone: neither _busy nor the idle
        // signal may be touched.
        if (token.IsCancellationRequested()) co_return;
        EndBusy();
        throw;
    } catch (...) {
        EndBusy();
        throw;
    }
    EndBusy();
}

// Pays an ended event in up to three windows: owed milestones, big reward, place. Each commit
// records its step in the pending result, so a drain that was cut short picks up at the first
// unpaid step.
Engine::Task<void> LeaderboardEventRewardCoordinator::DrainAsync() {
    if (!_service.PendingReward()) co_return;
    if (_unlockedWindow.IsOpen()) co_await _unlockedWindow.CloseAsync();
    // Fetched again after closing the window, since the result may have changed or gone during
    // that await. The id is then copied into a string that later awaits cannot affect.
    const auto* pending = _service.PendingReward();
    if (!pending) co_return;
    const std::string endedId = pending->EventId.value_or(std::string{});
    const auto& config = _session.GetConfig(endedId);
    const auto total = static_cast<int32_t>(config.Milestones.size());
    // Progress comes from the score stored with the result, not from the running event's score.
    const int32_t completed = MilestoneProgressResolver::Resolve(pending->Score, config).CompletedCount;
    const auto stillPending = [this, endedId] {
        const auto* p = _service.PendingReward();
        return p && p->EventId.value_or(std::string{}) == endedId;
    };

    // The milestones the ended event still owed.
    const int32_t claimed = pending->MilestonesClaimed;
    if (claimed < completed && claimed < total) {
        std::vector<EventReward> rewards;
        // Both ends are clamped to the milestone list. With 2 claimed, 5 completed and 6 in total,
        // indexes 2, 3 and 4 are paid; empty rewards are left out.
        for (int32_t i = std::max(0, claimed); i < std::min(completed, total); ++i) {
            const auto& reward = config.Milestones[static_cast<size_t>(i)].Reward;
            if (!reward.IsEmpty()) rewards.push_back(reward);
        }
        auto advance = [this, stillPending, claimed, completed, id = config.EventId] {
            if (!stillPending()) return;
            for (int32_t i = claimed; i < completed; ++i) GameAnalyticsService::Instance().LeaderboardEventMilestone(id, i);
            _service.AdvancePendingMilestones(completed);
            _saveLoadManager.ForceSave();
        };
        if (rewards.empty()) {
            _service.AdvancePendingMilestones(completed);
        } else {
            const bool collected =
                co_await ShowRewardWindowAsync(std::move(rewards), EventRewardContext::Milestone(claimed), config.Ui, advance);
            if (!collected) co_return;
        }
    }

    // The big reward, once every milestone was reached.
    pending = _service.PendingReward();
    // The window may have been open for long, so the old pointer is dropped and the result must
    // still belong to the same event.
    if (!pending || !stillPending()) co_return;
    // A claimed count of total + 1 means the big reward is paid. With 5 milestones, a count of 5
    // still shows it, while 6 skips to the place.
    if (completed >= total && !config.BigReward.IsEmpty() && pending->MilestonesClaimed <= total) {
        auto advance = [this, stillPending, total] {
            if (!stillPending()) return;
            _service.AdvancePendingMilestones(total + 1);
            _saveLoadManager.ForceSave();
        };
        std::vector<EventReward> big{config.BigReward};
        const bool collected = co_await ShowRewardWindowAsync(std::move(big), EventRewardContext::BigReward(), config.Ui, advance);
        if (!collected) co_return;
    }

    // The final place.
    pending = _service.PendingReward();
    if (!pending || !stillPending()) co_return;
    const int32_t place = pending->Place;
    const auto& placeRewards = config.GetPlaceReward(place);
    LogPlaceReward(place, placeRewards);
    auto clear = [this, stillPending] {
        if (!stillPending()) return;
        _service.ClearPendingReward();
        _saveLoadManager.ForceSave();
    };
    if (placeRewards.empty()) {
        // A place without rewards opens no window, so the result is cleared here; otherwise it
        // would stay pending.
        clear();
        co_return;
    }
    co_await ShowRewardWindowAsync(placeRewards, EventRewardContext::EventEnd(place), config.Ui, clear);
}

Engine::Task<bool> LeaderboardEventRewardCoordinator::ShowRewardWindowAsync(
    std::vector<EventReward> rewards, EventRewardContext context, const Data::Configs::LeaderboardEventUiConfig& ui,
    std::function<void()> commit) {
    // Rewards are merged and sorted before the window gets them, so the player sees the combined
    // list.
    const auto ordered = EventRewardSorter::Sort(EventRewardAggregator::Aggregate(rewards));
    LogSorted(ordered);

    const auto token = _scope.Token();
    auto* window = co_await _windowManager.OpenWindowAsync<Runtime::UI::LeaderboardEventRewardWindow>(false, token);
    // The callbacks capture copies of this source and complete the same task. The first outcome
    // wins, so a close that follows a collect cannot turn true into false.
    Engine::CompletionSource<bool> done;
    const std::string objectName = HardObjectName(context);
    Engine::Subscription collect = window->OnCollectEvent.Subscribe(
        [this, done, objectName, commit](const std::vector<EventRewardPlacement>& placements) mutable {
            for (const auto& placement : placements)
                if (const auto* gems = placement.Reward.As<Data::Configs::GemsReward>())
                    Engine::Log::Info("[Grant] gems={}", gems->Amount);
            // Order matters: the grant comes first, so a save forced by commit already includes
            // it, and the result is set last, so the waiting flow moves on only when both are
            // done.
            _granter.Grant(placements, objectName);
            if (commit) commit();
            done.TrySetResult(true);
        });
    // Gone without a collect (the scene ended, or it was closed another way): nothing is paid,
    // and the same rewards come again next time.
    Engine::Subscription closed = window->OnCloseEvent.Subscribe([done](Runtime::UI::BaseUIWindow&) mutable { done.TrySetResult(false); });
    // Ends the wait with a cancel instead of false, which the wrappers tell apart from a plain
    // close.
    Engine::Subscription cancelled = token.Register([done]() mutable { done.TrySetCanceled(); });
    // Filled only after all three subscriptions exist, so nothing the window raises from here on
    // is missed. They live in this coroutine's frame until the await below ends.
    window->PostInit(ordered, context, ui);
    co_return co_await done.Task();
}

}  // namespace Game::Runtime::Gameplay::Leaderboard
