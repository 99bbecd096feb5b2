/*
 * Fetches the experiment name and group from a back-end, stores them, and later turns them into
 * game switches. InitAsync checks the back-end and starts LoadRemoteConfig, which hands fetched
 * values to UpdateRemoteParametersIfNeeded for the preferences and analytics. The switches change
 * only when ApplyRemoteParams reads those preferences back, so a failed fetch leaves the last
 * stored experiment in force. The preferences are thus the link between the two halves, and the
 * switches themselves are static fields shared by the whole process.
 */
#include "frame/remote/RemoteConfigService.h"

#include "frame/remote/LocalRemoteConfigBackend.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/sdk/DeviceInfo.h"
#include "shared/analytics/GameAnalyticsService.h"

#include <exception>
#include <string>

namespace Game::Runtime::Services::RemoteConfig {

namespace {

// Returned by reference so that UseBackend and Backend can assign the slot; it is built on first
// use and starts out null.
std::shared_ptr<IRemoteConfigBackend>& BackendSlot() {
    static std::shared_ptr<IRemoteConfigBackend> backend;
    return backend;
}

// A remote value as the game uses it: cut, with one line that says so.
std::string ReadValue(std::string value, std::string_view key) {
    if (value.size() <= RemoteConfigService::MaxValueLength) return value;
    const size_t size = value.size();
    value = RemoteConfigService::CutValue(std::move(value));
    Engine::Log::Warning("[RemoteConfig] {0} is {1} bytes long; the game keeps its first {2}", key, size, value.size());
    return value;
}

// The name "experiment_group" is stored under "remote_experiment_group"; writing and reading both
// go through here, so they can't drift apart.
std::string PrefKey(std::string_view name) { return std::string(RemoteConfigService::REMOTE) + std::string(name); }

std::string_view StatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached only by a number outside the listed statuses.
    return "Unknown";
}

}  // namespace

void RemoteConfigService::UseBackend(std::shared_ptr<IRemoteConfigBackend> backend) { BackendSlot() = std::move(backend); }

// The local back-end is made on first demand, so UseBackend has to run before Init to take effect
// for that boot. Setting null brings a new local one at the next call.
std::shared_ptr<IRemoteConfigBackend> RemoteConfigService::Backend() {
    if (!BackendSlot()) BackendSlot() = std::make_shared<LocalRemoteConfigBackend>();
    return BackendSlot();
}

// These values repeat the initialisers in the header, so a changed default has to be changed in
// both places.
void RemoteConfigService::RestoreDefaults() {
    BalanceConfigIndex = 1;
    OffersGroup = 0;
    FreeUses = false;
    FreeGems = 10;
    GemsForStations = false;
    InterstitialTime = 120.0f;
    WithoutRWInterstitialTime = 120.0f;
    DynamicInterstitialCooldown = false;
    LevelUp = true;
    OfflineEarnings = true;
    EventQuests = false;
    AutoModeVariant = Data::AutoModeVariant::A;
    TrainSkins = true;
    PassengersMagnet = true;
    TapFever = false;
    TimeWarp = true;
    LocationCycle = true;
    LeaderboardStartsFromFirstLocation = false;
    UseInstantUpgradeReward = true;
}

void RemoteConfigService::Init() { InitAsync().Forget(); }

Engine::Task<void> RemoteConfigService::InitAsync() {
    // This local pointer keeps the back-end alive across the awaits, even if UseBackend replaces
    // the slot meanwhile.
    auto backend = Backend();
    const DependencyStatus status = co_await backend->CheckAndFixDependenciesAsync();
    if (status != DependencyStatus::Available) {
        Engine::Log::Error("[RemoteConfig] Could not resolve the back-end's dependencies: {0}", StatusName(status));
        // Nothing is fetched and no event is raised; ApplyRemoteParams still works from the stored
        // values.
        co_return;
    }

    try {
        const auto& device = Engine::DeviceInfo::Get();
        backend->SetCrashCustomKey("gpu_vendor", device.GpuVendor);
        backend->SetCrashCustomKey("gpu_name", device.GpuName);
        backend->SetCrashCustomKey("gpu_version", device.GpuVersion);
    } catch (const std::exception&) {
        // The crash keys only add detail to reports.
    }
    backend->SetReportUncaughtExceptionsAsFatal(true);

    // Neither task is awaited, so InitAsync ends before the fetch does. Code that needs the
    // fetched values waits for OnRemoteConfigUpdated.
    GetInstallationTokenAndLog(backend).Forget();
    LoadRemoteConfig(backend).Forget();
}

// The pointer is taken by value: the coroutine may outlive its caller, and a reference could
// dangle after the first suspension.
Engine::Task<void> RemoteConfigService::GetInstallationTokenAndLog(std::shared_ptr<IRemoteConfigBackend> backend) {
    try {
        // Asked for so the back-end registers the installation; neither value is kept or shown.
        (void)co_await backend->GetInstallationIdAsync();
        (void)co_await backend->GetInstallationTokenAsync();
    } catch (const std::exception& e) {
        Engine::Log::Info("[RemoteConfig] Installation request failed: {0}", e.what());
    }
}

Engine::Task<void> RemoteConfigService::LoadRemoteConfig(std::shared_ptr<IRemoteConfigBackend> backend) {
    try {
        Engine::OrderedMap<std::string, std::string> defaults;
        defaults[std::string(EXPERIMENT_NAME)] = "";
        // Set before the fetch, so that the group has a value to fall back on when the remote side
        // names none.
        defaults[std::string(EXPERIMENT_GROUP)] = std::string(EXPERIMENT_GROUP_BASELINE);
        co_await backend->SetDefaultsAsync(std::move(defaults));
        co_await backend->FetchAsync(CacheExpirationSeconds);
        (void)co_await backend->ActivateAsync();
        // Runs whether or not ActivateAsync reported a change, so the active values are stored
        // again after each completed fetch.
        UpdateRemoteParametersIfNeeded(*backend);
        // Raised once the preferences are written, so a listener may call ApplyRemoteParams and
        // get the new values.
        OnRemoteConfigUpdated.Invoke();
    } catch (const RemoteConfigError& e) {
        Engine::Log::Warning("[RemoteConfig] Fetch failed: {0}; the stored values stay", e.what());
    }
}

// Stores and reports the values but leaves the switches alone, so a fetch that ends in mid-play
// does not alter the running game.
void RemoteConfigService::UpdateRemoteParametersIfNeeded(const IRemoteConfigBackend& backend) {
    std::string name = ReadValue(backend.GetString(EXPERIMENT_NAME), EXPERIMENT_NAME);
    Engine::Log::Info("[RemoteConfig] experiment_name: {0}", name);
    // An empty value becomes "none", the same text ApplyRemoteParams falls back on when the key is
    // absent.
    if (name.empty()) name = std::string(PARAM_NONE);
    Engine::PlayerPrefs::SetString(PrefKey(EXPERIMENT_NAME), name);

    std::string group = ReadValue(backend.GetString(EXPERIMENT_GROUP), EXPERIMENT_GROUP);
    Engine::Log::Info("[RemoteConfig] experiment_group: {0}", group);
    if (group.empty()) group = std::string(PARAM_NONE);
    Engine::PlayerPrefs::SetString(PrefKey(EXPERIMENT_GROUP), group);
    // One save covers both keys.
    Engine::PlayerPrefs::Save();

    auto& analytics = Analytics::GameAnalyticsService::Instance();
    analytics.SetAbName(name);
    analytics.SetAbGroup(group);
    analytics.ReceiveAbData();
    analytics.AbDataReceived(name, group);
}

// Reads the preferences and not the back-end, so it needs no finished fetch: on a first run both
// values are "none".
void RemoteConfigService::ApplyRemoteParams() {
    // Values an older build stored uncut are cut here too.
    const std::string name = ReadValue(Engine::PlayerPrefs::GetString(PrefKey(EXPERIMENT_NAME), PARAM_NONE), EXPERIMENT_NAME);
    const std::string group =
        ReadValue(Engine::PlayerPrefs::GetString(PrefKey(EXPERIMENT_GROUP), PARAM_NONE), EXPERIMENT_GROUP);

    auto& analytics = Analytics::GameAnalyticsService::Instance();
    analytics.SetAbName(name);
    analytics.SetAbGroup(group);

    LocationCycle = true;
    // Only an exact "Group_A" turns this on; "Baseline", "Group_B" and "none" all turn it off.
    LeaderboardStartsFromFirstLocation = group == EXPERIMENT_GROUP_GROUP_A;
    // Comes last, so listeners see the switches already set.
    OnRemoteStateChanged.Invoke();
}

std::string RemoteConfigService::CutValue(std::string value) {
    if (value.size() <= MaxValueLength) return value;
    // The byte at this index is the first one dropped. If a three-byte character fills bytes 62 to
    // 64, the loop steps from 64 back to 62 and the result is 62 bytes long.
    size_t end = MaxValueLength;
    // Back to the first byte of a character, so that no half character is left at the end.
    while (end > 0 && (static_cast<unsigned char>(value[end]) & 0xC0) == 0x80) --end;
    value.resize(end);
    return value;
}

void RemoteConfigService::SetDevBalanceLocal(bool use, int32_t index) {
    if (use) {
        // An index other than 1, 2 or 3 keeps the baseline group.
        std::string_view group = EXPERIMENT_GROUP_BASELINE;
        if (index == 1) group = EXPERIMENT_GROUP_GROUP_A;
        if (index == 2) group = EXPERIMENT_GROUP_GROUP_B;
        if (index == 3) group = EXPERIMENT_GROUP_GROUP_C;
        Engine::PlayerPrefs::SetString(LocalGroup, group);
    } else {
        // With use false the index is ignored and the key is removed.
        Engine::PlayerPrefs::DeleteKey(LocalGroup);
    }
    Engine::PlayerPrefs::Save();
}

}  // namespace Game::Runtime::Services::RemoteConfig
