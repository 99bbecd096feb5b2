#pragma once
// The game's feature switches and tuning values, with their built-in defaults, and the remote
// experiment values ("experiment_name", "experiment_group") fetched at boot and applied to the
// switches by the gameplay start. Process-wide and reached statically; main thread only.
#include "frame/remote/AutoModeVariant.h"
#include "frame/remote/IRemoteConfigBackend.h"
#include "platform/core/Event.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace Game::Runtime::Services::RemoteConfig {

class RemoteConfigService {
public:
    static constexpr std::string_view REMOTE = "remote_";
    static constexpr std::string_view LocalGroup = "local_group";
    static constexpr std::string_view EXPERIMENT_NAME = "experiment_name";
    static constexpr std::string_view EXPERIMENT_GROUP = "experiment_group";
    static constexpr std::string_view EXPERIMENT_GROUP_BASELINE = "Baseline";
    static constexpr std::string_view EXPERIMENT_GROUP_GROUP_A = "Group_A";
    static constexpr std::string_view EXPERIMENT_GROUP_GROUP_B = "Group_B";
    static constexpr std::string_view EXPERIMENT_GROUP_GROUP_C = "Group_C";
    static constexpr std::string_view PARAM_NONE = "none";
    static constexpr int64_t CacheExpirationSeconds = 3600;
    // Experiment names and groups are a few words; a longer value (a broken or hostile remote
    // file) is cut to this many bytes where it is read, since it goes on every analytics line.
    static constexpr size_t MaxValueLength = 64;
    // The value cut to MaxValueLength bytes at a whole UTF-8 character.
    static std::string CutValue(std::string value);

    // Switches and values: read and written under their names.
    static inline int32_t BalanceConfigIndex = 1;
    static inline int32_t OffersGroup = 0;
    static inline bool FreeUses = false;
    static inline int32_t FreeGems = 10;
    static inline bool GemsForStations = false;
    static inline float InterstitialTime = 120.0f;
    static inline float WithoutRWInterstitialTime = 120.0f;
    static inline bool DynamicInterstitialCooldown = false;
    static inline bool LevelUp = true;
    static inline bool OfflineEarnings = true;
    static inline bool EventQuests = false;
    static inline Data::AutoModeVariant AutoModeVariant = Data::AutoModeVariant::A;
    static inline bool TrainSkins = true;
    static inline bool PassengersMagnet = true;
    static inline bool TapFever = false;
    static inline bool TimeWarp = true;
    static inline bool LocationCycle = true;
    static inline bool LeaderboardStartsFromFirstLocation = false;
    static inline bool UseInstantUpgradeReward = true;

    // Derived from BalanceConfigIndex.
    static bool ShowResources() { return BalanceConfigIndex != 2; }
    static int32_t MinCoinsGems() { return BalanceConfigIndex == 1 ? 2 : BalanceConfigIndex == 2 ? 5 : 0; }
    static bool AddWelcomeMoneyBonus() { return BalanceConfigIndex == 0; }

    static inline Engine::Event<> OnRemoteConfigUpdated;  // after a completed fetch
    static inline Engine::Event<> OnRemoteStateChanged;   // after every ApplyRemoteParams

    // Starts InitAsync without waiting for it.
    static void Init();
    static Engine::Task<void> InitAsync();
    static Engine::Task<void> LoadRemoteConfig(std::shared_ptr<IRemoteConfigBackend> backend);
    static void UpdateRemoteParametersIfNeeded(const IRemoteConfigBackend& backend);
    static void ApplyRemoteParams();
    static void Reset() {}
    static void SetDevBalanceLocal(bool use, int32_t index);
    static Engine::Task<void> GetInstallationTokenAndLog(std::shared_ptr<IRemoteConfigBackend> backend);

    // The back-end Init starts (the local stand-in unless set).
    static void UseBackend(std::shared_ptr<IRemoteConfigBackend> backend);
    static std::shared_ptr<IRemoteConfigBackend> Backend();
    // Every switch back to its built-in default (a fresh process; tests).
    static void RestoreDefaults();
};

}  // namespace Game::Runtime::Services::RemoteConfig
