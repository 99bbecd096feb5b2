/*
 * Counts frame time up to the interval from InterstitialsCooldown, then waits for the adapter to
 * have an interstitial and raises ChangeStateEvent. Nothing counts until Start, and after the
 * event the worker stays idle until the next Start.
 */
#include "economy/ads/InterstitialAdsWorker.h"

#include "economy/ads/IAdsAdapter.h"
#include "economy/ads/InterstitialsCooldown.h"
#include "platform/async/Async.h"

namespace Game::Runtime::Services::Economy {

InterstitialAdsWorker::InterstitialAdsWorker(IAdsAdapter& adsAdapter, InterstitialsCooldown& cooldown)
    : _adsAdapter(adsAdapter), _interstitialsCooldown(cooldown), _timer(cooldown.GetDefaultTime()) {}

InterstitialAdsWorker::~InterstitialAdsWorker() { _readyWait.Cancel(); }

void InterstitialAdsWorker::Start(bool isFirstStart, bool afterRewardedVideo) {
    _readyWait.Cancel();
    _isReadyTriggered = false;
    _timeElapsed = 0.0f;
    _timer = _interstitialsCooldown.GetTime(isFirstStart, afterRewardedVideo);
}

void InterstitialAdsWorker::Tick(float deltaTime) {
    if (_isReadyTriggered) return;
    _timeElapsed += deltaTime;
    if (_timeElapsed < _timer) return;
    _isReadyTriggered = true;
    // Start has cancelled the old source, so each wait gets a fresh one; otherwise it would end at
    // once without the event.
    _readyWait = Engine::CancellationTokenSource();
    WaitForReady(_readyWait.Token()).Forget();
}

void InterstitialAdsWorker::Dispose() {
    _readyWait.Cancel();
    _isReadyTriggered = true;
}

Engine::Task<void> InterstitialAdsWorker::WaitForReady(Engine::CancellationToken token) {
    // The token is read first: after a restart or the end of the scene the adapter is not asked.
    IAdsAdapter* adapter = &_adsAdapter;
    auto ready = [adapter, token] { return token.IsCancellationRequested() || adapter->IsInterstitialReady(); };
    co_await Engine::Async::WaitUntil(ready);
    // Checked before any member is used: the destructor cancels the token, so a cancelled wait may
    // resume after the worker is gone.
    if (token.IsCancellationRequested()) co_return;
    ChangeStateEvent();
}

}  // namespace Game::Runtime::Services::Economy
