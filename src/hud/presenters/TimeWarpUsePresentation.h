#pragma once
// Uses a time warp: a stored one, or one paid for now (gems, an ad), and shows its reward window.
// Nothing is spent when the warp is chosen: the stored warp, the gems or the watched ad are taken
// when the reward is granted, and the reward is granted on any close of its window (Collect, a tap
// outside, the scene ending), so a warp the player chose is never lost and never paid twice.
#include "economy/timewarp/ITimeWarpUsePresentation.h"
#include "economy/timewarp/RewardPlacement.h"
#include "frame/types/ResourceCost.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/di/Hooks.h"

#include <cstdint>
#include <functional>
#include <list>
#include <vector>

namespace Game::Runtime::Data::Providers {
class TrainStatsDataProvider;
}
namespace Game::Runtime::Services::Economy {
class ITimeWarpRewardCalculator;
class ITimeWarpRewardGranter;
class LocationResourcesService;
class TimeWarpActivationSystem;
}  // namespace Game::Runtime::Services::Economy

namespace Game::Runtime::UI {

class WindowManager;

class TimeWarpUsePresentation final : public Services::Economy::ITimeWarpUsePresentation, public Engine::Di::IDisposable {
public:
    using DiInterfaces = Engine::Di::Interfaces<Services::Economy::ITimeWarpUsePresentation, Engine::Di::IDisposable>;
    using Payment = Services::Economy::ITimeWarpUsePresentation::Payment;
    using Reward = std::vector<Data::Configs::ResourceCost>;

    TimeWarpUsePresentation(WindowManager& windows, Services::Economy::TimeWarpActivationSystem& activation,
                            Services::Economy::ITimeWarpRewardCalculator& calculator,
                            Services::Economy::ITimeWarpRewardGranter& granter,
                            Services::Economy::LocationResourcesService& coins,
                            Data::Providers::TrainStatsDataProvider& resources);
    ~TimeWarpUsePresentation() override;

    // False when no warp of that length is stored.
    bool TryUseStored(int32_t minutes) override;
    // A warp paid for by the caller: `pay` runs when the reward is granted.
    void UseImmediate(int32_t minutes, Payment pay = {}) override;

    size_t PendingCount() const { return _pending.size(); }
    int32_t Granted() const { return _granted; }

    // A reward still waiting when the scene ends is granted now, without its flight.
    void Dispose() override;

private:
    struct Pending {
        int32_t Minutes = 0;
        std::vector<Data::Configs::ResourceCost> Reward;
        Payment Pay;
        bool Settled = false;
    };

    void Use(int32_t minutes, Reward reward, Payment pay);
    Engine::Task<void> Show(Pending* pending);
    // Pays and grants once; the placements say where the icons fly from.
    void Settle(Pending& pending, const std::vector<Services::Economy::RewardPlacement>& placements, bool withFlight);
    void Forget(Pending& pending);

    WindowManager& _windows;
    Services::Economy::TimeWarpActivationSystem& _activation;
    Services::Economy::ITimeWarpRewardCalculator& _calculator;
    Services::Economy::ITimeWarpRewardGranter& _granter;
    Services::Economy::LocationResourcesService& _coins;
    Data::Providers::TrainStatsDataProvider& _resources;
    std::list<Pending> _pending;
    Engine::CancellationTokenSource _scope;
    int32_t _granted = 0;
    bool _disposed = false;
};

}  // namespace Game::Runtime::UI
