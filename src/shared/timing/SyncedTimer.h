#pragma once
// A countdown that moves with the shared time invoker, per frame or per synced second, scaled or
// unscaled. Every change of the remaining time is reported with its cause.
//
//   _timer.TimerFinished.Subscribe([this] { OnOfferEnded(); });
//   _timer.Start(secondsLeft);
//
// The timer leaves its tick when it stops, pauses or is destroyed, so an owner that goes away
// never leaves a listener behind.
#include "platform/core/Event.h"
#include "shared/timing/TimeChangingSource.h"
#include "shared/timing/TimerType.h"

namespace Utils::Timing {

class SyncedTimer {
public:
    using TimerValueChangedHandler = Engine::Event<float, TimeChangingSource>::Handler;

    explicit SyncedTimer(TimerType type);
    SyncedTimer(TimerType type, float seconds);
    SyncedTimer(const SyncedTimer&) = delete;
    SyncedTimer& operator=(const SyncedTimer&) = delete;

    Engine::Event<float, TimeChangingSource> TimerValueChanged;  // remaining seconds, cause
    Engine::Event<> TimerFinished;

    TimerType type() const { return _type; }
    bool isActive() const { return _isActive; }
    bool isPaused() const { return _isPaused; }
    float remainingSeconds() const { return _remainingSeconds; }

    // Works in every state; starts and stops nothing.
    void SetTime(float seconds);
    void Start();
    // Ignored while active.
    void Start(float seconds);
    void Pause();
    void Unpause();
    void Stop();

private:
    void Subscribe();
    void Unsubscribe();
    void OnFrameTick(float seconds);
    void OnSecondTick();
    void Advance(float seconds);
    void Finish();

    TimerType _type;
    bool _isActive = false;
    bool _isPaused = false;
    float _remainingSeconds = 0.0f;
    Engine::Subscription _tick;
};

}  // namespace Utils::Timing
