#pragma once
// The timed boosters of the gameplay scene: at most one per type, made from the booster table,
// counted down in whole seconds, lengthened, ended, and reported to the train's formulas, the
// saved booster list and the HUD. The capacity booster of a player who owns unlimited capacity
// never ends.
#include "economy/boosters/Booster.h"
#include "frame/config/BoostersConfig.h"
#include "frame/providers/BoosterEvents.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"

#include <map>
#include <memory>
#include <vector>

namespace Game::Runtime::Data::Configs {
struct MainConfig;
}
namespace Game::Runtime::Services::PlayerTime {
class PlayerTimeService;
}

namespace Game::Runtime::Services::Economy {

class PlayerFeatures;

class BoosterManager final : public Data::Providers::BoosterEvents, public Engine::Di::IDisposable {
public:
    using BoosterType = Data::BoosterType;
    using DiInterfaces = Engine::Di::Interfaces<Data::Providers::BoosterEvents, Engine::Di::IDisposable>;

    BoosterManager(const Data::Configs::MainConfig& config, PlayerTime::PlayerTimeService& playerTimeService,
                   PlayerFeatures& playerFeatures);
    ~BoosterManager() override;

    // Follows the owned features from now on (the capacity booster of unlimited capacity).
    void Run();

    bool IsHasBooster(BoosterType type) const;
    // Seconds below 1 run one cycle of the type's row. An active type fails without `append`;
    // with it the booster runs exactly `seconds` longer.
    bool TryActiveOrAppendBooster(BoosterType type, Booster*& booster, int32_t seconds, bool append);
    bool TryActiveBooster(BoosterType type, Booster*& booster, int32_t seconds = -1) {
        return TryActiveOrAppendBooster(type, booster, seconds, false);
    }
    // One more cycle.
    void AppendTime(Booster& booster);

    // Value 1 and false when the type does not run or has no row.
    bool TryGetBoostValue(float& value, BoosterType type) const;
    int32_t GetBoosterActiveTime(BoosterType type) const;
    int32_t GetActiveRemainingTime(BoosterType type) const;
    const Booster* GetActive(BoosterType type) const;
    std::vector<BoosterType> ActiveTypes() const;

    void Dispose() override;

    // A type became active or an active booster expired.
    Engine::Event<BoosterType> ChangeBoosterCollection;

    // Boosters started in this process, and the manager of the live gameplay scene (the run report).
    static int32_t StartedCount() { return _startedCount; }
    static void ResetStartedCount() { _startedCount = 0; }
    static const BoosterManager* Current() { return _current; }

private:
    void Refresh();
    void OnBoosterEnded(Booster& booster);

    std::map<BoosterType, std::unique_ptr<Booster>> _activeBoosters;
    const Data::Configs::BoostersConfig& _config;
    PlayerTime::PlayerTimeService& _playerTimeService;
    PlayerFeatures& _playerFeatures;
    std::map<BoosterType, Engine::Subscription> _endSubscriptions;
    Engine::Subscription _featuresSubscription;
    // Ended boosters are let go outside their own timer's callbacks.
    std::vector<std::unique_ptr<Booster>> _retired;
    int32_t _endHandlerDepth = 0;
    static inline int32_t _startedCount = 0;
    static inline const BoosterManager* _current = nullptr;
};

}  // namespace Game::Runtime::Services::Economy
