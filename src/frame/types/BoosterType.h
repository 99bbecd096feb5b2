/*
 * Gives the boosters fixed numbers and registers their names. The numbers are written out, so
 * reordering the lines changes no value.
 */
#pragma once
// Kinds of timed booster.
#include "platform/data/Record.h"

#include <cstdint>

namespace Game::Runtime::Data {

enum class BoosterType : int32_t {
    SpeedMultiplier = 0,
    AddictiveWagonCapacity = 1,
    PassengerIncomeMultiplier = 2,
    InfiniteFuel = 3,
    PassengerBoardingTimeMultiplier = 4,
    AllPriceDiscount = 5,
    AllIncomeMultiplier = 6,
    X2Profit = 7,
    X3Profit = 8,
    PassengerMagnet = 9
};
// The macro takes its own list of names, so a new kind has to be added here as well as to the
// enum.
RAILTRIP_ENUM_NAMES(BoosterType, SpeedMultiplier, AddictiveWagonCapacity, PassengerIncomeMultiplier, InfiniteFuel,
                    PassengerBoardingTimeMultiplier, AllPriceDiscount, AllIncomeMultiplier, X2Profit, X3Profit,
                    PassengerMagnet)

}  // namespace Game::Runtime::Data
