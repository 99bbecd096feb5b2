/*
 * Turns the ads manager's two callbacks into one awaitable result. Each request leaves a copy of
 * its completion source in a list, so that disposal can cancel the ones still waiting.
 */
#include "economy/ads/AdsService.h"

#include "economy/ads/AdsManager.h"

#include <algorithm>

namespace Game::Runtime::Services::Economy {

AdsService::AdsService(AdsManager& adsManager) : _adsManager(adsManager) {
    _availability = _adsManager.ChangeRewardAdState.Subscribe([this](bool available) { OnRewardedAvailabilityChanged(available); });
}

bool AdsService::IsRewardedAvailable() const { return _adsManager.IsAvailableRewardAd(); }

Engine::Task<bool> AdsService::ShowRewarded(std::string placement) {
    Engine::CompletionSource<bool> source;
    // Finished requests are dropped here, at the next call, so the list doesn't grow with every ad
    // shown.
    std::erase_if(_pending, [](const auto& s) { return s.IsCompleted(); });
    _pending.push_back(source);
    _adsManager.TryShowRewardAd(
        placement, [source]() mutable { source.TrySetResult(true); }, [source]() mutable { source.TrySetResult(false); });
    return source.Task();
}

void AdsService::Dispose() {
    _availability.Reset();
    for (auto& source : _pending) source.TrySetCanceled();
    _pending.clear();
}

}  // namespace Game::Runtime::Services::Economy
