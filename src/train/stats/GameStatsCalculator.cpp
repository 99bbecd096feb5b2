/*
 * Turns levels, prices and waiting times into whole coins or plain factors. Most results start
 * from a closed formula, take in a running booster's value and end in RoundHalfEven, which also
 * keeps them inside int32. Booster values are read at each call and not cached, so a booster that
 * starts or ends shows in the next result. Their meaning differs by method: a share to take off, a
 * factor, a divisor or a replacement.
 */
#include "train/stats/GameStatsCalculator.h"

#include "frame/config/MainConfig.h"
#include "frame/providers/TrainStatsDataProvider.h"
#include "economy/boosters/BoosterManager.h"
#include "train/stats/IStationDirectory.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Game::Runtime::Services::Calculations {

using Data::BoosterType;

GameStatsCalculator::GameStatsCalculator(Data::Providers::TrainStatsDataProvider& trainStats,
                                         ::Game::Runtime::Services::Economy::BoosterManager& boosterManager,
                                         const Data::Configs::MainConfig& config)
    : _trainStats(trainStats), _boosterManager(boosterManager), _cameraConfig(config.Camera) {}

int32_t GameStatsCalculator::RoundHalfEven(float value) {
    // NaN and both infinities become 0. In the default rounding mode nearbyint takes halves to the
    // even neighbour: 2.5 gives 2 and 3.5 gives 4.
    if (!std::isfinite(value)) return 0;
    const float r = std::nearbyint(value);
    // INT32_MAX becomes 2147483648 as a float, so >= is needed to stop a cast that would not fit.
    if (r >= static_cast<float>(INT32_MAX)) return INT32_MAX;
    if (r <= static_cast<float>(INT32_MIN)) return INT32_MIN;
    return static_cast<int32_t>(r);
}

int32_t GameStatsCalculator::UpgradePrice(int32_t level) const {
    // Levels count from 1, as a negative base has no real power of 2.2. Level 1 costs 10, level 2
    // gives 16.5 and costs 16, level 3 costs 39.
    const float p = std::pow(static_cast<float>(level - 1), 2.2f);
    const float x = p * 6.5f + 10.0f;
    const int32_t price = x >= static_cast<float>(INT32_MAX) ? INT32_MAX : static_cast<int32_t>(std::trunc(x));
    return CalculateDiscountPriceWithBooster(price);
}

int32_t GameStatsCalculator::CalculateDiscountPriceWithBooster(int32_t price) const {
    float v = 1.0f;
    if (!_boosterManager.TryGetBoostValue(v, BoosterType::AllPriceDiscount)) return price;
    // The value is the share taken off: 0.3 on a price of 39 is 11.7, rounded to 12, which leaves
    // 27.
    return price - RoundHalfEven(v * static_cast<float>(price));
}

float GameStatsCalculator::CalculateTrainSpeed(float baseSpeed, int32_t speedLevel, int32_t) {
    // Starts at baseSpeed on level 1 and closes in on 35 with ever smaller steps. From 15, level
    // 15 has covered about half the gap and gives roughly 25.
    return baseSpeed + (35.0f - baseSpeed) * (1.0f - std::exp(-0.05f * static_cast<float>(speedLevel - 1)));
}

float GameStatsCalculator::CalculateIncomeMultiplier(int32_t incomeLevel) {
    return 1.0f + 0.1f * static_cast<float>(incomeLevel - 1);
}

int32_t GameStatsCalculator::CalculateIncomeByTimeMultiplier(float timeMultiplier, int32_t ticketPrice) const {
    // Waiting can raise the income but not lower it. Ticket 10, income level 3 and multiplier 1.5
    // give 1.2 * 10 * 1.5 = 18.
    const float m = timeMultiplier < 1.0f ? 1.0f : timeMultiplier;
    const float levelFactor = static_cast<float>(_trainStats.IncomeLvl() - 1) * 0.1f + 1.0f;
    return RoundHalfEven(m * (levelFactor * static_cast<float>(ticketPrice)));
}

int32_t GameStatsCalculator::CalculatePassengerIncomeWithBooster(int32_t income) const {
    float v = 1.0f;
    if (!_boosterManager.TryGetBoostValue(v, BoosterType::PassengerIncomeMultiplier)) return income;
    return RoundHalfEven(v * static_cast<float>(income));
}

float GameStatsCalculator::CalculateProfitMultiplier() const {
    // Values add up: 2 and 3 together give 5, not 6. With no booster running the sum is 0, which
    // callers must read as "no change".
    float sum = 0.0f;
    for (BoosterType type : _incomeBoosterTypes) {
        float v = 1.0f;
        if (_boosterManager.TryGetBoostValue(v, type)) sum += v;
    }
    return sum;
}

float GameStatsCalculator::CalculateStationIncomeTimeMultiplicator(int32_t allTime, int32_t timeout, float timeStep,
                                                                   float maxValue) {
    // Waiting counts only beyond the timeout. With allTime 400, timeout 100 and timeStep 2, 300 /
    // 60 / 2 is 2.5, which rounds to 2 steps and gives 1.2.
    const float waited = static_cast<float>(std::max(allTime - timeout, 0));
    const float steps = timeStep > 0.0f ? static_cast<float>(RoundHalfEven(waited / 60.0f / timeStep)) : 0.0f;
    return std::min(maxValue, 1.0f + 0.1f * steps);
}

int32_t GameStatsCalculator::GetRecalculatePassengersDestinationCount(int32_t passengers) const {
    if (passengers <= 0 || !_world) return 0;
    int32_t active = 0;
    for (auto* station : _world->GetAllStations())
        if (station && station->IsActive()) ++active;
    if (active <= 0) return 1;
    // An even share, but at least 1: 10 passengers over 4 active stations give 2.5, so 2.
    const int32_t c = RoundHalfEven(static_cast<float>(passengers) / static_cast<float>(active));
    return c < 2 ? 1 : c;
}

int32_t GameStatsCalculator::CalculateQuestRewardCoinAmount(int32_t coinSum) const {
    return coinSum * _trainStats.CapacityLvl();
}

float GameStatsCalculator::GetCameraBlendTimeFromPoint(const glm::vec3& a, const glm::vec3& b) const {
    // Height is left out, so only the ground distance counts.
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    const float speed = _cameraConfig.MaxMoveCameraSpeed;
    return speed > 0.0f ? std::sqrt(dx * dx + dz * dz) / speed : 0.0f;
}

int32_t GameStatsCalculator::GetNextWagonCountCost(int32_t wagonLevel) const {
    const auto& wagon = _upgradeConfig.Wagon;
    const int32_t steps = wagonLevel * wagon.IncreaseWagonCostStep;
    return CalculateDiscountPriceWithBooster(RoundHalfEven(wagon.CostWagonMultiplier * static_cast<float>(steps)));
}

int32_t GameStatsCalculator::GetNextEnergyCapacityCost(int32_t energyLevel) const {
    const auto& energy = _upgradeConfig.Energy;
    const int32_t steps = energyLevel * energyLevel * energy.IncreaseCostStep;
    // Grows with the square of the level, and the price discount booster does not apply here.
    return RoundHalfEven(energy.CostMultiplier * static_cast<float>(steps));
}

float GameStatsCalculator::CalculateEnergyAmountWithBoosters(float amount) const {
    float v = 1.0f;
    // The booster's value replaces the amount; it does not multiply it.
    return _boosterManager.TryGetBoostValue(v, BoosterType::InfiniteFuel) ? v : amount;
}

float GameStatsCalculator::CalculatePassengersBoardingTimeWithBooster(float time) const {
    float v = 1.0f;
    // A zero value would divide by zero, so it leaves the time as it is.
    if (!_boosterManager.TryGetBoostValue(v, BoosterType::PassengerBoardingTimeMultiplier) || v == 0.0f) return time;
    return time / v;
}

int32_t GameStatsCalculator::CalculateStationTicketPrice(int32_t base, float growth, int32_t level) {
    // Level 1 costs the base; base 10 with growth 2.5 gives 12.5 at level 2, so 12.
    return RoundHalfEven(static_cast<float>(level - 1) * growth + static_cast<float>(base));
}

}  // namespace Game::Runtime::Services::Calculations
