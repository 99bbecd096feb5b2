#include "economy/ads/AdSlotLoader.h"

#include "platform/async/Async.h"

#include <algorithm>
#include <cmath>

namespace Game::Runtime::Services::Economy {

void AdSlotLoader::Start() {
    _cts.Cancel();
    _cts = Engine::CancellationTokenSource();
    _running = true;
}

void AdSlotLoader::Stop() {
    _running = false;
    _cts.Cancel();
}

float AdSlotLoader::RetryDelay(int32_t attempt) {
    return std::pow(2.0f, static_cast<float>(std::min(6, std::max(0, attempt))));
}

void AdSlotLoader::OnLoadFailed() {
    ++_retryAttempt;
    LoadAfter(RetryDelay(_retryAttempt));
}

void AdSlotLoader::LoadAfter(float seconds) {
    if (!_running) return;
    LoadAfterAsync(seconds, _cts.Token()).Forget();
}

Engine::Task<void> AdSlotLoader::LoadAfterAsync(float seconds, Engine::CancellationToken token) {
    // The wait ends on its own; a slot disposed meanwhile has cancelled the token and is not touched.
    co_await Engine::Async::Delay(seconds);
    if (token.IsCancellationRequested()) co_return;
    _load();
}

}  // namespace Game::Runtime::Services::Economy
