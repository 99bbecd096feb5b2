/*
 * Pins two sets of game constants that other data relies on by value: the resource each quest
 * passenger type counts as, and the order of the free-use keys.
 */
#include "frame/constants/GameConstants.h"

#include <gtest/gtest.h>

using namespace Game::Runtime::Data;

TEST(GameConstants, SpecialPassengersCountAsTheirResource) {
    struct Case {
        int32_t type;
        int32_t resource;
    };
    for (auto [type, resource] : std::initializer_list<Case>{
             {0, 12}, {3, 12}, {4, 8}, {5, 8}, {6, 13}, {7, 6}, {8, 10}, {9, 2}, {10, 3},
             {11, 2}, {12, 14}, {13, 10}, {14, 10}, {15, 2}, {18, 2}, {19, 4}, {20, 2}, {-1, 2}}) {
        // The numbers are cast straight to the enum, so -1 goes through the same call and must
        // give resource 2, as type 9 does.
        EXPECT_EQ(static_cast<int32_t>(GameConstants::SpecialUnits::AsResource(static_cast<QuestPassengerType>(type))),
                  resource)
            << "quest passenger type " << type;
    }
}

TEST(GameConstants, FreeUsesListsTheFiveKeysInOrder) {
    const auto& all = GameConstants::FreeUses::All;
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[0], "upgrade_police");
    EXPECT_EQ(all[2], "upgrade_airport");
    EXPECT_EQ(all[4], "all_income");
    EXPECT_EQ(Engine::EnumName(GameConstants::ProductSubtype::no_ads_bundle), "no_ads_bundle");
}
