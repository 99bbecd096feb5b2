/*
 * Numbers the cargo items and gives the same items their names, in two lists that have to be kept
 * in step.
 */
#pragma once
// The cargo an item wagon carries for a quest (stored as its number in quest data).
#include "platform/data/Record.h"

#include <cstdint>

namespace Game::Runtime::Data {

// Because quest data holds the number, changing or reusing one turns existing records into a
// different item. The values run from 0 to 59 without gaps, so the next new item would take 60.
// Zero is a real item, Asteroid, and not a mark for "no cargo"; PointWagons starts with it and
// uses IsItemWagon to tell whether the item counts.
enum class QuestItemType : int32_t {
    Asteroid = 0, Turbine = 1, Suitcases = 2, MiniAirplane = 3, PizzaContainer = 4, Balls = 5, FirstAidKit = 6,
    Car = 7, GasolineTank_Green = 8, GasolineTank_Blue = 9, UFO = 10, Band_ThievesInCage = 11, Pootler_InCage = 12,
    Telescope = 13, NuclearFuel = 14, Generator = 15, EmptyCage = 16, One_ThiefInCage = 17, PalletBricksRed = 18,
    PalletBricksGray = 19, PalletBricksYellow = 20, MineBoards = 21, MineCamel = 22, MineCow = 23, MineIce = 24,
    MineMines = 25, MinePig = 26, MineSawmill = 27, MineWater = 28, MineWood = 29, AladdinLamp = 30, Carpets = 31,
    BirdCage = 32, RoyalCarriage = 33, GingerbreadMan = 34, Potions = 35, Spindle = 36, Yarn = 37, Moai = 38,
    OilDerrick = 39, Alpaca = 40, CableCar = 41, Carnival = 42, Carnival2 = 43, Coffee = 44, Cup = 45, Book = 46,
    Chemistry1 = 47, Chemistry2 = 48, Chemistry3 = 49, Computer = 50, Laser = 51, Magnet = 52, Robot1 = 53,
    Robot2 = 54, Robot3 = 55, Skeleton1 = 56, Skeleton2 = 57, Skeleton3 = 58, ReactionEngine = 59
};
// Repeats the enumerators in the order of their values, without the numbers. An item added above
// needs its name here too.
RAILTRIP_ENUM_NAMES(QuestItemType, Asteroid, Turbine, Suitcases, MiniAirplane, PizzaContainer, Balls, FirstAidKit, Car,
                    GasolineTank_Green, GasolineTank_Blue, UFO, Band_ThievesInCage, Pootler_InCage, Telescope,
                    NuclearFuel, Generator, EmptyCage, One_ThiefInCage, PalletBricksRed, PalletBricksGray,
                    PalletBricksYellow, MineBoards, MineCamel, MineCow, MineIce, MineMines, MinePig, MineSawmill,
                    MineWater, MineWood, AladdinLamp, Carpets, BirdCage, RoyalCarriage, GingerbreadMan, Potions,
                    Spindle, Yarn, Moai, OilDerrick, Alpaca, CableCar, Carnival, Carnival2, Coffee, Cup, Book,
                    Chemistry1, Chemistry2, Chemistry3, Computer, Laser, Magnet, Robot1, Robot2, Robot3, Skeleton1,
                    Skeleton2, Skeleton3, ReactionEngine)

}  // namespace Game::Runtime::Data
