/*
 * Splits the upgrade numbers into four nested records held by value, one each for income, wagons,
 * speed and energy. The records share field names such as CostMultiplier, but each keeps its own
 * value: 1.2 for income and 1.1 for speed and energy by default.
 */
#pragma once
// Wagon and fuel numbers of a location's upgrades (upgrade prices come from the stat formulas).
#include "frame/config/ConfigRecord.h"

namespace Game::Runtime::Data::Configs {

struct UpgradeTrainConfig {
    // The data spells AdditiveConstantSum with a Latin C.
    struct IncomeConfig {
        int32_t IncreaseCostStep = 50;
        float CostMultiplier = 1.2f;
        float AddIncomeValue = 1.5f;
        int32_t AdditiveConstantSum = 4;

        RAILTRIP_FIELDS(IncomeConfig, IncreaseCostStep, CostMultiplier, AddIncomeValue, AdditiveConstantSum)
    };

    struct WagonConfig {
        int32_t IncreaseCapacityCostStep = 100;
        float CostCapacityMultiplier = 1.1f;
        int32_t IncreaseWagonCostStep = 100;
        float CostWagonMultiplier = 1.1f;
        // The default 10 divides both caps below, so a capacity raised from 10 in such steps meets
        // 20 and 30 exactly; a step of 15 would go from 10 to 25, past the head wagon's cap.
        int32_t AddWagonCapacityValue = 10;
        int32_t MaxCapacitySimpleWagon = 30;
        int32_t MaxCapacityHeadWagon = 20;

        RAILTRIP_FIELDS(WagonConfig, IncreaseCapacityCostStep, CostCapacityMultiplier, IncreaseWagonCostStep,
                        CostWagonMultiplier, AddWagonCapacityValue, MaxCapacitySimpleWagon, MaxCapacityHeadWagon)
    };

    struct SpeedConfig {
        float CostMultiplier = 1.1f;

        RAILTRIP_FIELDS(SpeedConfig, CostMultiplier)
    };

    struct EnergyConfig {
        int32_t IncreaseCostStep = 30;
        float CostMultiplier = 1.1f;
        float EnergyCapacityPercentMultiplier = 0.1f;

        RAILTRIP_FIELDS(EnergyConfig, IncreaseCostStep, CostMultiplier, EnergyCapacityPercentMultiplier)
    };

    IncomeConfig Income;
    WagonConfig Wagon;
    SpeedConfig Speed;
    EnergyConfig Energy;

    RAILTRIP_FIELDS(UpgradeTrainConfig, Income, Wagon, Speed, Energy)
};

}  // namespace Game::Runtime::Data::Configs
