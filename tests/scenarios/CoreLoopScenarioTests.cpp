#include "app/ScriptedPlayer.h"
#include "support/StationWorld.h"

#include <gtest/gtest.h>

using namespace RailtripTest;

// The scripted player drives to the first station, passengers board one by one through the open
// door, each paying the ticket, then the train drives on and the passengers get off where they
// are bound.
TEST(CoreLoopScenario, BoardsAtFirstStationAndUnloadsAtTheNext) {
    StationWorld world(/*ticket=*/12);
    Game::App::ScriptedPlayer player;
    player.Install(*world.interactor, {200, 400}, 20.0f);

    int frames = 0;
    while (player.StopsMade() < 1 && frames++ < 5000) {
        player.Tick(0.02f);
        world.Frame();
    }
    ASSERT_EQ(player.StopsMade(), 1);
    EXPECT_EQ(player.LastStation(), world.stations[0]);
    const int32_t boarded = world.ledger.PassengersCount();
    ASSERT_GT(boarded, 0);
    EXPECT_EQ(world.ledger.Coins, 12 * boarded);
    EXPECT_EQ(world.ledger.GetUnitsForStation(static_cast<int32_t>(Game::Runtime::Data::StationID::Police)), boarded);
    // One door: boardings at least the boarding time apart.
    for (size_t i = 1; i < world.ledger.BoardTimes.size(); ++i)
        EXPECT_GE(world.ledger.BoardTimes[i] - world.ledger.BoardTimes[i - 1], 0.4 - 0.021) << i;

    frames = 0;
    while (player.StopsMade() < 2 && frames++ < 10000) {
        player.Tick(0.02f);
        world.Frame();
    }
    ASSERT_EQ(player.StopsMade(), 2);
    EXPECT_EQ(player.LastStation(), world.stations[1]);
    EXPECT_EQ(world.ledger.GetUnitsForStation(static_cast<int32_t>(Game::Runtime::Data::StationID::Police)), 0);
    world.RunSeconds(6.0f);
    EXPECT_EQ(world.stations[1]->DeliveryPassengers(), boarded);
}
