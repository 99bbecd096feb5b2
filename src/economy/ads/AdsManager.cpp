/*
 * Decides when ads are offered or forced and connects the ad adapter, the interval worker, the
 * cooldown and the HUD. Run starts a single asynchronous sequence that builds the countdown view,
 * starts the interval and finally the ad buttons. Afterwards Tick drives the interval; the
 * worker's event starts the view's countdown, the view calls ShowInterstitial, and the adapter's
 * completion callback starts the next interval. _isRunning gates ticking and offers, and _scope
 * cancels waiting tasks when the manager is disposed or destroyed.
 */
#include "economy/ads/AdsManager.h"

#include "economy/ads/AdsInterstitialView.h"
#include "economy/ads/HudAdsButtonRunner.h"
#include "economy/ads/IAdsAdapter.h"
#include "economy/ads/IIdleModeAvailability.h"
#include "economy/features/PlayerFeatures.h"
#include "economy/offers/OfferAvailabilitySystem.h"
#include "economy/ui/IEconomyHudPlaces.h"
#include "frame/config/MainConfig.h"
#include "frame/providers/BoosterDataProvider.h"
#include "platform/async/Async.h"
#include "platform/core/Time.h"
#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/ui/RectTransform.h"
#include "shared/analytics/GameAnalyticsService.h"
#include "train/mode/IAutoModeVariantProvider.h"
#include "ui/windows/WindowManager.h"
#include "economy/ui/offers/NoAdsPopupWindow.h"

namespace Game::Runtime::Services::Economy {

using Analytics::GameAnalyticsService;

AdsManager::AdsManager(const Data::Configs::MainConfig& config, IAdsAdapter& adsAdapter, UI::WindowManager& windowManager,
                       Data::Providers::BoosterDataProvider& boosterDataProvider, PlayerFeatures& playerFeatures,
                       OfferAvailabilitySystem& offersSystem, Engine::Di::Container& diContainer)
    : _mainConfig(config),
      _adsAdapter(adsAdapter),
      _windowManager(windowManager),
      _boosterDataProvider(boosterDataProvider),
      _playerFeatures(playerFeatures),
      _offersSystem(offersSystem),
      _interstitialsCooldown(config.Monetization),
      _diContainer(diContainer) {
    const auto& monetization = config.Monetization;
    _upgradeStatsButtonAdsWorker = std::make_unique<ReceiveItemForAdsWorker>(monetization.UpgradeStats, *this);
    _buyStationAdsWorker = std::make_unique<ReceiveItemForAdsWorker>(monetization.BuyStation, *this);
    _upgradeConductorsAdsWorker = std::make_unique<ReceiveItemForAdsWorker>(monetization.Conductor, *this);
    _interstitialAdsWorker = std::make_unique<InterstitialAdsWorker>(_adsAdapter, _interstitialsCooldown);

    // A rewarded ad on the screen stops the countdown and starts the interval again.
    _subscriptions += _adsAdapter.OnShowRewardedVideo.Subscribe([this] {
        AdsInterstitialResetEvent();
        RewardedVideoShown();
    });
    _subscriptions += _adsAdapter.RewardedVideoAvailabilityChanged.Subscribe([this](bool) {
        AdsUpgradeAvailabilityChangedEvent();
        // Availability is recomputed rather than passed on, because the adapter's flag knows
        // nothing of the config switch, the running state or the pass.
        ChangeRewardAdState(IsAvailableRewardAd());
    });
    _subscriptions += _upgradeStatsButtonAdsWorker->ChangeStateEvent.Subscribe([this] { AdsUpgradeAvailabilityChangedEvent(); });
    _subscriptions += _interstitialAdsWorker->ChangeStateEvent.Subscribe([this] { AdsInterstitialChangedEvent(); });
    _subscriptions += _playerFeatures.OnStateChanged.Subscribe([this] { UpdateNoAdsStatus(); });
}

// Tasks still waiting hold a copy of the token and check it before touching members, so this
// cancel is what keeps them off a destroyed manager.
AdsManager::~AdsManager() { _scope.Cancel(); }

// Creates the runner on first use and then reuses it. The HUD places, the auto mode variant
// provider and the idle mode availability are optional, so they are looked up with TryResolve.
HudAdsButtonRunner& AdsManager::Runner() {
    if (!_hudAdsButtonRunner) {
        auto* places = _diContainer.TryResolve<IEconomyHudPlaces>();
        _hudAdsButtonRunner = std::make_unique<HudAdsButtonRunner>(
            _mainConfig.Monetization, _diContainer, places ? places->AdsButtons() : nullptr, _playerFeatures,
            _diContainer.TryResolve<Gameplay::GameMode::IAutoModeVariantProvider>(),
            _diContainer.TryResolve<IIdleModeAvailability>());
    }
    return *_hudAdsButtonRunner;
}

bool AdsManager::IsAvailableRewardAd() const {
    return _mainConfig.Monetization.IsADEnable && _isRunning &&
           (_adsAdapter.IsRewardedAvailable() || _playerFeatures.SkipAds());
}

bool AdsManager::IsActive() const { return _mainConfig.Monetization.IsADEnable && _isRunning; }
bool AdsManager::PremiumNoAds() const { return _playerFeatures.SkipAds(); }
bool AdsManager::IsForcedAds() const { return !_playerFeatures.NoAds(); }

bool AdsManager::CanShowInstantUpgradeReward() const {
    // _lastInstantUpgradeTime starts at minus 120, so the first offer is open as soon as the clock
    // passes 0. After an upgrade at 300 s the answer is false up to and including 420 s.
    return Engine::Time::TimeSinceStart() - _lastInstantUpgradeTime > InstantUpgradeCooldown;
}

void AdsManager::UpdateInstantUpgradeTime() { _lastInstantUpgradeTime = Engine::Time::TimeSinceStart(); }

void AdsManager::Run(bool afterTutorialStep) {
    // One start per scene: the start of play asks once, on one of its two paths.
    if (_runStarted) return;
    _runStarted = true;
    RunAsync(afterTutorialStep, _scope.Token()).Forget();
}

Engine::Task<void> AdsManager::RunAsync(bool afterTutorialStep, Engine::CancellationToken token) {
    if (!_mainConfig.Monetization.IsADEnable) co_return;
    UpdateNoAdsStatus();
    _interstitialsCooldown.Run(afterTutorialStep);
    if (afterTutorialStep) {
        const auto delay = static_cast<float>(_mainConfig.Monetization.DelayAfterTutorialCompletionSeconds);
        co_await Engine::Async::Delay(delay);
    }
    if (token.IsCancellationRequested()) co_return;
    // The view is built before the worker starts, so it already listens when the first interval
    // ends.
    if (auto* places = _diContainer.TryResolve<IEconomyHudPlaces>())
        if (auto* rect = places->ScreenRect()) AdsInterstitialView::Build(*rect).Init(*this);
    _interstitialAdsWorker->Start(afterTutorialStep, false);
    // Set only after the tutorial delay, so until then Tick leaves the worker alone and
    // IsAvailableRewardAd answers false.
    _isRunning = true;
    // The saved running boosters bring their buttons back at once; otherwise the column waits
    // for the first rewarded ad.
    if (TryRestoreButtons()) co_return;
    // The token is read first: a gate that is gone is never asked.
    auto available = [this, token] { return token.IsCancellationRequested() || IsAvailableRewardAd(); };
    co_await Engine::Async::WaitUntil(available);
    if (token.IsCancellationRequested()) co_return;
    StartButtons();
}

void AdsManager::TryShowRewardAd(const std::string& placement, std::function<void()> onCompleted,
                                 std::function<void()> onFailed) {
    if (_playerFeatures.SkipAds()) {
        // With the pass the completion callback runs at once, inside this call, so callers must be
        // ready for it before the method returns; onFailed is not used on this path.
        if (onCompleted) onCompleted();
        GameAnalyticsService::Instance().OnSkipRewardedVideo(placement);
        return;
    }
    _adsAdapter.ShowRewarded(placement, std::move(onCompleted), std::move(onFailed));
}

void AdsManager::TryUpgradeStatsForAd(const std::string& statsName, std::function<void()> onComplete,
                                      std::function<void()> onFailed) {
    _upgradeStatsButtonAdsWorker->ShowAd("upgrade_" + statsName, std::move(onComplete), std::move(onFailed));
}

bool AdsManager::IsCanUpgradeStatsForAd(int32_t upgradeCost, int64_t coins) const {
    return _upgradeStatsButtonAdsWorker->IsCanUpgradeStatsForAd(upgradeCost, coins);
}

void AdsManager::TryBuyStationForAd(std::function<void()> onComplete, std::function<void()> onFailed) {
    _buyStationAdsWorker->ShowAd("buy_station", std::move(onComplete), std::move(onFailed));
}

void AdsManager::ShowInterstitial() {
    // The feature can be gained while the countdown runs, so the check is repeated here.
    if (!IsForcedAds()) return;
    _adsAdapter.ShowInterstitial([this] { InterstitialShown(); });
    ++_interstitialsCount;
}

void AdsManager::InterstitialShown() {
    _interstitialsCooldown.AddInterstitial();
    const int32_t n = _interstitialsCount;
    // Counts 1, 4, 8, 13, 18 and so on bring the popup: 13 passes since (13 - 8) % 5 is 0, while
    // 10 leaves 2. The n >= 8 test keeps out 3, whose remainder is also 0.
    if (n == 1 || n == 4 || (n >= 8 && (n - 8) % 5 == 0)) ShowPopupNoAds(_scope.Token()).Forget();
    _interstitialAdsWorker->Start(false, false);
}

// A placement granted through the pass shows no ad, so it never gets here.
void AdsManager::RewardedVideoShown() {
    if (!_isRunning) return;
    _interstitialAdsWorker->Start(false, true);
}

void AdsManager::UpdateNoAdsStatus() {
    // SkipAds is tested first, so a player holding both features is reported as no_ads_pass.
    GameAnalyticsService::Instance().SetNoAds(_playerFeatures.SkipAds() ? "no_ads_pass"
                                              : _playerFeatures.NoAds() ? "no_ads"
                                                                        : "none");
}

Engine::Task<void> AdsManager::ShowPopupNoAds(Engine::CancellationToken token) {
    Data::OfferType type{};
    if (!_offersSystem.TryGetSimpleOfferType(type)) co_return;
    auto* window = co_await _windowManager.OpenWindowAsync<UI::NoAdsPopupWindow>(true, token);
    // Opening suspends, and the scene may end meanwhile, so the token is read again before the
    // window is filled in.
    if (!window || token.IsCancellationRequested()) co_return;
    window->OnPostInit(type, "after_interstitial");
    GameAnalyticsService::Instance().OnNoAdsShow(false);
}

// Restoring creates the runner if needed, and StartButtons later runs the same object when this
// call returned false.
bool AdsManager::TryRestoreButtons() { return Runner().TryRunWithActiveBoosters(_boosterDataProvider.MutableData()); }

void AdsManager::StartButtons() { Runner().Run(); }

void AdsManager::Tick() {
    if (_isRunning) _interstitialAdsWorker->Tick(Engine::Time::DeltaTime());
}

void AdsManager::Dispose() {
    // Clearing the flag and the subscriptions before the workers are disposed keeps their last
    // events from reaching this manager's listeners. _runStarted stays true, so Run cannot start
    // the gate again.
    _isRunning = false;
    _scope.Cancel();
    _subscriptions.Clear();
    _upgradeStatsButtonAdsWorker->Dispose();
    _buyStationAdsWorker->Dispose();
    _upgradeConductorsAdsWorker->Dispose();
    _interstitialAdsWorker->Dispose();
    if (_hudAdsButtonRunner) _hudAdsButtonRunner->Dispose();
}

}  // namespace Game::Runtime::Services::Economy
