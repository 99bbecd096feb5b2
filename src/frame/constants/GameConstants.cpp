/*
 * Turns the look of a quest passenger into the resource it counts as, by a table lookup. The
 * enum's number is the row index, so Cook (6) reads row 6 and gives Chief.
 */
#include "frame/constants/GameConstants.h"

namespace Game::Runtime::Data {
namespace {
constexpr ResourceType kAsResource[] = {
    ResourceType::Footballer,  // Coach
    ResourceType::Footballer,  // Footballer_Red
    ResourceType::Footballer,  // Footballer_Blue
    ResourceType::Footballer,  // Footballer_White
    ResourceType::Astronaut,   // AstronautMale
    ResourceType::Astronaut,   // AstronautFemale
    ResourceType::Chief,       // Cook
    ResourceType::Doctor,      // Doctor
    ResourceType::Worker,      // GasStationMan
    ResourceType::Passenger,   // Mayor
    ResourceType::Policeman,   // PoliceOfficer
    ResourceType::Passenger,   // Pootler
    ResourceType::Thief,       // Thief
    ResourceType::Worker,      // Worker_Orange
    ResourceType::Worker,      // Worker_White
    ResourceType::Passenger,   // Girl_Pink
    ResourceType::Passenger,   // Man_Blue
    ResourceType::Passenger,   // Man_Green
    ResourceType::Passenger,   // Man_Red
    ResourceType::Firefighter, // Firefighter
};
// Checks the number of rows only: two swapped rows still compile, so the order has to be kept by
// hand.
static_assert(std::size(kAsResource) == static_cast<size_t>(QuestPassengerType::Firefighter) + 1);
}  // namespace

ResourceType GameConstants::SpecialUnits::AsResource(QuestPassengerType type) {
    const auto index = static_cast<int32_t>(type);
    // The range is tested on the signed number before it is used as an index; -1 or 20 ends here
    // instead of reading outside the table.
    if (index < 0 || index >= static_cast<int32_t>(std::size(kAsResource))) return ResourceType::Passenger;
    return kAsResource[index];
}

}  // namespace Game::Runtime::Data
