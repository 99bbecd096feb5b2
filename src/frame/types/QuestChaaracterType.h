/*
 * Numbers the quest characters and registers their names. ResourceType shares some names under
 * other numbers, so the two cannot be cast into each other: Doctor is 3 here and 6 there.
 */
#pragma once
// Quest characters shown with quests and orders.
#include "platform/data/Record.h"

#include <cstdint>

namespace Game::Runtime::Data {

enum class QuestChaaracterType : int32_t {
    Builder = 0,
    Conductor = 1,
    Courier = 2,
    Doctor = 3,
    Electrician = 4,
    Engineer = 5,
    Firefighter = 6,
    Policeman = 7,
    Scientist = 8
};
RAILTRIP_ENUM_NAMES(QuestChaaracterType, Builder, Conductor, Courier, Doctor, Electrician, Engineer, Firefighter,
                    Policeman, Scientist)

}  // namespace Game::Runtime::Data
