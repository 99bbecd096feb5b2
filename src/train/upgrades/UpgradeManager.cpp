/*
 * Sells train upgrades and applies them to the saved train record. Purchase picks the way to pay,
 * and Apply raises the level once payment is settled; TryAutoUpgrade is a quieter, coins-only way
 * into the same Apply. Prices and affordability are worked out afresh from the record and the
 * modifier system on each read. Changes in money, modifiers, ads or the discount all end in
 * UpdateStateEvent, which tells listeners to read again. Init must supply the train before new
 * wagons can be coupled on screen.
 */
#include "train/upgrades/UpgradeManager.h"

#include "economy/ads/AdsManager.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/features/PlayerFeatures.h"
#include "economy/rewards/GemsSpendSystem.h"
#include "frame/config/MainConfig.h"
#include "frame/providers/GameDataProvider.h"
#include "frame/providers/TrainStatsDataProvider.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "shared/analytics/GameAnalyticsService.h"
#include "shared/localization/LocKeys.h"
#include "shared/texts/LocalizationExtension.h"
#include "train/stats/GameStatsCalculator.h"
#include "train/stats/TrainStatsModifierSystem.h"
#include "train/upgrades/ITrainUpgrade.h"
#include "train/upgrades/IUpgradePanel.h"
#include "world/audio/AudioManager.h"

#include <cmath>
#include <fmt/format.h>

namespace Game::Runtime::Gameplay::UpgradeSystem {

UpgradeManager::UpgradeManager(Engine::Di::Container& container, const Data::Configs::MainConfig& config,
                               Data::Providers::GameDataProvider& gameDataProvider,
                               Systems::Train::TrainStatsModifierSystem& modifierSystem,
                               Services::Calculations::GameStatsCalculator& calculator,
                               Services::Economy::GemsSpendSystem& gems, Services::Economy::AdsManager& ads,
                               Services::Economy::BoosterManager& boosterManager,
                               Services::Economy::PlayerFeatures& playerFeatures)
    : _diContainer(container),
      _config(config),
      _gameDataProvider(gameDataProvider),
      _trainStats(gameDataProvider.TrainStatsProvider()),
      _modifierSystem(modifierSystem),
      _calculator(calculator),
      _gems(gems),
      _ads(ads),
      _boosterManager(boosterManager),
      _playerFeatures(playerFeatures) {}

UpgradeManager::~UpgradeManager() {
    *_alive = false;
    // The flag goes down first, so an ad callback that still manages to lock it sees false and
    // leaves the manager alone.
    Dispose();
}

// The start sequence has coupled a car for every saved wagon already.
void UpgradeManager::Init(ITrainUpgrade& train) {
    _train = &train;
    _subscriptions += _trainStats.ChangeCurrencyEvent.Subscribe([this](int32_t) { RaiseUpdate(); });
    _subscriptions += _modifierSystem.ModifiersChanged.Subscribe([this] { RaiseUpdate(); });
    _subscriptions += _ads.AdsUpgradeAvailabilityChangedEvent.Subscribe([this] { RaiseUpdate(); });
    _subscriptions += _ads.ChangeRewardAdState.Subscribe([this](bool) { RaiseUpdate(); });
    // The discount booster changes every price when it starts and when it ends.
    _subscriptions += _boosterManager.ChangeBoosterCollection.Subscribe([this](Data::BoosterType type) {
        if (type == Data::BoosterType::AllPriceDiscount) RaiseUpdate();
    });
    // An owned feature (the ad pass) changes the ad offers; only a row on screen shows them.
    _subscriptions += _playerFeatures.OnStateChanged.Subscribe([this] {
        auto* panel = _diContainer.TryResolve<IUpgradePanel>();
        if (panel && panel->IsButtonsShown()) RaiseUpdate();
    });
    // Gives listeners that are already subscribed their first state without waiting for a change.
    RaiseUpdate();
}

void UpgradeManager::Dispose() {
    // The train pointer doubles as the initialised mark, so a second Dispose does nothing.
    // Clearing it also stops a pending ad reward from being applied, because that callback checks
    // it.
    if (!_train) return;
    _train = nullptr;
    _subscriptions.Clear();
}

int32_t UpgradeManager::NextBuySpeedCost() const { return _modifierSystem.GetModifiedNextSpeedCost(CurSpeedLvl()); }
int32_t UpgradeManager::NextBuyIncomeCost() const { return _modifierSystem.GetModifiedNextIncomeCost(CurIncomeLvl()); }
int32_t UpgradeManager::NextBuyWagonCapacityCost() const {
    return _modifierSystem.GetModifiedNextWagonCapacityCost(CurWagonCapacityLvl());
}
int32_t UpgradeManager::NextCost(UpgradeStatsType type) const {
    switch (type) {
        case UpgradeStatsType::Speed: return NextBuySpeedCost();
        case UpgradeStatsType::Income: return NextBuyIncomeCost();
        case UpgradeStatsType::Capacity: return NextBuyWagonCapacityCost();
        default: return 0;
    }
}

int32_t UpgradeManager::CurSpeedLvl() const { return _trainStats.SpeedLvl(); }
int32_t UpgradeManager::CurIncomeLvl() const { return _trainStats.IncomeLvl(); }
int32_t UpgradeManager::CurWagonCapacityLvl() const { return _trainStats.CapacityLvl(); }
int32_t UpgradeManager::CurLevel(UpgradeStatsType type) const {
    switch (type) {
        case UpgradeStatsType::Speed: return CurSpeedLvl();
        case UpgradeStatsType::Income: return CurIncomeLvl();
        case UpgradeStatsType::Capacity: return CurWagonCapacityLvl();
        default: return 0;
    }
}

bool UpgradeManager::IsHasMoney(int32_t cost) const { return _trainStats.IsHasMoney(cost); }
bool UpgradeManager::IsAllWagonCapacityPurchased() const { return _trainStats.IsAllWagonSlotsPurchased(); }

bool UpgradeManager::IsAffordable(UpgradeStatsType type) const {
    switch (type) {
        case UpgradeStatsType::Speed: return IsCanAddSpeed();
        case UpgradeStatsType::Income: return IsCanAddIncome();
        case UpgradeStatsType::Capacity: return IsCanAddCapacity();
        default: return false;
    }
}

// Each stat is judged alone against the same balance, so the count is not how many can be bought
// together. With 100 coins and prices 60, 70 and 120 it gives 2, yet buying the first leaves only
// 40.
int32_t UpgradeManager::CalculateAvailableUpgradesCount() const {
    return static_cast<int32_t>(IsCanAddSpeed()) + static_cast<int32_t>(IsCanAddIncome()) +
           static_cast<int32_t>(IsCanAddCapacity());
}

bool UpgradeManager::CanShowRewardedAd() const {
    return _ads.IsActive() && _ads.IsAvailableRewardAd() && !_ads.PremiumNoAds();
}

bool UpgradeManager::IsCanUpgradeForAd(UpgradeStatsType type) const {
    switch (type) {
        case UpgradeStatsType::Speed:
        case UpgradeStatsType::Income: break;
        case UpgradeStatsType::Capacity:
            if (IsAllWagonCapacityPurchased()) return false;
            break;
        default: return false;
    }
    const int32_t price = NextCost(type);
    return CanShowRewardedAd() && !IsHasMoney(price) && _ads.IsCanUpgradeStatsForAd(price, _trainStats.MyCurrency());
}

bool UpgradeManager::NoAdsPass() const { return _ads.PremiumNoAds(); }

bool UpgradeManager::CanAutoUpgrade(UpgradeStatsType type) const { return IsAffordable(type); }

// Logistic curve that squeezes any value into 0 to 1, with 0.5 at the base. For value 20, base 15
// and steepness 0.2 the exponent is -1 and the result is about 0.73.
float UpgradeManager::SmoothNormalizedDeviation(float value, float base, float steepness) {
    return 1.0f / (1.0f + std::exp(-steepness * (value - base)));
}

std::string_view UpgradeManager::StatName(UpgradeStatsType type) {
    switch (type) {
        case UpgradeStatsType::Speed: return "speed";
        case UpgradeStatsType::Income: return "income";
        case UpgradeStatsType::Capacity: return "capacity";
        default: return "";
    }
}

// Capacity level feeds into the speed as well, so a seat upgrade can change this reading. The bar
// is half full at a speed of 15 and flattens out towards the end instead of hitting a fixed
// maximum.
UpgradeProgress UpgradeManager::CurSpeedProgress() const {
    const float s = Services::Calculations::GameStatsCalculator::CalculateTrainSpeed(
        _gameDataProvider.CurrentMapConfig().Train.Engine.BaseSpeed, CurSpeedLvl(), CurWagonCapacityLvl());
    return {Util::Extensions::LocalizationExtension::AddUnits(s), SmoothNormalizedDeviation(s, 15.0f, 0.2f)};
}

UpgradeProgress UpgradeManager::CurIncomeProgress() const {
    const float m = Services::Calculations::GameStatsCalculator::CalculateIncomeMultiplier(CurIncomeLvl());
    // The bar shows only the fractional part: a multiplier of 2.7 reads x2.7 with the bar at 0.7,
    // and the bar starts again from empty at each whole number.
    return {fmt::format("x{:.1f}", m), m - std::floor(m)};
}

// The text compares all present seats with the total once the last wagon is filled, while the bar
// follows the last wagon alone. With wagons of 10, 10 and 6 seats, a full size of 10 and a start
// of 4, the text is 26/30 and the bar (6 - 4) / (10 - 4), about 0.33.
UpgradeProgress UpgradeManager::CurCapacityProgress() const {
    auto& stats = _trainStats;
    const int32_t last = stats.GetLastWagonCapacity();
    const int32_t full = stats.GetFullLastWagonCapacity();
    const int32_t start = _config.BaseStats.StartCapacity;
    int32_t sum = 0;
    for (const auto& [index, seats] : stats.Wagons()) sum += seats;
    std::string text = fmt::format("{0}/{1}", sum, sum - last + full);
    // The sprite marks a full last wagon on a train that is still below its overall maximum.
    if (last == full && sum != stats.GetMaxTrainCapacity()) text += "<sprite=7>";
    const float span = static_cast<float>(full - start);
    // When the full size equals the starting size there is nothing to fill, so the bar is shown
    // full and a division by zero is avoided.
    return {text, span != 0.0f ? static_cast<float>(last - start) / span : 1.0f};
}

UpgradeProgress UpgradeManager::CurProgress(UpgradeStatsType type) const {
    switch (type) {
        case UpgradeStatsType::Speed: return CurSpeedProgress();
        case UpgradeStatsType::Income: return CurIncomeProgress();
        case UpgradeStatsType::Capacity: return CurCapacityProgress();
        default: return {};
    }
}

void UpgradeManager::UpgradeClicked(UpgradeStatsType type, bool byGems) {
    if (type == UpgradeStatsType::Speed || type == UpgradeStatsType::Income || type == UpgradeStatsType::Capacity)
        Purchase(type, byGems);
}

void UpgradeManager::Purchase(UpgradeStatsType type, bool byGems) {
    // This comes before every way of paying, so a sold-out seat upgrade takes neither gems nor
    // coins and starts no ad.
    if (type == UpgradeStatsType::Capacity && IsAllWagonCapacityPurchased()) {
        if (ShowMessage) ShowMessage(LocKeys::MaxLevel());
        return;
    }
    const std::string stat(StatName(type));
    if (byGems) {
        // A refused gem payment does not fall back to an ad or coins; it only leads to the refresh
        // at the end.
        if (_gems.TrySpendGems(UpgradeByGemsCost, "train_upgrade", "upgrade_" + stat)) Apply(type, "gems");
    } else if (IsCanUpgradeForAd(type)) {
        // No coins change hands; the level comes only once the ad has paid.
        std::weak_ptr<bool> alive = _alive;
        // The call may finish long after this method returns, so both callbacks check the alive
        // flag before touching the manager. Only the first grants a level, and it also needs a
        // train still attached; the second just refreshes the listeners.
        _ads.TryUpgradeStatsForAd(
            stat,
            [this, alive, type] {
                if (auto a = alive.lock(); a && *a && _train) Apply(type, "ads");
            },
            [this, alive] {
                if (auto a = alive.lock(); a && *a) RaiseUpdate();
            });
    } else if (_trainStats.TrySpendCurrency(NextCost(type))) {
        Apply(type, "soft");
    } else {
        if (auto* audio = Audio::AudioManager::Instance) audio->PlayFailUpgradeSound();
        if (ShowMessage) ShowMessage(LocKeys::NotEnoughMoney());
    }
    // Apply has already raised an update on success, so listeners may hear twice about one
    // purchase and must cope with repeats.
    RaiseUpdate();
}

// Failure shows no message and plays no sound, so it can be tried repeatedly. Affordability also
// covers sold-out seats, and the level is applied only after the coins are really taken.
bool UpgradeManager::TryAutoUpgrade(UpgradeStatsType type) {
    if (!IsAffordable(type) || !_trainStats.TrySpendCurrency(NextCost(type))) return false;
    Apply(type, "idle");
    RaiseUpdate();
    return true;
}

// Takes no payment itself: callers must have settled it first. The record is changed before
// analytics and events go out, so listeners read the new level.
void UpgradeManager::Apply(UpgradeStatsType type, std::string_view source) {
    auto& stats = _trainStats;
    int32_t level = 0;
    switch (type) {
        case UpgradeStatsType::Speed:
            stats.SetSpeedLvl(level = stats.SpeedLvl() + 1);
            break;
        case UpgradeStatsType::Income:
            stats.SetIncomeLvl(level = stats.IncomeLvl() + 1);
            break;
        case UpgradeStatsType::Capacity:
            stats.SetCapacityLvl(level = stats.CapacityLvl() + 1);
            // One capacity level gives either a whole new wagon or more seats in the last one,
            // never both.
            if (stats.IsCanAddWagon()) {
                stats.SetWagonLvl(stats.WagonLvl() + 1);
                auto& wagons = stats.Wagons();
                // The new index follows the last entry, so wagons 0, 1 and 2 are followed by 3,
                // and an empty list starts at 0. This relies on the last entry holding the highest
                // index.
                const int32_t next = wagons.empty() ? 0 : (wagons.end() - 1)->first + 1;
                wagons[next] = _config.BaseStats.NextWagonAddCapacity;
                // The record already holds the new wagon when the train is asked to couple it.
                // Without a train only the record grows.
                if (_train) _train->AddWagon(true);
            } else {
                stats.AddCapacityToLastWagon();
            }
            break;
        default: return;
    }
    const std::string name(StatName(type));
    auto& analytics = Services::Analytics::GameAnalyticsService::Instance();
    analytics.OnUpgraded("train", name, source, 0, level);
    if (auto* audio = Audio::AudioManager::Instance) audio->PlaySuccessUpgradeSound();
    stats.SendUpgradeTrainStats(type);
    RaiseUpdate();
    OnUpdateStatsEvent(type);
    // Coin purchases and automatic ones both map to gold here; the OnUpgraded call above keeps
    // them apart by passing the raw source.
    const std::string_view mapped = source == "ads" ? (_ads.PremiumNoAds() ? "ad_pass" : "ad")
                                    : source == "gems" ? "gems"
                                                       : "gold";
    analytics.UpgradeTrain(name, level, mapped);
}

}  // namespace Game::Runtime::Gameplay::UpgradeSystem
