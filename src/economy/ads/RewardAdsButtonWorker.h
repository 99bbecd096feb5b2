#pragma once
// The coin-bonus button: the coins of one rewarded coin ad (fixed when the button appears), for
// an ad or 10 gems, flown from the button into the wallet.
#include "economy/ads/BaseAdsButtonWorker.h"

namespace Game::Runtime::Services::Economy {

class RewardSystem;

class RewardAdsButtonWorker final : public BaseAdsButtonWorker {
public:
    RewardAdsButtonWorker(const Data::Configs::BaseAdsButtonData& data, Engine::Di::Container& container);

    std::string RewardSum() const override;
    int32_t RewardSumAmount() const override { return _rewardSum; }
    void TryActivate(const glm::vec3& position, bool gems) override;

private:
    void Pay();

    RewardSystem& _rewardSystem;
    int32_t _rewardSum = 0;
};

}  // namespace Game::Runtime::Services::Economy
