#pragma once
// The interstitial timer: counts the interval in scaled game time, then waits frame by frame for
// a loaded interstitial and announces it once. A restart drops the earlier readiness wait, and
// so does the end of the scene, so one interval never announces two interstitials.
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"

namespace Game::Runtime::Services::Economy {

class IAdsAdapter;
class InterstitialsCooldown;

class InterstitialAdsWorker {
public:
    InterstitialAdsWorker(IAdsAdapter& adsAdapter, InterstitialsCooldown& cooldown);
    ~InterstitialAdsWorker();

    void Start(bool isFirstStart, bool afterRewardedVideo);
    void Tick(float deltaTime);
    void Dispose();

    bool IsCounting() const { return !_isReadyTriggered; }
    float Interval() const { return _timer; }
    float Elapsed() const { return _timeElapsed; }

    Engine::Event<> ChangeStateEvent;

private:
    Engine::Task<void> WaitForReady(Engine::CancellationToken token);

    IAdsAdapter& _adsAdapter;
    InterstitialsCooldown& _interstitialsCooldown;
    bool _isReadyTriggered = true;
    float _timer = 0.0f;
    float _timeElapsed = 0.0f;
    Engine::CancellationTokenSource _readyWait;
};

}  // namespace Game::Runtime::Services::Economy
