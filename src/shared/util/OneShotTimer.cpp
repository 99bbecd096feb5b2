/*
 * Counts a duration down on TimeInvoker ticks and calls back once. Start subscribes, OnTick
 * subtracts, and StopInternal is the common way back to idle.
 */
#include "shared/util/OneShotTimer.h"

#include "shared/timing/TimeInvoker.h"

namespace Game::Runtime::Util {

void OneShotTimer::Start(float seconds, std::function<void()> callback, bool useUnscaled) {
    if (_isRunning) return;
    _targetTime = seconds;
    _callback = std::move(callback);
    _useUnscaled = useUnscaled;
    auto& invoker = Utils::Timing::TimeInvoker::instance();
    auto& tick = useUnscaled ? invoker.OnUpdateTimeUnscaledTickedEvent : invoker.OnUpdateTimeTickedEvent;
    _tick = tick.Subscribe([this](float d) { OnTick(d); });
    _isRunning = true;
}

void OneShotTimer::OnTick(float deltaTime) {
    _targetTime -= deltaTime;
    if (_targetTime > 0.0f) return;
    // The callback is moved out and the timer made idle before the call. Otherwise a Start from
    // inside the callback would be ignored as still running.
    auto callback = std::move(_callback);
    StopInternal();
    if (callback) callback();
}

void OneShotTimer::Stop() {
    if (!_isRunning) return;
    StopInternal();
}

void OneShotTimer::StopInternal() {
    _tick.Reset();
    _callback = nullptr;
    _isRunning = false;
}

}  // namespace Game::Runtime::Util
