/*
 * Offers final speeds, seats, prices and incomes to the rest of the train code. The queries are
 * const and work from the cached skin record and live booster values, so they can be called in any
 * order once Initialize has run. ModifiersChanged is the signal to ask again.
 */
#pragma once
// Lays the equipped skin's bonuses, the speed, capacity and profit boosters and the tap-fever
// speed bonus over the plain formulas. Everything that pays, prices or sets speed and seats
// goes through here. Skin steps round half up; the formulas below them round half to even.
#include "frame/types/ResourceCost.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "frame/config/TrainItemsCollectionConfig.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace Game::Runtime::Services::Economy {
class BoosterManager;
}

namespace Game::Runtime::Gameplay::Customization {
class SkinService;
class SkinEquipSystem;
}  // namespace Game::Runtime::Gameplay::Customization

namespace Game::Runtime::Data::Providers {
class TrainStatsDataProvider;
}
namespace Game::Runtime::Services::Calculations {
class GameStatsCalculator;
}
namespace Game::Runtime::Gameplay::GameMode::TapFever {
class TapFeverBonusProvider;
}

namespace Game::Runtime::Systems::Train {

// The container drives the lifetime through IInitializable and IDisposable. All constructor
// arguments are kept as references and must outlive this object.
class TrainStatsModifierSystem final : public Engine::Di::IInitializable, public Engine::Di::IDisposable {
public:
    using DiInterfaces = Engine::Di::Interfaces<Engine::Di::IInitializable, Engine::Di::IDisposable>;
    using SkinBonusType = Data::Configs::SkinBonusType;

    TrainStatsModifierSystem(Gameplay::Customization::SkinService& skinService,
                             Gameplay::Customization::SkinEquipSystem& skinEquipSystem,
                             ::Game::Runtime::Services::Economy::BoosterManager& boosterManager,
                             Services::Calculations::GameStatsCalculator& calculator,
                             Data::Providers::TrainStatsDataProvider& trainStats,
                             Gameplay::GameMode::TapFever::TapFeverBonusProvider& tapFeverBonusProvider);

    void Initialize() override;
    void Dispose() override;

    // (speed, speed booster active)
    std::pair<float, bool> GetTrainModifiedSpeed(float baseSpeed, float maxSpeed, float progress, int32_t speedLevel,
                                                 int32_t capacityLevel) const;
    // Both capacity methods return extra seats, not totals, and both expect the plain wagon seats.
    // Passing a total that already holds one bonus would compound them.
    int32_t GetBoosterCapacityAdditive(int32_t baseSeats) const;
    int32_t GetSkinCapacityAdditive(int32_t baseSeats) const;
    bool HasCapacityBonusSkin() const;
    // Profit boosters and coin skin are both included, so a result must not be passed in a second
    // time.
    int32_t GetModifiedAllIncome(int32_t income) const;
    int32_t GetModifiedResourcesIncome(int32_t amount) const;
    Data::Configs::ResourceCost GetModifiedResourcesIncome(Data::Configs::ResourceCost cost) const;
    int32_t GetModifiedNextSpeedCost(int32_t level) const;
    int32_t GetModifiedNextIncomeCost(int32_t level) const;
    int32_t GetModifiedNextWagonCapacityCost(int32_t level) const;
    // Expects a price that already holds the booster discount, as the three upgrade price methods
    // supply it.
    int32_t ApplySkinUpgradeDiscount(int32_t price) const;
    int32_t GetModifiedAverageUpgradesPrice() const;
    int32_t GetEventSoftReward(float coefficient) const;
    int32_t GetModifiedRewardedAdsSoftCurrencySum() const;
    int32_t GetModifiedNewLocationBonus() const;

    static int32_t MathRound(float value);
    float GetSkinBonus(SkinBonusType type) const;

    // Raised after a skin change and when the X2Profit or X3Profit booster changes. Speed and
    // capacity boosters do not raise it; who depends on those must follow the booster manager
    // directly.
    Engine::Event<> ModifiersChanged;

private:
    // Must run before ModifiersChanged is raised, as GetSkinBonus reads what it stores.
    void RefreshEquippedItem(Data::TrainId id);

    Gameplay::Customization::SkinService& _skinService;
    Gameplay::Customization::SkinEquipSystem& _skinEquipSystem;
    ::Game::Runtime::Services::Economy::BoosterManager& _boosterManager;
    Services::Calculations::GameStatsCalculator& _calculator;
    Data::Providers::TrainStatsDataProvider& _trainStats;
    Gameplay::GameMode::TapFever::TapFeverBonusProvider& _tapFeverBonusProvider;
    // The catalogue entry; the catalogue lives for the whole run.
    const Data::Configs::TrainItemConfig* _equippedSkinItem = nullptr;
    // Held as members so that Dispose can end the callbacks, which use this object.
    Engine::Subscription _skinSubscription;
    Engine::Subscription _boosterSubscription;
};

}  // namespace Game::Runtime::Systems::Train
