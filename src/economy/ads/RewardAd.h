#pragma once
// The scene's rewarded slot: kept loaded with the back-off, shown under the caller's placement,
// reloaded 0.5 s after every close or display failure. A show pays (`onComplete`) only when the
// SDK granted the reward before the ad closed; anything else is a failure (`onFail`).
#include "economy/ads/AdSlotLoader.h"
#include "platform/core/Event.h"

#include <functional>
#include <string>

namespace Game::Runtime::Services::Ads {
class IAdSdk;
}

namespace Game::Runtime::Services::Economy {

class RewardAd {
public:
    // The placements of the game's rewarded ads; each feature passes its own.
    static constexpr const char* SideQuest = "side_quest_reward";
    static constexpr const char* MoneyBonus = "money_bonus";
    static constexpr const char* SkipTimer = "skip_timer";
    static constexpr const char* GetResources = "get_free_resources";
    static constexpr const char* InstantUpgrade = "instant_upgrade";
    static constexpr const char* ShopFreeGems = "shop_free_gems";
    static constexpr const char* LevelUpSimple = "levelup_simple";
    static constexpr const char* LevelUpFinal = "levelup_final";
    static constexpr const char* OfflineEarnings = "offline_earnings";
    static constexpr const char* EventQuestAddTime = "event_quest_add_time";
    static constexpr const char* EventQuestSkipCdRestart = "event_quest_skip_cd_restart";
    static constexpr const char* EventQuestRetry = "event_quest_retry";
    static constexpr const char* EventQuestSpeedBooster = "event_quest_speed_booster";
    static constexpr const char* TrainSkin = "train_skin_";
    static constexpr const char* TimeWarp = "time_warp_";

    static constexpr float ReloadDelaySeconds = 0.5f;

    RewardAd(Ads::IAdSdk& adSdk, std::function<void(bool)> availabilityChanged);

    void Start();
    void Dispose();
    bool IsReady() const;
    // False (after `onFail`) when nothing is ready; a load cycle starts then.
    bool Show(const std::string& placement, std::function<void()> onComplete, std::function<void()> onFail);
    int32_t RetryAttempt() const { return _loader.RetryAttempt(); }

private:
    void CheckAvailability();

    Ads::IAdSdk& _adSdk;
    AdSlotLoader _loader;
    std::function<void()> _completeAction;
    std::function<void()> _failAction;
    std::function<void(bool)> _availabilityChangedEvent;
    bool _isRewarded = false;
    bool _isClicked = false;
    bool _lastAvailable = false;
    Engine::SubscriptionBag _subscriptions;
};

}  // namespace Game::Runtime::Services::Economy
