#pragma once
// An offer of something for a rewarded ad with a cooldown after each success: the stat upgrades
// the coins do not quite cover, a station purchase. After a paid ad the offer rests for a random
// whole number of seconds of the configured range.
#include "frame/config/MonetizationConfig.h"
#include "platform/core/Event.h"

#include <functional>
#include <memory>
#include <string>

namespace Utils::Timing {
class SyncedTimer;
}

namespace Game::Runtime::Services::Economy {

class AdsManager;

class ReceiveItemForAdsWorker {
public:
    ReceiveItemForAdsWorker(const Data::Configs::MonetizationConfig::UseForAdsCondition& config, AdsManager& adsManager);
    ~ReceiveItemForAdsWorker();

    bool CanShow() const;
    void ShowAd(const std::string& placement, std::function<void()> onComplete, std::function<void()> onFailed);
    // The coins cover at least the configured share of the price, but not all of it.
    bool IsCanUpgradeStatsForAd(int32_t upgradeCost, int64_t coins) const;
    bool IsResting() const;
    void Dispose();

    Engine::Event<> ChangeStateEvent;

private:
    const Data::Configs::MonetizationConfig::UseForAdsCondition& _config;
    AdsManager& _adsManager;
    std::unique_ptr<Utils::Timing::SyncedTimer> _timer;
    Engine::Subscription _finished;
};

}  // namespace Game::Runtime::Services::Economy
