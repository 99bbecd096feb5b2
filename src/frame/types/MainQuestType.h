/*
 * Numbers the kinds of main quest and registers their names. SideQuestType shares some names under
 * other numbers: DeliveryPassengers is 2 here and 0 there.
 */
#pragma once
// Kinds of main quest.
#include "platform/data/Record.h"

#include <cstdint>

namespace Game::Runtime::Data {

enum class MainQuestType : int32_t {
    VisitStation = 0,
    UpgradeStation = 1,
    DeliveryPassengers = 2,
    DeliveryWagon = 3,
    UnlockBranch = 4,
    Event = 5,
    UpgradeTrainStats = 6
};
RAILTRIP_ENUM_NAMES(MainQuestType, VisitStation, UpgradeStation, DeliveryPassengers, DeliveryWagon, UnlockBranch, Event,
                    UpgradeTrainStats)

}  // namespace Game::Runtime::Data
