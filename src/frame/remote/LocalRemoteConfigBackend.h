#pragma once
// The local stand-in of the remote-configuration back-end. A fetch reads "remote.json" from the
// player's data folder, or else "config/remote.json" of the assets, after a simulated delay;
// with neither file the in-app defaults stay. Nothing here reaches a real service.
//
//   { "FetchDelaySeconds": 0.5, "FailFetch": false, "Values": { "experiment_group": "Group_A" } }
#include "frame/remote/IRemoteConfigBackend.h"

#include <optional>

namespace Game::Runtime::Services::RemoteConfig {

class LocalRemoteConfigBackend final : public IRemoteConfigBackend {
public:
    static constexpr std::string_view FileName = "remote.json";
    static constexpr std::string_view AssetName = "config/remote.json";

    Engine::Task<DependencyStatus> CheckAndFixDependenciesAsync() override;
    void SetCrashCustomKey(std::string_view key, std::string_view value) override;
    void SetReportUncaughtExceptionsAsFatal(bool fatal) override;
    Engine::Task<std::string> GetInstallationIdAsync() override;
    Engine::Task<std::string> GetInstallationTokenAsync() override;
    Engine::Task<void> SetDefaultsAsync(Engine::OrderedMap<std::string, std::string> defaults) override;
    Engine::Task<void> FetchAsync(int64_t cacheExpirationSeconds) override;
    Engine::Task<bool> ActivateAsync() override;
    std::string GetString(std::string_view key) const override;

    // Test controls.
    void SetDependencyStatus(DependencyStatus status) { _status = status; }
    void FailNextFetch() { _failNextFetch = true; }
    int FetchReads() const { return _fetchReads; }

private:
    struct Document {
        float FetchDelaySeconds = 0.5f;
        bool FailFetch = false;
        Engine::OrderedMap<std::string, std::string> Values;
    };
    static std::optional<Document> ReadDocument();
    static std::optional<Document> ParseDocument(const std::string& text, const std::string& source);

    DependencyStatus _status = DependencyStatus::Available;
    bool _failNextFetch = false;
    int _fetchReads = 0;
    std::optional<double> _lastFetchUnix;
    Engine::OrderedMap<std::string, std::string> _defaults;
    Engine::OrderedMap<std::string, std::string> _fetched;
    Engine::OrderedMap<std::string, std::string> _active;
    std::string _installationId;
};

}  // namespace Game::Runtime::Services::RemoteConfig
