#pragma once
// The gameplay scene's two-valued internet state: a HEAD request to the connectivity-check
// endpoint (the setting Connectivity.PingUrl), every 2 s of real time while online and every
// 0.5 s while offline, and an event when the state changes. It starts Online, so nothing is
// raised while the network works from the start. The watcher ends with the scope.
#include "platform/async/Async.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "shared/connectivity/InternetState.h"

#include <functional>
#include <optional>
#include <string>

namespace Game::Runtime::Services::Connectivity {

class ConnectivityService final : public Engine::Di::IDisposable {
public:
    using DiInterfaces = Engine::Di::Interfaces<Engine::Di::IDisposable>;
    static constexpr int OnlinePingInterval = 2000;   // ms
    static constexpr int OfflinePingInterval = 500;   // ms
    static constexpr float FirstCheckDelay = 0.5f;    // s of game time after the start
    static constexpr float PingTimeoutSeconds = 5.0f;

    // One probe: true when the endpoint answered without an error.
    using Probe = std::function<Engine::Task<bool>(Engine::CancellationToken)>;

    ConnectivityService();
    ~ConnectivityService() override;

    InternetState State() const { return _state; }
    Engine::Event<InternetState> OnInternetStateChanged;

    // The endless watcher loop, ended by Dispose (fire and forget).
    void StartInternetWatcher();
    // One check now; at once when a check is already running.
    Engine::Task<void> ForceRefreshAsync();
    Engine::Task<void> CheckInternetOnceAsync();
    static Engine::Task<bool> HasInternetAsync(Engine::CancellationToken token = {});

    void Dispose() override;

    static std::string PingURL();
    // The state the last check of the run found, any scene's; nothing before the first check.
    static std::optional<InternetState> LastCheckedState();
    // Tests: probe with something else than the web client.
    void SetProbe(Probe probe) { _probe = std::move(probe); }
    bool IsWatching() const { return _isWatching; }

private:
    static Engine::Task<void> Watch(ConnectivityService* self, Engine::CancellationToken token);
    Engine::Task<void> Check(Engine::CancellationToken token);

    InternetState _state = InternetState::Online;
    bool _isChecking = false;
    bool _isWatching = false;
    Probe _probe;
    Engine::CancellationTokenSource _scope;
};

}  // namespace Game::Runtime::Services::Connectivity
