#pragma once
// Coins for the time away. At the start of a gameplay scene and on every return from a pause, a
// player who was away from the location for at least five minutes is offered the coins of the
// time away (counted up to two hours): plain by closing the window, three times for 20 gems, or
// twice for a rewarded ad. One absence pays once: the absence restarts when its coins are
// granted, and a return from the pause that a rewarded ad itself causes does not offer it again.
#include "flow/offline/IOfflineEarningsPresentation.h"
#include "platform/async/Task.h"

#include <cstdint>
#include <memory>

namespace Game::Runtime::Data::Providers {
class LocationDataProvider;
}
namespace Game::Runtime::Services::Economy {
class AdsService;
class GemsSpendSystem;
class RewardSystem;
}  // namespace Game::Runtime::Services::Economy
namespace Game::Runtime::Systems::Train {
class TrainStatsModifierSystem;
}

namespace Game::Runtime::Systems {

class OfflineEarningsSystem final {
public:
    static constexpr int32_t MinOfflineSeconds = 300;
    static constexpr int32_t MaxOfflineSeconds = 7200;
    static constexpr int32_t GemsPrice = 20;
    static constexpr int32_t GemsMultiplier = 3;
    static constexpr int32_t AdsMultiplier = 2;

    OfflineEarningsSystem(Data::Providers::LocationDataProvider& locationDataProvider,
                          IOfflineEarningsPresentation& presentation, Train::TrainStatsModifierSystem& modifierSystem,
                          Services::Economy::GemsSpendSystem& gemsSpendSystem, Services::Economy::RewardSystem& rewardSystem,
                          Services::Economy::AdsService& adsService);

    // Starts the flow and returns at once.
    void ShowOfflineEarnings();

    // The plain reward of an absence, before any multiplier.
    static int32_t Reward(int32_t secondsAway, int32_t averageUpgradesPrice);
    // How often the flow was asked for (start of play, returns from a pause).
    int ShownCount() const { return _shownCount; }
    // Coins paid for time away since the process started.
    static int64_t PaidThisRun() { return s_paid; }
    static void ResetPaidThisRun() { s_paid = 0; }

private:
    Engine::Task<void> Run();

    Data::Providers::LocationDataProvider& _locationDataProvider;
    IOfflineEarningsPresentation& _presentation;
    Train::TrainStatsModifierSystem& _modifierSystem;
    Services::Economy::GemsSpendSystem& _gemsSpendSystem;
    Services::Economy::RewardSystem& _rewardSystem;
    Services::Economy::AdsService& _adsService;
    // A gem payment or an ad of a run is under way: its absence is being paid.
    bool _isPaying = false;
    int _shownCount = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    static inline int64_t s_paid = 0;
};

}  // namespace Game::Runtime::Systems
