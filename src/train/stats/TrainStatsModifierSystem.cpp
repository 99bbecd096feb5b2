/*
 * Takes the calculator's results and adds what the equipped skin, the boosters and tap fever
 * change. Initialize looks up the equipped skin's record and follows later skin changes, so the
 * queries read a cached pointer instead of searching the catalogue each time. Booster values are
 * fetched at every query. Prices take the booster discount first and the skin discount second;
 * incomes take the profit boosters first and the skin second. ModifiersChanged tells listeners
 * when results they have stored may be out of date.
 */
#include "train/stats/TrainStatsModifierSystem.h"

#include "customization/SkinEquipSystem.h"
#include "frame/providers/TrainStatsDataProvider.h"
#include "economy/boosters/BoosterManager.h"
#include "train/tapfever/TapFeverBonusProvider.h"
#include "train/stats/GameStatsCalculator.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Game::Runtime::Systems::Train {

using Data::BoosterType;
using Services::Calculations::GameStatsCalculator;

TrainStatsModifierSystem::TrainStatsModifierSystem(Gameplay::Customization::SkinService& skinService,
                                                   Gameplay::Customization::SkinEquipSystem& skinEquipSystem,
                                                   ::Game::Runtime::Services::Economy::BoosterManager& boosterManager,
                                                   GameStatsCalculator& calculator,
                                                   Data::Providers::TrainStatsDataProvider& trainStats,
                                                   Gameplay::GameMode::TapFever::TapFeverBonusProvider& tapFeverBonusProvider)
    : _skinService(skinService),
      _skinEquipSystem(skinEquipSystem),
      _boosterManager(boosterManager),
      _calculator(calculator),
      _trainStats(trainStats),
      _tapFeverBonusProvider(tapFeverBonusProvider) {}

void TrainStatsModifierSystem::Initialize() {
    // The event reports only later changes, so the skin already equipped is read once here. Before
    // this runs, skin bonuses count as 0.
    RefreshEquippedItem(_skinService.Equipped());
    _skinSubscription = _skinEquipSystem.SkinEquipped.Subscribe([this](Data::TrainId id) {
        // The record is swapped before the event, or listeners would recalculate with the old
        // skin.
        RefreshEquippedItem(id);
        ModifiersChanged();
    });
    _boosterSubscription = _boosterManager.ChangeBoosterCollection.Subscribe([this](BoosterType type) {
        // The all-income multiplier is read afresh at every payment and needs no refresh.
        if (type == BoosterType::X2Profit || type == BoosterType::X3Profit) ModifiersChanged();
    });
}

void TrainStatsModifierSystem::Dispose() {
    // The handlers capture this, so they must be released before the object goes away.
    _skinSubscription.Reset();
    _boosterSubscription.Reset();
}

void TrainStatsModifierSystem::RefreshEquippedItem(Data::TrainId id) {
    // A null record is allowed; GetSkinBonus then yields 0.
    _equippedSkinItem = _skinService.Collection().GetById(id);
}

int32_t TrainStatsModifierSystem::MathRound(float value) {
    if (!std::isfinite(value)) return 0;
    // Halves go up, also below zero: 2.5 gives 3 and -2.5 gives -2. RoundHalfEven would give 2 for
    // the first, so the two are not interchangeable.
    const float r = std::floor(value + 0.5f);
    if (r >= static_cast<float>(INT32_MAX)) return INT32_MAX;
    if (r <= static_cast<float>(INT32_MIN)) return INT32_MIN;
    return static_cast<int32_t>(r);
}

float TrainStatsModifierSystem::GetSkinBonus(SkinBonusType type) const {
    // Records hold percentages, callers need shares: 15 becomes 0.15.
    return _equippedSkinItem ? _equippedSkinItem->GetBonusPercent(type) * 0.01f : 0.0f;
}

std::pair<float, bool> TrainStatsModifierSystem::GetTrainModifiedSpeed(float baseSpeed, float maxSpeed, float progress,
                                                                       int32_t speedLevel,
                                                                       int32_t capacityLevel) const {
    float s = GameStatsCalculator::CalculateTrainSpeed(baseSpeed, speedLevel, capacityLevel);
    // Progress moves the speed from its level value towards maxSpeed; the clamp keeps it between
    // the two. Boosters and skin come afterwards and may carry it past maxSpeed.
    s = s + std::clamp(progress, 0.0f, 1.0f) * (maxSpeed - s);
    float v = 1.0f;
    const bool boosted = _boosterManager.TryGetBoostValue(v, BoosterType::SpeedMultiplier);
    // The value is an extra share, not a factor. Speed 20 with a value of 0.5 becomes 30, and a 10
    // percent skin then makes it 33.
    if (boosted) s = s + s * v;
    const float skin = GetSkinBonus(SkinBonusType::TrainSpeed);
    if (skin > 0.0f) s = s + skin * s;
    s = s * _tapFeverBonusProvider.SpeedBonus();
    // The flag reports the speed booster alone; skin and tap fever do not set it.
    return {s, boosted};
}

int32_t TrainStatsModifierSystem::GetBoosterCapacityAdditive(int32_t baseSeats) const {
    float v = 1.0f;
    if (!_boosterManager.TryGetBoostValue(v, BoosterType::AddictiveWagonCapacity)) return 0;
    // Rounds up, so a small positive share still adds a seat: 0.25 of 10 seats gives 3.
    return static_cast<int32_t>(std::ceil(v * static_cast<float>(baseSeats)));
}

int32_t TrainStatsModifierSystem::GetSkinCapacityAdditive(int32_t baseSeats) const {
    // Rounds to the nearest seat, so a small bonus may add none: 4 percent of 12 is 0.48 and gives
    // 0, although HasCapacityBonusSkin is true.
    return MathRound(GetSkinBonus(SkinBonusType::TrainCapacity) * static_cast<float>(baseSeats));
}

bool TrainStatsModifierSystem::HasCapacityBonusSkin() const {
    return _equippedSkinItem && _equippedSkinItem->GetBonusPercent(SkinBonusType::TrainCapacity) > 0.0f;
}

int32_t TrainStatsModifierSystem::GetModifiedAllIncome(int32_t income) const {
    const float m = _calculator.CalculateProfitMultiplier();
    // A sum of 0 means no profit booster runs, and multiplying by it would wipe out the income.
    // Income 10 with boosters worth 2 and 3 becomes 50, and a 20 percent skin makes it 60.
    if (m > 0.0f) income = GameStatsCalculator::RoundHalfEven(m * static_cast<float>(income));
    return MathRound((1.0f + GetSkinBonus(SkinBonusType::IncomeCoins)) * static_cast<float>(income));
}

int32_t TrainStatsModifierSystem::GetModifiedResourcesIncome(int32_t amount) const {
    return MathRound((1.0f + GetSkinBonus(SkinBonusType::IncomeResources)) * static_cast<float>(amount));
}

Data::Configs::ResourceCost TrainStatsModifierSystem::GetModifiedResourcesIncome(Data::Configs::ResourceCost cost) const {
    // Coins have their own skin bonus, applied in GetModifiedAllIncome, so the resource bonus must
    // not touch them.
    if (cost.Type == Data::ResourceType::Coin) return cost;
    cost.Amount = GetModifiedResourcesIncome(cost.Amount);
    return cost;
}

int32_t TrainStatsModifierSystem::GetModifiedNextSpeedCost(int32_t level) const {
    return ApplySkinUpgradeDiscount(_calculator.GetNextSpeedCost(level));
}
int32_t TrainStatsModifierSystem::GetModifiedNextIncomeCost(int32_t level) const {
    return ApplySkinUpgradeDiscount(_calculator.GetNextIncomeCost(level));
}
int32_t TrainStatsModifierSystem::GetModifiedNextWagonCapacityCost(int32_t level) const {
    return ApplySkinUpgradeDiscount(_calculator.GetNextWagonCapacityCost(level));
}

int32_t TrainStatsModifierSystem::ApplySkinUpgradeDiscount(int32_t price) const {
    const float d = GetSkinBonus(SkinBonusType::UpgradeDiscount);
    // The deduction is rounded, not the price: 10 percent of 39 is 3.9, so 4 comes off and 35
    // remains.
    if (d > 0.0f) price = price - MathRound(d * static_cast<float>(price));
    // Keeps a discount above 100 percent from producing a negative price.
    return std::max(price, 0);
}

int32_t TrainStatsModifierSystem::GetModifiedAverageUpgradesPrice() const {
    // Summed in 64 bits, as three prices near the int32 limit would overflow. The division drops
    // the remainder: 10 + 16 + 39 = 65 gives 21.
    const int64_t sum = static_cast<int64_t>(GetModifiedNextIncomeCost(_trainStats.IncomeLvl())) +
                        GetModifiedNextSpeedCost(_trainStats.SpeedLvl()) +
                        GetModifiedNextWagonCapacityCost(_trainStats.CapacityLvl());
    return static_cast<int32_t>(sum / 3);
}

int32_t TrainStatsModifierSystem::GetEventSoftReward(float coefficient) const {
    // Profit boosters and the coin skin raise the reward, while price discounts lower the average
    // it starts from.
    return MathRound(static_cast<float>(GetModifiedAllIncome(GetModifiedAverageUpgradesPrice())) * coefficient);
}

int32_t TrainStatsModifierSystem::GetModifiedRewardedAdsSoftCurrencySum() const {
    const float sum = static_cast<float>(GetModifiedNextIncomeCost(_trainStats.IncomeLvl())) +
                      static_cast<float>(GetModifiedNextSpeedCost(_trainStats.SpeedLvl())) +
                      static_cast<float>(GetModifiedNextWagonCapacityCost(_trainStats.CapacityLvl()));
    const float average = sum / 3.0f;
    // Gives whole hundreds and at least 100. Prices that add up to 450 give 4.5, which rounds to
    // the even 4, so 400.
    return 100 * std::max(1, GameStatsCalculator::RoundHalfEven(average * 3.0f / 100.0f));
}

int32_t TrainStatsModifierSystem::GetModifiedNewLocationBonus() const {
    int32_t total = 0;
    // Pays for the first three levels of all three upgrades. Without discounts that is 3 * (10 +
    // 16 + 39) = 195; discounts shrink the bonus too.
    for (int32_t level = 1; level <= 3; ++level)
        total += GetModifiedNextIncomeCost(level) + GetModifiedNextWagonCapacityCost(level) +
                 GetModifiedNextSpeedCost(level);
    return total;
}

}  // namespace Game::Runtime::Systems::Train
