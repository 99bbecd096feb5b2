/*
 * Offers a rewarded ad unless a rest period is running. ShowAd passes the request to AdsManager; a
 * completed ad starts the timer, while a failed one does not, so no rest follows it.
 * ChangeStateEvent tells listeners to ask CanShow again after either result and when the rest
 * ends.
 */
#include "economy/ads/ReceiveItemForAdsWorker.h"

#include "economy/ads/AdsManager.h"
#include "platform/core/Random.h"
#include "shared/timing/SyncedTimer.h"

namespace Game::Runtime::Services::Economy {

ReceiveItemForAdsWorker::ReceiveItemForAdsWorker(const Data::Configs::MonetizationConfig::UseForAdsCondition& config,
                                                 AdsManager& adsManager)
    : _config(config),
      _adsManager(adsManager),
      _timer(std::make_unique<Utils::Timing::SyncedTimer>(Utils::Timing::TimerType::OneSecTick)) {
    _finished = _timer->TimerFinished.Subscribe([this] { ChangeStateEvent(); });
}

ReceiveItemForAdsWorker::~ReceiveItemForAdsWorker() { Dispose(); }

bool ReceiveItemForAdsWorker::IsResting() const { return _timer && _timer->isActive(); }

bool ReceiveItemForAdsWorker::CanShow() const { return !IsResting() && _adsManager.IsAvailableRewardAd(); }

void ReceiveItemForAdsWorker::ShowAd(const std::string& placement, std::function<void()> onComplete,
                                     std::function<void()> onFailed) {
    if (!CanShow()) {
        if (onFailed) onFailed();
        ChangeStateEvent();
        return;
    }
    _adsManager.TryShowRewardAd(
        placement,
        [this, onComplete] {
            if (onComplete) onComplete();
            const auto& range = _config.NextShowDelaySeconds;
            // With 30 to 60 configured the call gets 30 and 61, so that 60 itself can be drawn.
            // The timer starts before the event, so listeners already find the offer resting.
            if (_timer) _timer->Start(static_cast<float>(Engine::Random::Range(range.Min(), range.Max() + 1)));
            ChangeStateEvent();
        },
        [this, onFailed] {
            if (onFailed) onFailed();
            ChangeStateEvent();
        });
}

// The missing share of the price must not exceed MinStatsCostPercent. At 0.3, a price of 100 with
// 80 coins leaves 0.2 and passes; with 60 coins it leaves 0.4 and fails. A price of 0 or less is
// refused before the division.
bool ReceiveItemForAdsWorker::IsCanUpgradeStatsForAd(int32_t upgradeCost, int64_t coins) const {
    if (upgradeCost <= 0 || coins >= upgradeCost || !CanShow()) return false;
    const float missing = 1.0f - static_cast<float>(coins) / static_cast<float>(upgradeCost);
    return missing <= _config.MinStatsCostPercent;
}

void ReceiveItemForAdsWorker::Dispose() {
    // The subscription goes first, so stopping the timer cannot raise ChangeStateEvent from a
    // worker being taken down.
    _finished.Reset();
    if (_timer) _timer->Stop();
}

}  // namespace Game::Runtime::Services::Economy
