#include "frame/remote/LocalRemoteConfigBackend.h"

#include "platform/async/Awaitables.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/data/Json.h"
#include "platform/resources/Resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Game::Runtime::Services::RemoteConfig {

namespace {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::optional<LocalRemoteConfigBackend::Document> LocalRemoteConfigBackend::ReadDocument() {
    std::optional<std::string> text;
    std::string source;
    if (!Engine::Resources::DataDir().empty()) {
        const auto path = std::filesystem::path(Engine::Resources::DataDir()) / std::string(FileName);
        text = ReadFile(path);
        source = path.string();
    }
    if (!text && Engine::Resources::Exists(AssetName)) {
        text = Engine::Resources::LoadText(AssetName);
        source = std::string(AssetName);
    }
    if (!text) return std::nullopt;

    // Parse names the file itself when the text is not JSON.
    const auto json = Engine::Json::Parse(*text, source);
    if (!json) return std::nullopt;
    if (!json->is_object()) {
        Engine::Log::Warning("[RemoteConfig] {0} is not a remote-values document; the defaults stay", source);
        return std::nullopt;
    }
    Document doc;
    if (auto it = json->find("FetchDelaySeconds"); it != json->end() && it->is_number())
        doc.FetchDelaySeconds = std::max(0.0f, it->get<float>());
    if (auto it = json->find("FailFetch"); it != json->end() && it->is_boolean()) doc.FailFetch = it->get<bool>();
    if (auto it = json->find("Values"); it != json->end() && it->is_object()) {
        for (auto v = it->begin(); v != it->end(); ++v) {
            if (v->is_string())
                doc.Values[v.key()] = v->get<std::string>();
            else
                Engine::Log::Warning("[RemoteConfig] {0}: value \"{1}\" is not a text and is left out", source, v.key());
        }
    }
    return doc;
}

Engine::Task<DependencyStatus> LocalRemoteConfigBackend::CheckAndFixDependenciesAsync() { co_return _status; }

void LocalRemoteConfigBackend::SetCrashCustomKey(std::string_view key, std::string_view value) {
    Engine::Log::Info("[Crash] {0} = {1}", key, value);
}

void LocalRemoteConfigBackend::SetReportUncaughtExceptionsAsFatal(bool fatal) {
    Engine::Log::Info("[Crash] Uncaught exceptions are {0}", fatal ? "fatal" : "not fatal");
}

Engine::Task<std::string> LocalRemoteConfigBackend::GetInstallationIdAsync() {
    if (_installationId.empty()) {
        static constexpr char digits[] = "0123456789abcdef";
        for (int i = 0; i < 22; ++i) _installationId += digits[Engine::Random::Range(0, 16)];
    }
    co_return _installationId;
}

Engine::Task<std::string> LocalRemoteConfigBackend::GetInstallationTokenAsync() {
    const std::string id = co_await GetInstallationIdAsync();
    co_return "local." + id + "." + std::to_string(Engine::Clock::UnixSeconds());
}

Engine::Task<void> LocalRemoteConfigBackend::SetDefaultsAsync(Engine::OrderedMap<std::string, std::string> defaults) {
    _defaults = std::move(defaults);
    co_return;
}

Engine::Task<void> LocalRemoteConfigBackend::FetchAsync(int64_t cacheExpirationSeconds) {
    const double now = Engine::Clock::UnixSecondsPrecise();
    if (_lastFetchUnix && now - *_lastFetchUnix < static_cast<double>(cacheExpirationSeconds)) co_return;

    ++_fetchReads;
    const auto doc = ReadDocument();
    co_await Engine::Async::DelayRealtime(doc ? doc->FetchDelaySeconds : 0.5f);
    if (_failNextFetch || (doc && doc->FailFetch)) {
        _failNextFetch = false;
        throw RemoteConfigError("the fetch did not complete");
    }
    _fetched = doc ? doc->Values : Engine::OrderedMap<std::string, std::string>{};
    _lastFetchUnix = Engine::Clock::UnixSecondsPrecise();
}

Engine::Task<bool> LocalRemoteConfigBackend::ActivateAsync() {
    const bool changed = !(_active == _fetched);
    _active = _fetched;
    co_return changed;
}

std::string LocalRemoteConfigBackend::GetString(std::string_view key) const {
    const std::string k(key);
    if (const auto* v = _active.TryGet(k)) return *v;
    if (const auto* v = _defaults.TryGet(k)) return *v;
    return {};
}

}  // namespace Game::Runtime::Services::RemoteConfig
