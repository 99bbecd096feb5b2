#pragma once
// The ads gate of the gameplay scene. It decides whether rewarded ads may be offered, grants
// rewarded placements without an ad to owners of the no-ads pass ("skip_ads"), paces the forced
// interstitials of players without "no_ads" (with the no-ads offer after some of them), runs the
// stat-upgrade offers for an ad with their cooldown, reports the no-ads status, and starts the
// HUD's column of ad buttons once rewarded ads are there. Everything that shows an ad comes
// through here, directly or through AdsService.
#include "economy/ads/InterstitialAdsWorker.h"
#include "economy/ads/InterstitialsCooldown.h"
#include "economy/ads/ReceiveItemForAdsWorker.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine::Di {
class Container;
}
namespace Game::Runtime::Data::Configs {
struct MainConfig;
}
namespace Game::Runtime::Data::Providers {
class BoosterDataProvider;
}
namespace Game::Runtime::UI {
class WindowManager;
}

namespace Game::Runtime::Services::Economy {

class HudAdsButtonRunner;
class IAdsAdapter;
class OfferAvailabilitySystem;
class PlayerFeatures;

class AdsManager final : public Engine::Di::ITickable, public Engine::Di::IDisposable {
public:
    using DiInterfaces = Engine::Di::Interfaces<Engine::Di::ITickable, Engine::Di::IDisposable>;
    static constexpr float InstantUpgradeCooldown = 120.0f;

    AdsManager(const Data::Configs::MainConfig& config, IAdsAdapter& adsAdapter, UI::WindowManager& windowManager,
               Data::Providers::BoosterDataProvider& boosterDataProvider, PlayerFeatures& playerFeatures,
               OfferAvailabilitySystem& offersSystem, Engine::Di::Container& diContainer);
    ~AdsManager() override;

    bool IsAvailableRewardAd() const;
    bool IsActive() const;
    bool PremiumNoAds() const;
    bool IsForcedAds() const;
    bool CanShowInstantUpgradeReward() const;
    bool IsRunning() const { return _isRunning; }
    // The HUD's ad-button rotation; made when the gate starts.
    HudAdsButtonRunner* GetHudAdsButtonRunner() const { return _hudAdsButtonRunner.get(); }

    // Starts the gate (not awaited): right after the main tutorial, or at once for a returning player.
    void Run(bool afterTutorialStep);
    void UpdateInstantUpgradeTime();
    void TryShowRewardAd(const std::string& placement, std::function<void()> onCompleted,
                         std::function<void()> onFailed);
    void TryUpgradeStatsForAd(const std::string& statsName, std::function<void()> onComplete,
                              std::function<void()> onFailed);
    bool IsCanUpgradeStatsForAd(int32_t upgradeCost, int64_t coins) const;
    void TryBuyStationForAd(std::function<void()> onComplete, std::function<void()> onFailed);
    // The countdown on the HUD has run out.
    void ShowInterstitial();
    void SendRewardAdsAvailable(bool, const std::string&) {}

    void Tick() override;
    void Dispose() override;

    const InterstitialAdsWorker& InterstitialWorker() const { return *_interstitialAdsWorker; }
    const InterstitialsCooldown& Cooldown() const { return _interstitialsCooldown; }
    int32_t InterstitialsCount() const { return _interstitialsCount; }

    Engine::Event<> AdsUpgradeAvailabilityChangedEvent;
    Engine::Event<> AdsInterstitialChangedEvent;
    Engine::Event<bool> ChangeRewardAdState;
    Engine::Event<> AdsInterstitialResetEvent;

private:
    Engine::Task<void> RunAsync(bool afterTutorialStep, Engine::CancellationToken token);
    Engine::Task<void> ShowPopupNoAds(Engine::CancellationToken token);
    void InterstitialShown();
    void RewardedVideoShown();
    void UpdateNoAdsStatus();
    bool TryRestoreButtons();
    void StartButtons();
    HudAdsButtonRunner& Runner();

    const Data::Configs::MainConfig& _mainConfig;
    IAdsAdapter& _adsAdapter;
    UI::WindowManager& _windowManager;
    Data::Providers::BoosterDataProvider& _boosterDataProvider;
    PlayerFeatures& _playerFeatures;
    OfferAvailabilitySystem& _offersSystem;
    InterstitialsCooldown _interstitialsCooldown;
    std::unique_ptr<ReceiveItemForAdsWorker> _upgradeStatsButtonAdsWorker;
    std::unique_ptr<ReceiveItemForAdsWorker> _buyStationAdsWorker;
    std::unique_ptr<ReceiveItemForAdsWorker> _upgradeConductorsAdsWorker;
    std::unique_ptr<InterstitialAdsWorker> _interstitialAdsWorker;
    std::unique_ptr<HudAdsButtonRunner> _hudAdsButtonRunner;
    Engine::Di::Container& _diContainer;
    bool _isRunning = false;
    bool _runStarted = false;
    int32_t _interstitialsCount = 0;
    double _lastInstantUpgradeTime = -InstantUpgradeCooldown;
    Engine::SubscriptionBag _subscriptions;
    Engine::CancellationTokenSource _scope;
};

}  // namespace Game::Runtime::Services::Economy
