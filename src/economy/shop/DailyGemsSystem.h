#pragma once
// The daily free gems: one free claim, then two more by rewarded ad; the next free claim opens a
// day after the last free one (on the game clock, so the time away counts) and resets the ads.
#include "frame/save/data/DailyGemsData.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "shared/timing/SyncedTimer.h"

#include <glm/vec3.hpp>
#include <memory>

namespace Game::Runtime::Data {
struct GameStateData;
}

namespace Game::Runtime::Services::Economy {

class AdsService;
class RewardSystem;

class DailyGemsSystem final : public Engine::Di::IDisposable {
public:
    using DiInterfaces = Engine::Di::Interfaces<Engine::Di::IDisposable>;

    static constexpr int32_t MaxAds = 2;
    static constexpr int32_t CooldownSeconds = 86400;
    static constexpr int32_t AdsAmount = 10;

    DailyGemsSystem(Data::GameStateData& state, RewardSystem& rewardSystem, AdsService& ads);
    ~DailyGemsSystem() override;

    bool CanClaimFree() const;
    bool CanWatchAds() const;
    int32_t SecondsLeft() const;
    bool HasNotification() const { return CanClaimFree(); }
    int32_t AdsClaimed() const { return Data().AdsClaimed; }
    int32_t MaxAdsDaily() const { return MaxAds; }
    int32_t FreeAmount() const;
    int32_t GetAdsAmount() const { return AdsAmount; }
    int64_t GetNow() const;

    // The free claim when it is open, else an ad claim when one is left, else nothing.
    void TryClaim(glm::vec3 from);

    Engine::Event<> OnStateChanged;
    void Dispose() override;

private:
    Data::DailyGemsData& Data() const;
    void UpdateState();
    void ClaimFree(glm::vec3 from);
    Engine::Task<void> ClaimByAd(glm::vec3 from);

    Data::GameStateData& _state;
    RewardSystem& _rewardSystem;
    AdsService& _ads;
    Utils::Timing::SyncedTimer _timer{Utils::Timing::TimerType::UpdateTickUnscaled};
    Engine::Subscription _timerSubscription;
    Engine::Subscription _remoteSubscription;
    bool _adRunning = false;
    // Ad answers that arrive after the scene is gone change nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Game::Runtime::Services::Economy
