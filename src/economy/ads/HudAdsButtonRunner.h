#pragma once
// Which ad buttons the HUD shows: the all-income booster always, and every spawn timeout one more
// (at most three besides it), taken in turn from the rotation with a coin bonus at every third
// spawn. Boosters that were running when the game was saved get their buttons back at once.
#include "frame/config/MonetizationConfig.h"
#include "frame/save/data/BoosterData.h"
#include "platform/core/Event.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Engine::Di {
class Container;
}
namespace Utils::Timing {
class SyncedTimer;
}
namespace Game::Runtime::Gameplay::GameMode {
class IAutoModeVariantProvider;
}
namespace Game::Runtime::UI {
class AdsButtonHolder;
}

namespace Game::Runtime::Services::Economy {

class BaseAdsButtonWorker;
class BoosterAdsButtonWorker;
class IIdleModeAvailability;
class PlayerFeatures;

class HudAdsButtonRunner {
public:
    HudAdsButtonRunner(const Data::Configs::MonetizationConfig& config, Engine::Di::Container& diContainer,
                       UI::AdsButtonHolder* holder, PlayerFeatures& playerFeatures,
                       Gameplay::GameMode::IAutoModeVariantProvider* autoModeVariantProvider,
                       IIdleModeAvailability* idleModeAvailabilitySystem);
    ~HudAdsButtonRunner();
    HudAdsButtonRunner(const HudAdsButtonRunner&) = delete;
    HudAdsButtonRunner& operator=(const HudAdsButtonRunner&) = delete;

    void Run();
    // True when buttons came back for saved boosters; drops the saved ones that are about to end.
    bool TryRunWithActiveBoosters(std::vector<Data::BoosterData>& boosters);
    BoosterAdsButtonWorker* ShowSpeedBooster();
    bool BindModelWithView(BaseAdsButtonWorker& worker, int index);
    void Dispose();

    bool IsRunning() const { return _isRunning; }
    const std::vector<const Data::Configs::BaseAdsButtonData*>& RuntimePriority() const { return _runtimePriority; }
    std::vector<BaseAdsButtonWorker*> RunningButtons() const;
    BaseAdsButtonWorker* RunningFor(const Data::Configs::BaseAdsButtonData& data) const;
    // One spawn step now (the spawn timer's finish).
    void StartCreateAdsModelProcess();

private:
    void RebuildPriority();
    const Data::Configs::BaseAdsButtonData* GetNextRewardPlacement();
    void CreateFirstAdsModelAndRunProcess();
    BaseAdsButtonWorker* TryStartButton(const Data::Configs::BaseAdsButtonData& data, int32_t lifetime);
    void OnModelRelease(BaseAdsButtonWorker& worker);
    void PlayerFeaturesUpdated();
    const Data::Configs::BaseAdsButtonData* RecordFor(Data::BoosterType type) const;

    const Data::Configs::MonetizationConfig& _config;
    Engine::Di::Container& _diContainer;
    UI::AdsButtonHolder* _holder;
    PlayerFeatures& _playerFeatures;
    Gameplay::GameMode::IAutoModeVariantProvider* _autoModeVariantProvider;
    IIdleModeAvailability* _idleModeAvailabilitySystem;
    std::vector<std::pair<const Data::Configs::BaseAdsButtonData*, std::unique_ptr<BaseAdsButtonWorker>>> _runningButtons;
    // Released workers wait here until the end of their own event.
    std::vector<std::unique_ptr<BaseAdsButtonWorker>> _released;
    std::unique_ptr<Utils::Timing::SyncedTimer> _spawnModelTimer;
    bool _isRunning = false;
    int32_t _spawnIndex = 0;
    int32_t _priorityIndex = 0;
    std::vector<const Data::Configs::BaseAdsButtonData*> _runtimePriority;
    const Data::Configs::BaseAdsButtonData* _leftOutCapacity = nullptr;
    Engine::SubscriptionBag _subscriptions;
    std::vector<std::pair<BaseAdsButtonWorker*, Engine::Subscription>> _releaseSubscriptions;
};

}  // namespace Game::Runtime::Services::Economy
