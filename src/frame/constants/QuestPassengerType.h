/*
 * Numbers the passenger looks from 0 without gaps. GameConstants.cpp uses the number as the row of
 * its resource table, so a value that is moved, inserted or renumbered needs the same change there
 * and in the name list below.
 */
#pragma once
// The look of a special quest passenger; ordinary passengers carry Coach (0).
#include "platform/data/Record.h"

#include <cstdint>

namespace Game::Runtime::Data {

enum class QuestPassengerType : int32_t {
    // AsResource gives Footballer for this value, not Passenger.
    Coach = 0,
    Footballer_Red = 1,
    Footballer_Blue = 2,
    Footballer_White = 3,
    AstronautMale = 4,
    AstronautFemale = 5,
    Cook = 6,
    Doctor = 7,
    GasStationMan = 8,
    Mayor = 9,
    PoliceOfficer = 10,
    Pootler = 11,
    Thief = 12,
    Worker_Orange = 13,
    Worker_White = 14,
    Girl_Pink = 15,
    Man_Blue = 16,
    Man_Green = 17,
    Man_Red = 18,
    Firefighter = 19,
};
RAILTRIP_ENUM_NAMES(QuestPassengerType, Coach, Footballer_Red, Footballer_Blue, Footballer_White, AstronautMale,
                    AstronautFemale, Cook, Doctor, GasStationMan, Mayor, PoliceOfficer, Pootler, Thief, Worker_Orange,
                    Worker_White, Girl_Pink, Man_Blue, Man_Green, Man_Red, Firefighter)

}  // namespace Game::Runtime::Data
