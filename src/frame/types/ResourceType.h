#pragma once
// Kinds of resource: coins are the soft currency, gems the hard one, and the kinds from
// FirstProduced on are what stations produce. Quest passengers count as the kinds below 20.
// The number indexes the resource icon sheet, so values never move.
#include "platform/data/Record.h"

#include <cstdint>

namespace Game::Runtime::Data {

enum class ResourceType : int32_t {
    Coin = 0,
    Star = 1,
    Passenger = 2,
    Policeman = 3,
    // Quest firefighters; saves before the name held the number "4", which still reads.
    Firefighter = 4,
    Doctor = 6,
    Astronaut = 8,
    Worker = 10,
    Footballer = 12,
    Chief = 13,
    Thief = 14,
    Gem = 18,
    // Quest wagons on a delivery quest's card.
    Wagon = 19,
    // Station produce.
    Mail = 20,
    Fuel = 21,
    Energy = 22,
    Spices = 23,
    Oil = 24,
    Fabric = 25,
    Wood = 26,
    Ice = 27,
    Crystals = 28,
    Fish = 29,
    Pearls = 30,
    Gold = 31,
    Bricks = 32,
    Steel = 33,
    Coffee = 34,
    Cotton = 35,
    Tea = 36,
    Silk = 37,
    Rice = 38,
    Stone = 39,
    Ore = 40,
    Candy = 41,
    Stardust = 42,
    Cocoa = 43,
    Rubber = 44,
    Books = 45,
    Chalk = 46,
};
RAILTRIP_ENUM_NAMES(ResourceType, Coin, Star, Passenger, Policeman, Firefighter, Doctor, Astronaut, Worker, Footballer, Chief, Thief,
                    Gem, Wagon, Mail, Fuel, Energy, Spices, Oil, Fabric, Wood, Ice, Crystals, Fish, Pearls, Gold, Bricks,
                    Steel, Coffee, Cotton, Tea, Silk, Rice, Stone, Ore, Candy, Stardust, Cocoa, Rubber, Books, Chalk)

inline constexpr int32_t FirstProducedResource = 20;

}  // namespace Game::Runtime::Data
