#pragma once
// Calls back once after a number of seconds of real time (or of game time), then goes idle.
// The callback may start the timer again. Stopping, or destroying the timer, drops the callback
// without calling it.
#include "platform/core/Event.h"

#include <functional>

namespace Game::Runtime::Util {

class OneShotTimer {
public:
    OneShotTimer() = default;
    ~OneShotTimer() { Dispose(); }
    OneShotTimer(const OneShotTimer&) = delete;
    OneShotTimer& operator=(const OneShotTimer&) = delete;

    // Ignored while running.
    void Start(float seconds, std::function<void()> callback, bool useUnscaled = true);
    void Stop();
    void Dispose() { Stop(); }
    bool IsRunning() const { return _isRunning; }

private:
    void OnTick(float deltaTime);
    void StopInternal();

    float _targetTime = 0.0f;
    std::function<void()> _callback;
    bool _isRunning = false;
    bool _useUnscaled = true;
    Engine::Subscription _tick;
};

}  // namespace Game::Runtime::Util
