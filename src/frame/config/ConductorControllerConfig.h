/*
 * Conductor tuning: a base boarding time, a list of prices, and a list of levels that each pair a
 * boarding time with an upgrade cost.
 */
#pragma once
// Conductor prices.
#include "frame/config/ConfigRecord.h"

namespace Game::Runtime::Data::Configs {

struct ConductorLevelConfig {
    float PassengerBoardingTime = 2.0f;
    int32_t UpgradeCost = 100;

    RAILTRIP_FIELDS(ConductorLevelConfig, PassengerBoardingTime, UpgradeCost)
};

struct ConductorControllerConfig {
    float BasePassengerBoardingTime = 4.5f;
    // Empty by default, as Levels is, so code that indexes either list must check its size first.
    std::vector<int32_t> CouductorPrice;
    std::vector<ConductorLevelConfig> Levels;

    RAILTRIP_FIELDS(ConductorControllerConfig, BasePassengerBoardingTime, CouductorPrice, Levels)
};

}  // namespace Game::Runtime::Data::Configs
