/*
 * Keeps the event window in step with the saved event while it is open, and plays the milestone
 * bar up to the real score. Initialize watches the window; Bind subscribes to the changes that
 * redraw it and Unbind drops them. _visualScore is what the bar shows and may lag behind the
 * service's score. The pump closes that gap one milestone at a time, letting the reward
 * coordinator claim each before it goes on. It starts only after ShowAsync has enabled it, and not
 * while another pump runs.
 */
#include "leaderboard/LeaderboardEventUnlockedPresenter.h"

#include "frame/config/MainConfig.h"
#include "leaderboard/EventRewardItem.h"
#include "leaderboard/EventRewardViewBuilder.h"
#include "leaderboard/LeaderboardConstants.h"
#include "leaderboard/LeaderboardEventRewardCoordinator.h"
#include "leaderboard/LeaderboardEventService.h"
#include "leaderboard/LeaderboardEventSession.h"
#include "leaderboard/LeaderboardEventTimer.h"
#include "leaderboard/LeaderboardSnapshotProvider.h"
#include "leaderboard/MilestoneProgressResolver.h"
#include "leaderboard/PlayerNameSystem.h"
#include "leaderboard/ScoreBoosterSystem.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "shared/localization/LocKeys.h"
#include "shared/texts/LocalizationExtension.h"
#include "train/stats/TrainStatsModifierSystem.h"
#include "ui/windows/WindowManager.h"
#include "leaderboard/ui/ChangeNameWindow.h"
#include "leaderboard/ui/LeaderboardEventTutorialWindow.h"
#include "leaderboard/ui/LeaderboardMilestoneBar.h"
#include "leaderboard/ui/LeaderboardRankView.h"
#include "leaderboard/ui/LeaderboardEventUnlockedView.h"
#include "leaderboard/ui/LeaderboardEventUnlockedWindow.h"
#include "leaderboard/ui/LeaderboardUi.h"

#include <algorithm>

namespace Game::Runtime::Gameplay::Leaderboard {

using Util::Extensions::LocalizationExtension;

LeaderboardEventUnlockedPresenter::LeaderboardEventUnlockedPresenter(
    Runtime::UI::LeaderboardEventUnlockedWindow& window, LeaderboardEventService& service, LeaderboardSnapshotProvider& snapshotProvider,
    LeaderboardEventSession& session, LeaderboardEventTimer& timer, MilestoneProgressResolver& resolver,
    ScoreBoosterSystem& scoreBooster, EventRewardViewBuilder& builder, const Data::Configs::MainConfig& config,
    Runtime::UI::WindowManager& windowManager, MilestoneAnimationPlanner& planner, LeaderboardEventRewardCoordinator& reward,
    PlayerNameSystem& playerNameSystem, Systems::Train::TrainStatsModifierSystem& modifierSystem)
    : _window(window),
      _view(window.View()),
      _service(service),
      _snapshotProvider(snapshotProvider),
      _session(session),
      _timer(timer),
      _resolver(resolver),
      _scoreBooster(scoreBooster),
      _builder(builder),
      _flags(config.FlagAtlasConfig),
      _windowManager(windowManager),
      _planner(planner),
      _reward(reward),
      _playerNameSystem(playerNameSystem),
      _modifierSystem(modifierSystem) {}

void LeaderboardEventUnlockedPresenter::Initialize() {
    _windowSubscriptions += _window.Opened.Subscribe([this](Runtime::UI::IFullscreenWindow&) { Bind(); });
    _windowSubscriptions += _window.Closed.Subscribe([this] { Unbind(); });
    _windowSubscriptions += _service.OnEventStarted.Subscribe([this] { OnEventStarted(); });
    // The window may have opened before the subscription above existed, and then no Opened event
    // would bring the binding.
    if (_window.IsOpen()) Bind();
}

void LeaderboardEventUnlockedPresenter::Dispose() {
    _windowSubscriptions.Clear();
    Unbind();
    // Cancels the waits of the pump and of ShowAsync. Their tokens are local copies, so they can
    // find out about it without reading a member.
    _scope.Cancel();
}

int32_t LeaderboardEventUnlockedPresenter::VisualScore() {
    // A negative value means that no score has been shown for this event yet. The bar then stands
    // at the score of the last claimed milestone, from where the pump will fill it.
    return _visualScore >= 0 ? _visualScore : _resolver.GetScoreAt(_service.MilestonesClaimed());
}

Engine::Task<void> LeaderboardEventUnlockedPresenter::ShowAsync() {
    const auto token = _scope.Token();
    co_await _window.Show();
    // Dispose may have run while the window was opening, so the members are left alone until the
    // token has been asked.
    if (token.IsCancellationRequested()) co_return;
    _pumpEnabled = true;
    // A pump that is already running is waited for, not doubled, so the caller's await covers the
    // animation in both cases.
    if (_pumping)
        co_await Engine::Async::WaitWhile([this] { return _pumping; }, token);
    else
        co_await PumpAsync();
}

void LeaderboardEventUnlockedPresenter::Bind() {
    // Both Initialize and the Opened event lead here; binding twice would run every handler twice.
    if (_bound) return;
    _bound = true;
    _boundSubscriptions += _service.OnScoreChanged.Subscribe([this](int32_t) { OnScoreChanged(); });
    _boundSubscriptions += _service.OnMilestonesClaimedChanged.Subscribe([this](int32_t) { ApplyMilestonesInstant(VisualScore()); });
    _boundSubscriptions += _timer.OnSecondTick.Subscribe([this](int32_t remaining) {
        RefreshTimer(remaining);
        RefreshBooster();
    });
    _boundSubscriptions += _view.OnBoosterClaimClicked.Subscribe([this] {
        if (_scoreBooster.TryClaim()) RefreshBooster();
    });
    _boundSubscriptions += _view.OnHowToPlayButtonClicked.Subscribe([this] { OpenTutorialAsync().Forget(); });
    _boundSubscriptions += _view.OnPlayerNameClicked.Subscribe([this] { OpenChangeNameAsync().Forget(); });
    _boundSubscriptions += _view.OnBigRewardTooltipButtonClicked.Subscribe([this] { TryShowBigRewardTooltip(); });
    _boundSubscriptions += _playerNameSystem.OnNameChanged.Subscribe([this] { RefreshTable(); });
    _boundSubscriptions += _scoreBooster.OnStateChanged.Subscribe([this] { RefreshBooster(); });
    _boundSubscriptions += _modifierSystem.ModifiersChanged.Subscribe([this] { _view.RefreshRewardValues(_builder); });
    // The shown score outlives Unbind, so a reopened window goes on from where its bar stopped.
    // Only the first binding of an event starts from the claimed milestones.
    if (_visualScore < 0) _visualScore = _resolver.GetScoreAt(_service.MilestonesClaimed());
    ApplyStyle();
    BindRewards();
    RefreshAll();
    _view.RefreshRewardValues(_builder);
    TryShowBigRewardTooltip();
}

void LeaderboardEventUnlockedPresenter::Unbind() {
    if (!_bound) return;
    // The pump's loop and its waits test this flag, so closing the window also ends the pump.
    // Clearing _pumpEnabled as well means that a score change starts no pump after reopening until
    // ShowAsync has run again.
    _bound = false;
    _pumpEnabled = false;
    _view.KillMilestoneAnimation();
    _boundSubscriptions.Clear();
}

void LeaderboardEventUnlockedPresenter::ApplyStyle() {
    const auto& config = _session.Current();
    _view.SetBanner(config.Ui.Banner);
    _view.SetTitle(config.Ui.Title, Runtime::UI::LeaderboardUi::EventName(config.EventId));
    _view.SetBoosterIcon(config.Ui.BoosterIcon);
    _view.SetBoosterCooldownSeconds(LeaderboardConstants::Booster::CooldownSeconds);
    if (auto* bar = _view.MilestoneBar()) bar->SetScoreIcon(config.Ui.ScoreIcon);
    _view.SetTooltipScoreIcon(config.EventId == Data::LeaderboardEventId::FirstToTheStation ? "<sprite=15>" : "<sprite=14>");
}

void LeaderboardEventUnlockedPresenter::BuildRewards(Engine::Ui::RectTransform& slot, int32_t rank) {
    const auto& rewards = _session.Current().GetPlaceReward(rank);
    // Items stand 108 apart and the last one lands at x = 108 for every count: three rewards sit
    // at -108, 0 and 108, two at 0 and 108, a single one at 108. A fourth would push the first out
    // to -216.
    const auto n = static_cast<float>(rewards.size());
    for (size_t k = 0; k < rewards.size(); ++k) {
        auto& item = _builder.BuildShort(rewards[k], slot);
        auto* rect = item.gameObject().GetComponent<Engine::Ui::RectTransform>();
        rect->SetSizeDelta({100.0f, 116.0f});
        // Right-aligned in the slot, the first reward furthest left.
        rect->SetAnchoredPosition({(static_cast<float>(k) - (n - 1.0f) * 0.5f) * 108.0f + (3.0f - n) * 54.0f, 0.0f});
    }
}

void LeaderboardEventUnlockedPresenter::BindRewards() {
    for (int32_t i = 0; i < _view.RowCapacity(); ++i) {
        const int32_t rank = i + 1;
        // Rows that already hold the rewards of their rank are left as they are, so reopening the
        // window need not build them again.
        if (!_view.NeedsRowRewards(i, rank)) continue;
        _view.BeginRowRewards(i, rank);
        if (auto* slot = _view.GetRowRewardsSlot(i)) BuildRewards(*slot, rank);
    }
    // The pinned row is filled by RefreshTable, not here, so RefreshAll has to follow this method,
    // as it does in both callers.
    _view.ClearPinnedRewards();
}

void LeaderboardEventUnlockedPresenter::RefreshAll() {
    // Filled directly, since the timer's next announcement may be up to a second away.
    RefreshTimer(_session.TimeLeftSeconds());
    RefreshTable();
    ApplyMilestonesInstant(VisualScore());
    RefreshBooster();
}

void LeaderboardEventUnlockedPresenter::RefreshTimer(int32_t remaining) {
    _view.SetTimer("<sprite=2> " + LocalizationExtension::FormatTimeVerbose(remaining));
}

void LeaderboardEventUnlockedPresenter::RefreshTable() {
    // The order of the snapshot is the ranking: the entry at index 0 has rank 1. How far the event
    // has run decides which standings are asked for.
    const auto& snapshot = _snapshotProvider.GetSnapshot(_session.Progress01());
    const auto& config = _session.Current();
    const std::string you = " (" + ::LocKeys::You() + ")";
    Engine::Ui::RectTransform* playerRow = nullptr;
    int32_t playerIndex = -1;
    // Searches the whole snapshot, not just the rows on screen, because the player may stand below
    // the last row.
    for (int32_t i = 0; i < static_cast<int32_t>(snapshot.size()); ++i)
        if (snapshot[static_cast<size_t>(i)].IsPlayer) playerIndex = i;
    for (int32_t i = 0; i < _view.RowCapacity(); ++i) {
        if (i >= static_cast<int32_t>(snapshot.size())) {
            _view.HideRow(i);
            continue;
        }
        const auto& entry = snapshot[static_cast<size_t>(i)];
        auto& row = _view.SetRow(i, i + 1, entry.IsPlayer ? entry.Name + you : entry.Name, std::to_string(entry.Score),
                                 _flags.GetFlag(static_cast<int32_t>(entry.Country)), config.Ui.ScoreIcon, entry.IsPlayer);
        if (entry.IsPlayer) playerRow = &row;
    }
    // Without a player entry there is nothing to pin, and the index below would be -1.
    if (playerIndex < 0) {
        _view.ClearPinned();
        return;
    }
    const auto& player = snapshot[static_cast<size_t>(playerIndex)];
    const int32_t rank = playerIndex + 1;
    _view.SetPinnedPlayerData(player.Name + you, _flags.GetFlag(static_cast<int32_t>(player.Country)), config.Ui.ScoreIcon,
                              std::to_string(player.Score), rank);
    if (auto* pinned = _view.PinnedRow(); pinned && pinned->NeedsRewards(rank)) {
        pinned->BeginRewards(rank);
        BuildRewards(pinned->RewardsSlot(), rank);
    }
    // playerRow is set only when the player has a row in the table. With 50 rows and the player at
    // index 60, rank 61, it stays null, so the pinned row must show by itself and has no row to
    // follow.
    if (playerRow)
        _view.TrackPinnedTarget(*playerRow);
    else
        _view.ForcePinnedVisible();
}

void LeaderboardEventUnlockedPresenter::ApplyMilestonesInstant(int32_t score) {
    const auto state = _resolver.Resolve(score);
    // The bar's fill follows the given score, while the count of finished milestones comes from
    // the service. During the pump the bar can therefore be full before the milestone counts as
    // claimed.
    _view.SetMilestones(state.ScoreInCurrent, state.RequiredCurrent, _service.MilestonesClaimed(), state.TotalCount);
    ShowRewardFor(state.CurrentIndex);
}

void LeaderboardEventUnlockedPresenter::ShowRewardFor(int32_t index) {
    const auto& milestones = _session.Current().Milestones;
    const auto count = static_cast<int32_t>(milestones.size());
    std::optional<Data::Configs::EventReward> reward;
    // The reward stays unset for an index out of range, for an empty reward and once everything is
    // claimed. With 5 milestones the indexes run from 0 to 4, and after the fifth claim index 4
    // shows nothing either.
    if (index >= 0 && index < count && _service.MilestonesClaimed() < count && !milestones[static_cast<size_t>(index)].Reward.IsEmpty())
        reward = milestones[static_cast<size_t>(index)].Reward;
    _view.SetNextMilestoneReward(reward, _builder);
}

void LeaderboardEventUnlockedPresenter::RefreshBooster() {
    switch (_scoreBooster.State()) {
        case ScoreBoosterState::Cooldown:
            _view.SetBoosterCooldown(_scoreBooster.CooldownRemaining());
            break;
        case ScoreBoosterState::Ready:
            _view.SetBoosterReady();
            break;
        case ScoreBoosterState::Active:
            _view.SetBoosterActive(_scoreBooster.ActiveRemaining(), LeaderboardConstants::Booster::DurationSeconds);
            break;
    }
}

void LeaderboardEventUnlockedPresenter::TryShowBigRewardTooltip() {
    const auto& config = _session.Current();
    const auto count = static_cast<int32_t>(config.Milestones.size());
    // The count test matters for an event without milestones: 0 claimed of 0 would otherwise pass
    // as complete and hide the big reward.
    if (count > 0 && _service.MilestonesClaimed() >= count) return;
    if (!config.BigReward.IsEmpty()) _view.ShowBigRewardTooltip(config.BigReward, _builder);
}

void LeaderboardEventUnlockedPresenter::OnScoreChanged() {
    RefreshTable();
    // A drop in score is not animated. If the bar shows 120 and the score becomes 80, the running
    // animation is stopped and the bar jumps to 80; the pump only ever moves it upwards.
    if (_visualScore >= 0 && _service.Score() < _visualScore) {
        _view.KillMilestoneAnimation();
        _visualScore = _service.Score();
        ApplyMilestonesInstant(_visualScore);
        return;
    }
    RequestPump();
}

void LeaderboardEventUnlockedPresenter::OnEventStarted() {
    // Done even while the window is closed, so that the next Bind starts from the new event and
    // builds its place rewards afresh instead of showing those of the previous one.
    _visualScore = -1;
    _view.InvalidateRowRewards();
    _view.ClearPinnedRewards();
    if (!_bound) return;
    _view.KillMilestoneAnimation();
    // Must follow the reset in the service, which has already set the claimed milestones to zero
    // when this event arrives.
    _visualScore = _resolver.GetScoreAt(_service.MilestonesClaimed());
    ApplyStyle();
    BindRewards();
    RefreshAll();
}

void LeaderboardEventUnlockedPresenter::RequestPump() {
    // A running pump needs no second one, because it reads the score again on each round.
    if (_bound && _pumpEnabled && !_pumping) PumpAsync().Forget();
}

Engine::Task<void> LeaderboardEventUnlockedPresenter::PumpAsync() {
    const auto token = _scope.Token();
    _pumping = true;
    // Clears _pumping on every way out, including an exception; otherwise no later pump could
    // start. After a cancellation it leaves the presenter alone, since that may be gone by the
    // time the coroutine unwinds.
    struct Clear {
        LeaderboardEventUnlockedPresenter* self;
        Engine::CancellationToken token;
        ~Clear() {
            if (!token.IsCancellationRequested()) self->_pumping = false;
        }
    } clear{this, token};
    // Set once a claim has been tried. When the bar is already level with the score, the first
    // round only sets it, and the second may end the pump if it pays nothing.
    bool claimTried = false;
    while (_bound) {
        // Testing _bound inside the wait releases the pump when the window closes in the middle of
        // an animation.
        if (_view.IsMilestoneAnimating())
            co_await Engine::Async::WaitUntil([this] { return !_view.IsMilestoneAnimating() || !_bound; }, token);
        if (!_bound) co_return;
        if (VisualScore() < _service.Score()) {
            const PumpStep step = co_await PlayMilestonesToAsync(_service.Score());
            // The animation was cut short or the window closed. Trying again here could loop
            // without progress, so the rest is left to a later pump.
            if (step == PumpStep::Failed) co_return;
            if (step == PumpStep::Boundary) {
                // The coordinator may be busy with a claim begun elsewhere, so this one waits its
                // turn.
                co_await Engine::Async::WaitUntil([this] { return !_reward.IsBusy() || !_bound; }, token);
                if (!_bound) co_return;
                co_await _reward.ClaimMilestonesAsync();
                claimTried = true;
            }
            continue;
        }
        co_await Engine::Async::WaitUntil([this] { return !_reward.IsBusy() || !_bound; }, token);
        if (!_bound) co_return;
        const int32_t claimedBefore = _service.MilestonesClaimed();
        co_await _reward.ClaimMilestonesAsync();
        // The pump is done only when a repeated claim changed nothing and the bar has caught up. A
        // milestone paid or points earned during the claim send it round again.
        if (claimTried && _service.MilestonesClaimed() == claimedBefore && VisualScore() >= _service.Score()) co_return;
        claimTried = true;
    }
}

Engine::Task<LeaderboardEventUnlockedPresenter::PumpStep> LeaderboardEventUnlockedPresenter::PlayMilestonesToAsync(int32_t target) {
    const auto token = _scope.Token();
    const int32_t from = VisualScore();
    int32_t reached = 0;
    // The maximum keeps the bar from being planned backwards if the score fell in the meantime.
    // The planner hands back in reached where the bar will stand after the steps, which is stored
    // only once they have played.
    const auto steps = _planner.Build(from, std::max(target, from), _service.MilestonesClaimed(), _session.Current(), reached);
    if (steps.empty()) {
        _visualScore = reached;
        ApplyMilestonesInstant(_visualScore);
        co_return PumpStep::Reached;
    }
    // A last step that completes a milestone makes the pump claim before it fills any further.
    const bool boundary = steps.back().Completes;
    ShowRewardFor(steps.front().Index);
    auto sequence = _view.PlayMilestoneSteps(steps, [this](int32_t index) { ShowRewardFor(index); });
    bool completed = false;
    if (sequence) {
        // Turns the sequence's finish callback into something to await. Cancellation settles it
        // too, so Dispose does not leave this coroutine hanging on an animation that never
        // reports.
        Engine::CompletionSource<bool> done;
        sequence->AddFinishListener([done](bool finished) mutable { done.TrySetResult(finished); });
        Engine::Subscription cancel = token.Register([done]() mutable { done.TrySetCanceled(); });
        completed = co_await done.Task();
    }
    // A missing sequence ends here as well. _visualScore is not advanced, so the next pump plays
    // the same stretch again.
    if (!completed || !_bound || !_window.IsOpen()) co_return PumpStep::Failed;
    _visualScore = reached;
    // At a milestone the bar is left full. A change of the claimed milestones redraws it through
    // the handler set in Bind.
    if (boundary) co_return PumpStep::Boundary;
    ApplyMilestonesInstant(_visualScore);
    co_return PumpStep::Reached;
}

Engine::Task<void> LeaderboardEventUnlockedPresenter::OpenTutorialAsync() {
    const auto token = _scope.Token();
    auto* window = co_await _windowManager.OpenWindowAsync<Runtime::UI::LeaderboardEventTutorialWindow>(false, token);
    // The configuration is read after the window has opened, so the tutorial explains the event
    // that is current by then.
    window->PostInit(_session.Current());
}

Engine::Task<void> LeaderboardEventUnlockedPresenter::OpenChangeNameAsync() {
    const auto token = _scope.Token();
    auto* window = co_await _windowManager.OpenWindowAsync<Runtime::UI::ChangeNameWindow>(false, token);
    window->PostInit();
}

}  // namespace Game::Runtime::Gameplay::Leaderboard
