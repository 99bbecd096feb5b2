/*
 * Declares the calculator that other train code asks for prices, speeds and incomes. It holds no
 * game state of its own: levels come from the stats provider or as arguments, and booster values
 * from the manager. Init must hand over the upgrade configuration before wagon-count and energy
 * prices mean anything, and SetLocationWorld must be called before passenger shares can be worked
 * out. The static methods need neither.
 */
#pragma once
// The game's numeric rules: upgrade prices, speed per level, ticket income, the waiting-time
// multiplier, re-destination shares, quest rewards and the booster effects on them.
// Single precision throughout; "even" rounding is round half to even.
#include "frame/config/MainConfig.h"
#include "frame/config/UpgradeTrainConfig.h"
#include "frame/types/BoosterType.h"

#include <glm/vec3.hpp>

#include <array>
#include <cstdint>

namespace Game::Runtime::Services::Economy {
class BoosterManager;
}

namespace Game::Runtime::Data::Providers {
class TrainStatsDataProvider;
}

namespace Game::Runtime::Gameplay::Train {
namespace Stats {
class IStationDirectory;
}
}  // namespace Game::Runtime::Gameplay::Train

namespace Game::Runtime::Services::Calculations {

// Skin bonuses are not part of these results. TrainStatsModifierSystem adds them on top, so code
// that shows or charges a final price should ask there.
class GameStatsCalculator {
public:
    static constexpr float MoneyBonusMultiplier = 3.0f;

    GameStatsCalculator(Data::Providers::TrainStatsDataProvider& trainStats,
                        ::Game::Runtime::Services::Economy::BoosterManager& boosterManager, const Data::Configs::MainConfig& config);

    // Keeps a copy, so later changes to the caller's configuration are not seen until Init runs
    // again.
    void Init(const Data::Configs::UpgradeTrainConfig& upgradeConfig) { _upgradeConfig = upgradeConfig; }
    // The location world, for the count of active stations; none until the world is built.
    void SetLocationWorld(const Gameplay::Train::Stats::IStationDirectory* world) { _world = world; }

    // ---- Upgrade prices ----
    int32_t GetNextSpeedCost(int32_t level) const { return UpgradePrice(level); }
    // Speed, income and wagon capacity share one price curve, so equal levels cost the same.
    int32_t GetNextIncomeCost(int32_t level) const { return UpgradePrice(level); }
    int32_t GetNextWagonCapacityCost(int32_t level) const { return UpgradePrice(level); }
    int32_t CalculateDiscountPriceWithBooster(int32_t price) const;

    // ---- Speed and income ----
    static float CalculateTrainSpeed(float baseSpeed, int32_t speedLevel, int32_t wagonCapacityLevel);
    static float CalculateIncomeMultiplier(int32_t incomeLevel);
    int32_t CalculateIncomeByTimeMultiplier(float timeMultiplier, int32_t ticketPrice) const;
    int32_t CalculatePassengerIncomeWithBooster(int32_t income) const;
    float CalculateProfitMultiplier() const;
    static float CalculateStationIncomeTimeMultiplicator(int32_t allTime, int32_t timeout, float timeStep,
                                                         float maxValue);
    static float GetMoneyBonusMultiplier() { return MoneyBonusMultiplier; }

    // ---- Passengers, quests, camera ----
    int32_t GetRecalculatePassengersDestinationCount(int32_t passengers) const;
    int32_t CalculateQuestRewardCoinAmount(int32_t coinSum) const;
    // Eight times the quest reward: coinSum 10 at capacity level 3 gives 30 for a quest and 240
    // here.
    int32_t CalculateSideQuestRewardCoinAmount(int32_t coinSum) const { return 8 * CalculateQuestRewardCoinAmount(coinSum); }
    float GetCameraBlendTimeFromPoint(const glm::vec3& a, const glm::vec3& b) const;

    // ---- Fuel, wagon count and station prices ----
    int32_t GetNextWagonCountCost(int32_t wagonLevel) const;
    int32_t GetNextEnergyCapacityCost(int32_t energyLevel) const;
    float CalculateEnergyAmountWithBoosters(float amount) const;
    float CalculatePassengersBoardingTimeWithBooster(float time) const;
    static int32_t CalculateStationTicketPrice(int32_t base, float growth, int32_t level);

    // Shared with the modifier system and the passenger ledger, so a change here shifts payments
    // and passenger counts alike.
    static int32_t RoundHalfEven(float value);

private:
    int32_t UpgradePrice(int32_t level) const;

    Data::Providers::TrainStatsDataProvider& _trainStats;
    ::Game::Runtime::Services::Economy::BoosterManager& _boosterManager;
    // Refers into the MainConfig given to the constructor, which must therefore outlive the
    // calculator.
    const Data::Configs::CameraConfig& _cameraConfig;
    Data::Configs::UpgradeTrainConfig _upgradeConfig;
    // Not owned; the directory must stay alive while it is set here.
    const Gameplay::Train::Stats::IStationDirectory* _world = nullptr;
    // The boosters whose values CalculateProfitMultiplier adds together. An entry added here
    // raises every income that passes through that sum.
    static constexpr std::array<Data::BoosterType, 3> _incomeBoosterTypes{
        Data::BoosterType::AllIncomeMultiplier, Data::BoosterType::X2Profit, Data::BoosterType::X3Profit};
};

}  // namespace Game::Runtime::Services::Calculations
