#pragma once
// The load rule both ad slots share: a failed cycle waits 2, 4, 8, 16, 32, 64 s (then 64 s
// again and again) of game time before the next; a loaded one resets the count. Delayed loads
// end silently when the slot's token is cancelled.
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"

#include <cstdint>
#include <functional>

namespace Game::Runtime::Services::Economy {

class AdSlotLoader {
public:
    explicit AdSlotLoader(std::function<void()> load) : _load(std::move(load)) {}

    void Start();
    void Stop();
    void LoadNow() { if (_running) _load(); }
    void LoadAfter(float seconds);
    void OnLoaded() { _retryAttempt = 0; }
    void OnLoadFailed();

    // Seconds before the next cycle after `attempt` failures in a row.
    static float RetryDelay(int32_t attempt);
    int32_t RetryAttempt() const { return _retryAttempt; }

private:
    Engine::Task<void> LoadAfterAsync(float seconds, Engine::CancellationToken token);

    std::function<void()> _load;
    int32_t _retryAttempt = 0;
    bool _running = false;
    Engine::CancellationTokenSource _cts;
};

}  // namespace Game::Runtime::Services::Economy
