/*
 * Takes a build from waiting for resources through a countdown to completion and raises an event
 * at each change. Run chooses the way in by the saved start time: below 1 it watches the wallet,
 * otherwise it resumes the countdown. A payment in TrySpendResources leads to StartTimer and from
 * there to CompleteByTimer, while skips, forced completion and the instant upgrade also end in
 * Complete. Run raises events before it returns, so listeners have to subscribe first.
 */
#include "stations/progression/ProgressionTask.h"

#include "frame/remote/RemoteConfigService.h"

#include "frame/providers/TrainStatsDataProvider.h"
#include "shared/analytics/GameAnalyticsService.h"
#include "shared/time/TimeExtensions.h"
#include "shared/timing/SyncedTimer.h"
#include "stations/progression/IProgressionTaskShortcuts.h"
#include "world/audio/AudioManager.h"

#include <algorithm>
#include <cmath>

namespace Game::Runtime::Gameplay::Stations {

using Data::ResourceType;
using Data::Configs::ResourceCost;
using Util::Extensions::TimeExtensions;

namespace {
void PlayClick() {
    if (auto* audio = Audio::AudioManager::Instance) audio->PlayButtonClickSound();
}
}  // namespace

ProgressionTask::ProgressionTask(Data::Providers::TrainStatsDataProvider* wallet, IProgressionTaskShortcuts* shortcuts,
                                 Data::Configs::ProgressionConfig config, DataAccess data, std::string id,
                                 bool canInstantUpgrade)
    : _wallet(wallet),
      _shortcuts(shortcuts),
      _config(std::move(config)),
      _data(std::move(data)),
      _id(std::move(id)),
      _canInstantUpgrade(canInstantUpgrade) {}

ProgressionTask::~ProgressionTask() { Dispose(); }

std::unique_ptr<ProgressionTask> ProgressionTask::TrackResourcesList(std::vector<ResourcesAmounts> resources, std::string id) {
    // The lambda shares ownership of this record, so _data() has something valid to return for as
    // long as the task lives.
    auto none = std::make_shared<Data::ProgressionData>();
    auto task = std::make_unique<ProgressionTask>(
        nullptr, nullptr, Data::Configs::ProgressionConfig{}, [none]() -> Data::ProgressionData& { return *none; },
        std::move(id), false);
    // Set directly, without Run. With no wallet and an empty cost, CanRun stays false and
    // UpdateResources leaves these lines as they are.
    task->_resourcesAmounts = std::move(resources);
    task->_state = TaskState::Resources;
    return task;
}

void ProgressionTask::Run() {
    if (_data().StartTime < 1) {
        _state = TaskState::Resources;
        OnStart();
        ReportCanRun();
        if (_wallet)
            _resourcesSubscription =
                _wallet->ChangeResourcesAmountEvent.Subscribe([this](const std::vector<ResourceCost>&) { UpdateResources(); });
        // The subscription reports only later changes, so the present amounts are published once
        // by hand.
        UpdateResources();
        return;
    }
    // A countdown paid earlier resumes from the saved start; one that ran out while the game was
    // closed still runs its last second here, so its completion happens in play, exactly once.
    const int64_t elapsed = TimeExtensions::Now() - _data().StartTime;
    const int64_t total = _config.TimeSeconds;
    // With a total of 60, a start 45 seconds ago leaves 15. A start 500 seconds ago is counted as
    // 59 and leaves 1, which is not below StartTimer's one-second limit, so a real timer still
    // runs.
    const int64_t counted = elapsed < total ? elapsed : total - 1;
    StartTimer(static_cast<float>(total - counted));
}

void ProgressionTask::StartTimer(float seconds) {
    _state = TaskState::Progress;
    // The state has already left Resources, so CanRun is now false and a listener that last heard
    // true is told so.
    ReportCanRun();
    _timer = std::make_unique<Utils::Timing::SyncedTimer>(Utils::Timing::TimerType::UpdateTickUnscaled);
    _timerSubscriptions.Clear();
    _timerSubscriptions += _timer->TimerValueChanged.Subscribe([this](float left, auto) { OnTimerValue(left); });
    _timerSubscriptions += _timer->TimerFinished.Subscribe([this] { CompleteByTimer(); });
    // Reached when a build with a zero TimeSeconds is paid: Run passes at least 1. Listeners still
    // get OnTimeStart before OnComplete, and both are raised before the caller gets control back.
    if (seconds < 1.0f) {
        OnTimeStart(static_cast<int32_t>(std::nearbyint(seconds)), static_cast<float>(_config.TimeSeconds));
        CompleteByTimer();
        return;
    }
    _timer->Start(seconds);
    OnTimeStart(static_cast<int32_t>(std::nearbyint(seconds)), static_cast<float>(_config.TimeSeconds));
}

void ProgressionTask::OnTimerValue(float secondsLeft) {
    // The floor of 1 keeps the division valid for a zero-length build. With 45 of 60 seconds left,
    // progress is 1 - 45/60 = 0.25.
    const float total = static_cast<float>(std::max(1, _config.TimeSeconds));
    OnTimeTick(static_cast<int32_t>(std::nearbyint(std::max(0.0f, secondsLeft))), 1.0f - secondsLeft / total);
}

// The timer may be the one raising this, so it stays (stopped) until the task goes.
void ProgressionTask::CompleteByTimer() {
    // The handlers go before Stop, so nothing raised by stopping can lead back here. Completion
    // comes last, when the timer is already quiet.
    _timerSubscriptions.Clear();
    if (_timer) _timer->Stop();
    Complete();
}

void ProgressionTask::Complete() {
    // Several routes can reach this point, such as a timer end and a late reward, and only the
    // first may raise OnComplete. The state changes before the event, so a listener already reads
    // Completed.
    if (_state == TaskState::Completed) return;
    _state = TaskState::Completed;
    OnComplete();
}

// Tries the real payment first and turns to the ad only if that fails. False means that neither
// was possible and the failure sound was requested.
bool ProgressionTask::TrySpendResources() {
    if (_wallet && !_config.Cost.empty() && _wallet->TrySpendResources(_config.Cost)) {
        _resourcesSubscription = {};
        // Stamped before StartTimer, because a zero-length build completes inside that call and
        // its listeners may read the record. From here on, a restart resumes the countdown instead
        // of asking for payment again.
        _data().StartTime = TimeExtensions::Now();
        StartTimer(static_cast<float>(_config.TimeSeconds));
        PlayClick();
        return true;
    }
    // The instant upgrade starts its rewarded ad instead: the press was taken, and the ad's reward
    // completes the task later.
    if (_lastInstantUpgrade && _shortcuts) {
        Services::Analytics::GameAnalyticsService::Instance().SetAdvertisementParams(_isStation, _lastNumber, _lastLevel);
        _shortcuts->ShowInstantUpgrade(*this);
        PlayClick();
        return true;
    }
    if (auto* audio = Audio::AudioManager::Instance) audio->PlayFailUpgradeSound();
    return false;
}

bool ProgressionTask::SkipRewardedAds() const { return _shortcuts && _shortcuts->SkipRewardedAds(); }

bool ProgressionTask::CanInstantUpgrade() {
    // The answer is remembered because TrySpendResources relies on it without asking again.
    // Whoever shows the button has to call this first, and again when the conditions may have
    // changed.
    _lastInstantUpgrade = _canInstantUpgrade && Services::RemoteConfig::RemoteConfigService::UseInstantUpgradeReward && _shortcuts && !_shortcuts->SkipRewardedAds() &&
                          _shortcuts->CanShowInstantUpgradeReward();
    return _lastInstantUpgrade;
}

// Completes with no cost spent and no start time stamped. The wallet subscription goes first, so
// later changes no longer refresh the offer.
void ProgressionTask::InstantUpgradeApply() {
    _resourcesSubscription = {};
    Complete();
}

void ProgressionTask::SkipTimer() {
    // A paid skip that arrives after the countdown has ended finds no active timer and does
    // nothing.
    if (_timer && _timer->isActive()) CompleteByTimer();
}

void ProgressionTask::TrySkipTimer() {
    Services::Analytics::GameAnalyticsService::Instance().SetAdvertisementParams(_isStation, _lastNumber, _lastLevel);
    // This only asks for the window. The countdown keeps running until SkipTimer is called.
    if (_shortcuts) _shortcuts->OpenSkipTimer(*this);
    PlayClick();
    Services::Analytics::GameAnalyticsService::Instance().OnSkipTimerClick(_id);
}

void ProgressionTask::GetResources(const glm::vec3&) {
    Services::Analytics::GameAnalyticsService::Instance().SetAdvertisementParams(_isStation, _lastNumber, _lastLevel);
    // Computed before the window is requested, so FullGetResources is already current when it
    // opens.
    CalculateFullGetResources();
    if (_shortcuts) _shortcuts->OpenGetResources(*this);
    PlayClick();
    Services::Analytics::GameAnalyticsService::Instance().OnGetResourcesClick(_id);
}

void ProgressionTask::CalculateFullGetResources() {
    _lastFullGetResources.clear();
    if (!_wallet) return;
    for (const auto& line : _config.Cost) {
        // A cost of 100 with 30 owned gives a line of 70, and covered lines are left out.
        const int32_t missing = line.Amount - _wallet->Resources.Get(line.Type);
        if (missing > 0) _lastFullGetResources.push_back({line.Type, missing});
    }
}

void ProgressionTask::ApplyGetResources(bool full, const glm::vec3& startPoint) {
    // The offer is copied and closed before the wallet is touched, so a wallet change raised by
    // the additions starts from a cleared offer. For a cost of 100 with 30 owned, the full variant
    // adds the stored 70 and the tracked one adds 100.
    const ResourceCost tracked = _lastGetResources.Required;
    _lastGetResources = {};
    _hasGetResources = false;
    OnGetResourcesChanged(false, ResourceCost{});
    if (!_wallet) return;
    if (full)
        for (const auto& line : _lastFullGetResources) _wallet->AddResourcesWithFly(line, startPoint);
    else if (tracked.Amount > 0)
        _wallet->AddResourcesWithFly(tracked, startPoint);
}

void ProgressionTask::UpdateResources() {
    // Without a cost or a wallet the lines from SetTrackedResources are kept, and the events below
    // still report them.
    if (!_config.Cost.empty() && _wallet) {
        _resourcesAmounts.clear();
        for (const auto& line : _config.Cost)
            _resourcesAmounts.push_back({std::min(_wallet->Resources.Get(line.Type), line.Amount), line});
    }
    OnResourcesChanged(_resourcesAmounts);
    ReportCanRun();
    CheckIfCanShowGetResources();
}

bool ProgressionTask::TryForceComplete() {
    if (_state == TaskState::Progress) {
        if (_timer && _timer->isActive()) CompleteByTimer();
        return true;
    }
    // The cost is still charged and only the waiting is skipped. If the wallet refuses, the task
    // stays as it was and the caller gets false.
    if (_state == TaskState::Resources && _wallet && !_config.Cost.empty() && _wallet->TrySpendResources(_config.Cost)) {
        _resourcesSubscription = {};
        _data().StartTime = TimeExtensions::Now();
        Complete();
        return true;
    }
    return false;
}

void ProgressionTask::TimeEnded() { Complete(); }

void ProgressionTask::SetAnalyticsParameters(bool isStation, int32_t number, int32_t level) {
    _isStation = isStation;
    _lastNumber = number;
    _lastLevel = level;
}

void ProgressionTask::Dispose() {
    // Unsubscribed first: stopping the countdown must not complete the build.
    _timerSubscriptions.Clear();
    if (_timer) _timer->Stop();
    _resourcesSubscription = {};
}

int32_t ProgressionTask::Seconds() const {
    return HasCountdown() ? static_cast<int32_t>(std::nearbyint(std::max(0.0f, _timer->remainingSeconds()))) : 0;
}

float ProgressionTask::Progress() const {
    // With no active countdown the state decides: 1 once completed, 0 while still waiting.
    if (!HasCountdown()) return _state == TaskState::Completed ? 1.0f : 0.0f;
    return 1.0f - _timer->remainingSeconds() / static_cast<float>(std::max(1, _config.TimeSeconds));
}

bool ProgressionTask::CanRun() const {
    // An empty cost counts as not runnable, not as free.
    return !_config.Cost.empty() && _state == TaskState::Resources && _wallet && _wallet->CanAffordResources(_config.Cost);
}

bool ProgressionTask::HasCountdown() const { return _timer && _timer->isActive(); }

bool ProgressionTask::CanSkip() const { return HasCountdown() && _timer->remainingSeconds() > MinSkipSeconds; }

void ProgressionTask::ReportCanRun() {
    const bool canRun = CanRun();
    // Only changes are raised. The remembered value begins as false, so a build that can't be
    // afforded at first raises nothing.
    if (canRun == _lastCanRun) return;
    _lastCanRun = canRun;
    OnCanRunChanged(canRun);
}

// The offer follows one resource until it is covered, even when another becomes shorter; coins
// are offered only when no other resource is short.
void ProgressionTask::CheckIfCanShowGetResources() {
    ResourcesAmounts coins{0, {ResourceType::Coin, 0}};
    const ResourcesAmounts* candidate = nullptr;
    int32_t largest = 0;
    for (const auto& line : _resourcesAmounts) {
        if (line.Required.Type == ResourceType::Coin) {
            coins = line;
            continue;
        }
        const int32_t shortfall = line.Required.Amount - line.Available;
        // Strictly greater, so on a tie the earlier line wins: shortfalls of 5, 20 and 20 pick the
        // second.
        if (shortfall > largest) {
            largest = shortfall;
            candidate = &line;
        }
        // Refreshes the amounts of the followed resource, because the covered test below has to
        // judge the wallet as it is now.
        if (line.Required.Type == _lastGetResources.Required.Type) _lastGetResources = line;
    }
    const bool trackedIsCoin = _lastGetResources.Required.Type == ResourceType::Coin;
    const bool trackedCovered = _lastGetResources.Available >= _lastGetResources.Required.Amount;
    const bool coinsShort = coins.Required.Amount - coins.Available >= 1;

    if (largest < 1 && coinsShort) {
        if (trackedIsCoin) {
            // The amounts are renewed on every pass, but the event is raised only if the offer was
            // hidden.
            _lastGetResources = coins;
            if (!_hasGetResources) RaiseGetResources(true);
        } else if (trackedCovered) {
            _lastGetResources = coins;
            RaiseGetResources(true);
        } else if (!_hasGetResources) {
            RaiseGetResources(true);
        }
        return;
    }
    const bool shown = largest > 0;
    const ResourceType candidateType = candidate ? candidate->Required.Type : ResourceType::Coin;
    // A followed resource at 10 of 40 keeps the offer even if another is short by 50; at 40 of 40
    // the offer moves to that other one. With nothing short, the candidate falls back to a coin
    // line of zero and the offer is hidden.
    if (candidateType != _lastGetResources.Required.Type && (trackedIsCoin || trackedCovered)) {
        _lastGetResources = candidate ? *candidate : ResourcesAmounts{0, {ResourceType::Coin, 0}};
        RaiseGetResources(shown);
    } else if (shown != _hasGetResources) {
        RaiseGetResources(shown);
    }
}

void ProgressionTask::RaiseGetResources(bool shown) {
    // Set before the event, so a listener that asks HasGetResources gets the same answer as the
    // argument.
    _hasGetResources = shown;
    OnGetResourcesChanged(shown, _lastGetResources.Required);
}

}  // namespace Game::Runtime::Gameplay::Stations
