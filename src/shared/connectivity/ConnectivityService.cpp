/*
 * Finds out whether the internet answers and tells listeners when that changes. The watcher loop
 * and the two on-demand calls all go through Check, which runs the probe, records the result and
 * raises the event. The result is kept twice: in the service, and in a static that every instance
 * shares.
 */
#include "shared/connectivity/ConnectivityService.h"

#include "platform/core/Log.h"
#include "platform/net/WebClient.h"
#include "platform/sdk/ServiceSettings.h"

#include <exception>

namespace Game::Runtime::Services::Connectivity {

namespace {
// A function-local static, so the last result outlives the service that found it and a later
// instance can read it.
std::optional<InternetState>& LastChecked() {
    static std::optional<InternetState> state;
    return state;
}
}  // namespace

ConnectivityService::ConnectivityService() : _probe(HasInternetAsync) {}

ConnectivityService::~ConnectivityService() { Dispose(); }

void ConnectivityService::Dispose() { _scope.Cancel(); }

std::string ConnectivityService::PingURL() { return Engine::ServiceSettings::GetString({"Connectivity", "PingUrl"}); }

std::optional<InternetState> ConnectivityService::LastCheckedState() { return LastChecked(); }

Engine::Task<bool> ConnectivityService::HasInternetAsync(Engine::CancellationToken token) {
    if (!Engine::Net::WebClient::IsNetworkReachable()) co_return false;
    const std::string url = PingURL();
    if (url.empty()) co_return false;
    const auto answer = co_await Engine::Net::WebClient::Head(url, PingTimeoutSeconds, token);
    co_return answer.IsSuccess();
}

void ConnectivityService::StartInternetWatcher() {
    // The watching flag is never cleared, so a service starts one loop at most, and none once it
    // is disposed.
    if (_isWatching || _scope.IsCancellationRequested()) return;
    _isWatching = true;
    Watch(this, _scope.Token()).Forget();
}

Engine::Task<void> ConnectivityService::Watch(ConnectivityService* self, Engine::CancellationToken token) {
    co_await Engine::Async::Delay(FirstCheckDelay, token);
    for (;;) {
        co_await self->Check(token);
        // Chosen after the check, so a change of state sets the very next wait: offline gives 500
        // / 1000.0f = 0.5 s.
        const int interval = self->_state == InternetState::Offline ? OfflinePingInterval : OnlinePingInterval;
        co_await Engine::Async::DelayRealtime(static_cast<float>(interval) / 1000.0f, token);
    }
}

Engine::Task<void> ConnectivityService::ForceRefreshAsync() { return Check(_scope.Token()); }

Engine::Task<void> ConnectivityService::CheckInternetOnceAsync() { return Check(_scope.Token()); }

// A cancelled scope ends the routine before it touches the service again.
Engine::Task<void> ConnectivityService::Check(Engine::CancellationToken token) {
    // A call that meets a running check returns at once without waiting for its result.
    if (_isChecking || token.IsCancellationRequested()) co_return;
    _isChecking = true;
    bool online = false;
    try {
        if (_probe) online = co_await _probe(token);
    } catch (const Engine::OperationCanceled&) {
        // Rethrown before any member is touched, because the service may already be gone.
        throw;
    } catch (const std::exception& e) {
        // The failure goes no further: online is still false, so it counts as offline.
        Engine::Log::Debug("[ConnectivityService] The check failed: {}", e.what());
    }
    _isChecking = false;
    const InternetState state = online ? InternetState::Online : InternetState::Offline;
    // Stored before the test for a change, so a first check that finds Online is recorded although
    // it raises no event.
    LastChecked() = state;
    if (state == _state) co_return;
    // Set before the event, so a listener that calls State() sees the new value.
    _state = state;
    if (state == InternetState::Offline)
        Engine::Log::Info("[ConnectivityService] Offline: {} does not answer", Engine::Net::RedactUrl(PingURL()));
    else
        Engine::Log::Info("[ConnectivityService] Online again");
    OnInternetStateChanged.Invoke(state);
}

}  // namespace Game::Runtime::Services::Connectivity
