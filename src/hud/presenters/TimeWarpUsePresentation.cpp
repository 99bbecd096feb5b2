/*
 * Each chosen warp becomes an entry in _pending that holds its reward and its payment, and a Show
 * coroutine opens the window for it. Collect or any other close leads to Settle, which runs the
 * payment and grants the reward only if that succeeds. The coroutine then sees Settled and erases
 * the entry. Dispose takes the other path: it settles what still waits without a flight, empties
 * the list and cancels the coroutines.
 */
#include "hud/presenters/TimeWarpUsePresentation.h"

#include "economy/timewarp/ITimeWarpRewardCalculator.h"
#include "economy/timewarp/ITimeWarpRewardGranter.h"
#include "economy/timewarp/TimeWarpActivationSystem.h"
#include "economy/wallet/LocationResourcesService.h"
#include "frame/providers/TrainStatsDataProvider.h"
#include "platform/async/Async.h"
#include "platform/async/OperationCanceled.h"
#include "platform/core/Log.h"
#include "shared/analytics/GameAnalyticsService.h"
#include "ui/windows/WindowManager.h"
#include "economy/ui/shop/TimeWarpRewardWindow.h"
#include "world/audio/AudioManager.h"

namespace Game::Runtime::UI {

TimeWarpUsePresentation::TimeWarpUsePresentation(WindowManager& windows,
                                                 Services::Economy::TimeWarpActivationSystem& activation,
                                                 Services::Economy::ITimeWarpRewardCalculator& calculator,
                                                 Services::Economy::ITimeWarpRewardGranter& granter,
                                                 Services::Economy::LocationResourcesService& coins,
                                                 Data::Providers::TrainStatsDataProvider& resources)
    : _windows(windows), _activation(activation), _calculator(calculator), _granter(granter), _coins(coins),
      _resources(resources) {}

// Only cancels: waiting rewards are granted by Dispose, not here.
TimeWarpUsePresentation::~TimeWarpUsePresentation() { _scope.Cancel(); }

bool TimeWarpUsePresentation::TryUseStored(int32_t minutes) {
    Reward reward;
    if (!_activation.TryPeek(minutes, reward)) return false;
    auto* activation = &_activation;
    // TryPeek only reads the reward; the stored warp is consumed when Settle runs this payment. If
    // Consume then returns false, nothing is granted.
    Use(minutes, std::move(reward), [activation, minutes] { return activation->Consume(minutes); });
    return true;
}

void TimeWarpUsePresentation::UseImmediate(int32_t minutes, Payment pay) {
    // The reward is worked out now and kept in the entry, so the amounts shown are the amounts
    // granted later.
    Use(minutes, _calculator.CalculateFor(Services::Economy::TimeWarp{minutes}), std::move(pay));
}

void TimeWarpUsePresentation::Use(int32_t minutes, Reward reward, Payment pay) {
    if (_disposed) return;
    Services::Analytics::GameAnalyticsService::Instance().TimeWarp(minutes);
    // A std::list keeps its elements in place while others come and go, which lets Show hold a
    // pointer to this entry across its waits.
    auto& pending = _pending.emplace_back(Pending{minutes, std::move(reward), std::move(pay)});
    Show(&pending).Forget();
}

Engine::Task<void> TimeWarpUsePresentation::Show(Pending* pending) {
    TimeWarpRewardWindow* window = nullptr;
    try {
        const auto token = _scope.Token();
        window = co_await _windows.OpenWindowAsync<TimeWarpRewardWindow>(false, token);
    } catch (const Engine::OperationCanceled&) {
        // The scene ended before the window could open; Dispose grants what was chosen.
        co_return;
    }
    if (!window || pending->Settled) co_return;
    if (auto* audio = Gameplay::Audio::AudioManager::Instance) audio->PlayTimWarpSound();
    window->PostInit(pending->Reward);
    // Collect names where each item sat; any other close grants from the items' places as they are.
    Engine::Handle<TimeWarpRewardWindow> handle(window);
    Engine::SubscriptionBag answers;
    answers += window->OnCollectEvent.Subscribe(
        [this, pending](const std::vector<Services::Economy::RewardPlacement>& placements) {
            // Collect and close can both arrive for one window. The first to come settles the
            // entry and the second finds Settled true.
            if (!pending->Settled) Settle(*pending, placements, true);
        });
    answers += window->OnCloseEvent.Subscribe([this, pending, handle](BaseUIWindow&) {
        if (!pending->Settled) Settle(*pending, handle ? handle->CurrentPlacements() : std::vector<Services::Economy::RewardPlacement>{}, true);
    });
    try {
        const auto token = _scope.Token();
        const std::function<bool()> settled = [pending] { return pending->Settled; };
        // The handlers only settle; the entry is erased after this wait, so a close that follows
        // Collect still finds it alive.
        co_await Engine::Async::WaitUntil(settled, token);
    } catch (const Engine::OperationCanceled&) {
        // Dispose empties the list before it cancels, so pending must not be touched on this path.
        co_return;
    }
    // Both handlers hold the entry's pointer, so they are unsubscribed before it is erased.
    answers.Clear();
    Forget(*pending);
}

void TimeWarpUsePresentation::Settle(Pending& pending, const std::vector<Services::Economy::RewardPlacement>& placements,
                                     bool withFlight) {
    // Set before the payment runs, so a close raised meanwhile cannot pay again. It stays set when
    // the payment fails, and the entry is then dropped without a retry.
    pending.Settled = true;
    // An empty Pay means there is nothing left to take, and the grant goes ahead.
    if (pending.Pay && !pending.Pay()) {
        Engine::Log::Warning("[TimeWarpUsePresentation] The {0}-minute warp could not be paid: nothing granted",
                             pending.Minutes);
        return;
    }
    ++_granted;
    // Every item of the reward is paid, also one the window did not place.
    std::vector<Services::Economy::RewardPlacement> all;
    for (const auto& cost : pending.Reward) {
        if (cost.Amount <= 0) continue;
        Services::Economy::RewardPlacement placement{cost, {0.0f, 0.0f}};
        // Placements are matched by resource type and give only the position; the amount comes
        // from the reward. With 500 coins placed at (120, 80) and 3 of another resource not
        // placed, the second is still granted, from (0, 0). If a type is placed twice, the last
        // position wins.
        for (const auto& placed : placements)
            if (placed.Cost.Type == cost.Type) placement.ScreenPosition = placed.ScreenPosition;
        all.push_back(placement);
    }
    if (withFlight) {
        _granter.Grant(all);
        return;
    }
    // Without a flight the amounts are added directly: coins go to the location's coin service,
    // everything else to the resource provider.
    for (const auto& placement : all) {
        if (placement.Cost.Type == Data::ResourceType::Coin)
            _coins.Add(placement.Cost.Amount);
        else
            _resources.AddResource(placement.Cost);
    }
}

void TimeWarpUsePresentation::Forget(Pending& pending) {
    // Compared by address, since two warps of the same length can wait with equal contents.
    _pending.remove_if([&pending](const Pending& p) { return &p == &pending; });
}

void TimeWarpUsePresentation::Dispose() {
    if (_disposed) return;
    // Set first, so a payment run below cannot add a new warp to the list while it is walked. A
    // second Dispose returns at once.
    _disposed = true;
    for (auto& pending : _pending)
        if (!pending.Settled) Settle(pending, {}, false);
    _pending.clear();
    _scope.Cancel();
}

}  // namespace Game::Runtime::UI
