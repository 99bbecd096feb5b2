#pragma once
// The analytics back-end that offers remote configuration, its installation identity and its
// crash reporter, as the remote values see them. Failures arrive as RemoteConfigError.
#include "platform/async/Task.h"
#include "platform/data/OrderedMap.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Game::Runtime::Services::RemoteConfig {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing, UnavailableOther };

class RemoteConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class IRemoteConfigBackend {
public:
    virtual ~IRemoteConfigBackend() = default;

    virtual Engine::Task<DependencyStatus> CheckAndFixDependenciesAsync() = 0;

    virtual void SetCrashCustomKey(std::string_view key, std::string_view value) = 0;
    virtual void SetReportUncaughtExceptionsAsFatal(bool fatal) = 0;

    // Never to be stored, logged or passed on.
    virtual Engine::Task<std::string> GetInstallationIdAsync() = 0;
    virtual Engine::Task<std::string> GetInstallationTokenAsync() = 0;

    virtual Engine::Task<void> SetDefaultsAsync(Engine::OrderedMap<std::string, std::string> defaults) = 0;
    virtual Engine::Task<void> FetchAsync(int64_t cacheExpirationSeconds) = 0;
    virtual Engine::Task<bool> ActivateAsync() = 0;
    // The activated value, else the default, else empty.
    virtual std::string GetString(std::string_view key) const = 0;
};

}  // namespace Game::Runtime::Services::RemoteConfig
