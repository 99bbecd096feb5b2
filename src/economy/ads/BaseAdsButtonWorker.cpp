/*
 * Runs one offer from its countdown to its release, leaving the payment to TryActivate in the
 * derived kinds. A press opens the window, whose gems and video clicks lead to TryActivate; a kind
 * that has paid can then call OnActivated, which closes the window and keeps the countdown paused.
 * Closing the window untaken resumes the countdown or releases a one-off offer. Release ends the
 * offer once and tells its owner, while Dispose cuts the callbacks silently.
 */
#include "economy/ads/BaseAdsButtonWorker.h"

#include "economy/ads/AdsManager.h"
#include "economy/ads/IFreeBoosterUses.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/features/PlayerFeatures.h"
#include "economy/rewards/GemsSpendSystem.h"
#include "platform/di/Container.h"
#include "shared/timing/SyncedTimer.h"
#include "ui/windows/WindowManager.h"
#include "economy/ui/ads/AdsButtonWindow.h"

#include <algorithm>

namespace Game::Runtime::Services::Economy {

using Utils::Timing::SyncedTimer;
using Utils::Timing::TimerType;

BaseAdsButtonWorker::BaseAdsButtonWorker(const Data::Configs::BaseAdsButtonData& data, Engine::Di::Container& container)
    : _data(data),
      _boosterManager(container.Resolve<BoosterManager>()),
      _adsManager(container.Resolve<AdsManager>()),
      _gemsSpendSystem(container.Resolve<GemsSpendSystem>()),
      _freeUses(container.TryResolve<IFreeBoosterUses>()),
      _playerFeatures(container.Resolve<PlayerFeatures>()),
      _windowManager(container.Resolve<UI::WindowManager>()),
      _autoreleaseTimer(std::make_unique<SyncedTimer>(TimerType::UpdateTick)) {
    _boosterCollection = _boosterManager.ChangeBoosterCollection.Subscribe([this](Data::BoosterType type) {
        if (type == Data::BoosterType::AllIncomeMultiplier) UpdateRewardEvent();
    });
    _timerSubscriptions += _autoreleaseTimer->TimerValueChanged.Subscribe(
        [this](float secondsLeft, Utils::Timing::TimeChangingSource) { OnLifetimeChanged(secondsLeft); });
    // A finish that arrives while the window is open or after the reward is taken is ignored, so
    // the offer isn't pulled away from the player.
    _timerSubscriptions += _autoreleaseTimer->TimerFinished.Subscribe([this] {
        if (!_isTimerStopped) Release();
    });
}

BaseAdsButtonWorker::~BaseAdsButtonWorker() { Dispose(); }

void BaseAdsButtonWorker::Run(int32_t releaseTime) {
    _releaseTime = releaseTime;
    if (releaseTime > 0) _autoreleaseTimer->Start(static_cast<float>(releaseTime));
}

float BaseAdsButtonWorker::LifetimeLeft() const {
    return _autoreleaseTimer && _autoreleaseTimer->isActive() ? _autoreleaseTimer->remainingSeconds() : 0.0f;
}

void BaseAdsButtonWorker::OnLifetimeChanged(float secondsLeft) {
    // The ring starts at 29 s: 40 s left raises nothing, 14.5 s left gives 0.5. An offer without a
    // countdown raises nothing either.
    if (_releaseTime <= 0 || secondsLeft > DEACTIVATE_SHOW_TIME) return;
    UpdateDeactivateTimeEvent(std::clamp(secondsLeft / DEACTIVATE_SHOW_TIME, 0.0f, 1.0f));
}

bool BaseAdsButtonWorker::IsCanShowAds() const { return _adsManager.IsAvailableRewardAd(); }

void BaseAdsButtonWorker::TryShowWindow(const glm::vec3& position) {
    if (_released || _window.Get()) return;
    _viewPosition = position;
    ShowWindowAsync(_scope.Token()).Forget();
}

Engine::Task<void> BaseAdsButtonWorker::ShowWindowAsync(Engine::CancellationToken token) {
    auto* window = co_await _windowManager.OpenWindowAsync<UI::AdsButtonWindow>(false, token);
    if (token.IsCancellationRequested() || !window) co_return;
    // The offer may have been released while the window was loading. CloseWindow had no handle to
    // it then, so it has to be closed here.
    if (_released) {
        window->Close(true);
        co_return;
    }
    _window = Engine::Handle<UI::AdsButtonWindow>(window);
    window->PostInit(*this);
    SetWindowButtons(*window, _playerFeatures.SkipAds());
    _windowSubscriptions += window->OnGemsGetClicked.Subscribe([this] { TryActivate(_viewPosition, true); });
    _windowSubscriptions += window->OnRewardVideoClicked.Subscribe([this] { TryActivate(_viewPosition, false); });
    _windowSubscriptions += window->OnCloseEvent.Subscribe([this](UI::BaseUIWindow&) { OnWindowClosed(); });
    Pause();
}

void BaseAdsButtonWorker::SetWindowButtons(UI::AdsButtonWindow& window, bool skipAds) {
    window.SetGetButtonState(skipAds, false, true, GemsPrice);
    if (!skipAds) window.ShowNoAdsPassFeature();
}

void BaseAdsButtonWorker::PurchasedNoAdsPass(bool skipAds) {
    auto* window = _window.Get();
    if (!window) return;
    SetWindowButtons(*window, skipAds);
    if (skipAds) window->HideNoAdsPassFeature();
}

// The player closed the offer without taking it: a one-off offer that was looked at and declined goes.
void BaseAdsButtonWorker::OnWindowClosed() {
    _windowSubscriptions.Clear();
    _window = {};
    Unpause();
    if (!_data.Cumulative && !_isActivated) Release();
}

void BaseAdsButtonWorker::CloseWindow() {
    // The subscriptions go first: a close event from this Close would otherwise reach
    // OnWindowClosed, which can resume the countdown or release a one-off offer.
    _windowSubscriptions.Clear();
    if (auto* window = _window.Get(); window && window->IsOpened()) window->Close(true);
    _window = {};
}

void BaseAdsButtonWorker::OnActivated() {
    CloseWindow();
    _isActivated = true;
    Pause();
    ActiveEvent();
}

void BaseAdsButtonWorker::Pause() {
    _isTimerStopped = true;
    if (_autoreleaseTimer->isActive()) _autoreleaseTimer->Pause();
}

void BaseAdsButtonWorker::Unpause() {
    if (_isActivated) return;
    _isTimerStopped = false;
    if (_autoreleaseTimer->isPaused()) _autoreleaseTimer->Unpause();
}

void BaseAdsButtonWorker::Release() {
    if (_released) return;
    // Set before any event is raised, so a handler that calls Release again returns at once.
    // OnReleaseEvent comes last because the owner takes the worker off its running list there.
    _released = true;
    CloseWindow();
    OnClose();
    CloseEvent();
    OnReleaseEvent(*this);
}

void BaseAdsButtonWorker::Dispose() {
    // Cancels a window still being opened and expires the weak pointers made from _life, so a late
    // ad answer can tell that the worker is gone. The destructor calls this again after an owner's
    // Dispose, so each step has to bear being repeated.
    _scope.Cancel();
    _life.reset();
    _windowSubscriptions.Clear();
    _timerSubscriptions.Clear();
    _boosterCollection.Reset();
    if (_autoreleaseTimer) _autoreleaseTimer->Stop();
}

}  // namespace Game::Runtime::Services::Economy
