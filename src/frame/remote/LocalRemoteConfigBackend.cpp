/*
 * Answers the remote configuration calls from a local JSON document. FetchAsync reads the
 * document, waits as long as it asks, and sets its values aside; GetString sees them only after
 * ActivateAsync has copied them over, and otherwise falls back to the texts given to
 * SetDefaultsAsync. Crash reporter calls become log lines, and the installation identity is a
 * random id made on first request.
 */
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
    return Engine::Json::ReadFileText(path.string(), Engine::Json::OverrideFileLimits.MaxBytes, "RemoteConfig");
}

}  // namespace

std::optional<LocalRemoteConfigBackend::Document> LocalRemoteConfigBackend::ReadDocument() {
    // The data folder's file, when it reads; else the shipped one.
    if (!Engine::Resources::DataDir().empty()) {
        const auto path = std::filesystem::path(Engine::Resources::DataDir()) / std::string(FileName);
        // A file that is absent, unreadable or not a proper document does not end the search; the
        // shipped asset is tried next.
        if (const auto text = ReadFile(path))
            if (auto doc = ParseDocument(*text, path.string())) return doc;
    }
    if (!Engine::Resources::Exists(AssetName)) return std::nullopt;
    const auto text = Engine::Resources::LoadText(AssetName);
    return text ? ParseDocument(*text, std::string(AssetName)) : std::nullopt;
}

std::optional<LocalRemoteConfigBackend::Document> LocalRemoteConfigBackend::ParseDocument(const std::string& text,
                                                                                        const std::string& source) {
    // Parse names the file itself when the text is not JSON or is over a limit.
    const auto json = Engine::Json::Parse(text, source, Engine::Json::OverrideFileLimits);
    if (!json) return std::nullopt;
    if (!json->is_object()) {
        Engine::Log::Warning("[RemoteConfig] {0} is not a remote-values document; the defaults stay", source);
        return std::nullopt;
    }
    // A field that is absent or of the wrong type leaves the Document's own initial value, so a
    // partial file is accepted.
    Document doc;
    // The delay is held between 0 and 60 seconds: 300 becomes 60 and -1 becomes 0.
    if (auto it = json->find("FetchDelaySeconds"); it != json->end() && it->is_number())
        doc.FetchDelaySeconds = std::clamp(it->get<float>(), 0.0f, 60.0f);
    if (auto it = json->find("FailFetch"); it != json->end() && it->is_boolean()) doc.FailFetch = it->get<bool>();
    if (auto it = json->find("Values"); it != json->end() && it->is_object()) {
        // One wrong value does not cost the others, and a single warning covers them all: from
        // "a": "1", "b": 2, "c": true only "a" is kept, and the log reports 2 left out, the first
        // being "b".
        size_t notText = 0;
        std::string first;
        for (auto v = it->begin(); v != it->end(); ++v) {
            if (v->is_string()) {
                doc.Values[v.key()] = v->get<std::string>();
            } else if (notText++ == 0) {
                first = v.key();
            }
        }
        if (notText > 0)
            Engine::Log::Warning("[RemoteConfig] {0}: {1} value(s) are not texts and are left out (the first: \"{2}\")",
                                 source, notText, first);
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
    // Made once and then kept in this object, so repeated calls and the tokens built on it agree.
    if (_installationId.empty()) {
        static constexpr char digits[] = "0123456789abcdef";
        for (int i = 0; i < 22; ++i) _installationId += digits[Engine::Random::Range(0, 16)];
    }
    co_return _installationId;
}

Engine::Task<std::string> LocalRemoteConfigBackend::GetInstallationTokenAsync() {
    const std::string id = co_await GetInstallationIdAsync();
    // The token contains the installation id, so it needs the same discretion as the id itself.
    co_return "local." + id + "." + std::to_string(Engine::Clock::UnixSeconds());
}

Engine::Task<void> LocalRemoteConfigBackend::SetDefaultsAsync(Engine::OrderedMap<std::string, std::string> defaults) {
    // Replaces the earlier defaults as a whole; keys missing from the new map are gone.
    _defaults = std::move(defaults);
    co_return;
}

Engine::Task<void> LocalRemoteConfigBackend::FetchAsync(int64_t cacheExpirationSeconds) {
    const double now = Engine::Clock::UnixSecondsPrecise();
    // With an expiry of 3600, a fetch 100 seconds after a successful one returns at once and keeps
    // the values. The first fetch has no time to compare and goes ahead.
    if (_lastFetchUnix && now - *_lastFetchUnix < static_cast<double>(cacheExpirationSeconds)) co_return;

    ++_fetchReads;
    // Read before the wait, because the document sets its length; without one the wait is half a
    // second.
    const auto doc = ReadDocument();
    co_await Engine::Async::DelayRealtime(doc ? doc->FetchDelaySeconds : 0.5f);
    // Thrown before the values or the fetch time are touched, so earlier values stay and the next
    // attempt is not held back by the cache period. The one-time failure flag is cleared first, so
    // it spoils one fetch only.
    if (_failNextFetch || (doc && doc->FailFetch)) {
        _failNextFetch = false;
        throw RemoteConfigError("the fetch did not complete");
    }
    // A missing document counts as a successful fetch of nothing: after activation the defaults
    // answer for every key.
    _fetched = doc ? doc->Values : Engine::OrderedMap<std::string, std::string>{};
    _lastFetchUnix = Engine::Clock::UnixSecondsPrecise();
}

Engine::Task<bool> LocalRemoteConfigBackend::ActivateAsync() {
    // Compared before the copy, since afterwards the two maps would be equal. Activating twice
    // without new values gives false the second time.
    const bool changed = !(_active == _fetched);
    _active = _fetched;
    co_return changed;
}

std::string LocalRemoteConfigBackend::GetString(std::string_view key) const {
    const std::string k(key);
    // A key that is present with an empty text still wins over its default.
    if (const auto* v = _active.TryGet(k)) return *v;
    if (const auto* v = _defaults.TryGet(k)) return *v;
    return {};
}

}  // namespace Game::Runtime::Services::RemoteConfig
