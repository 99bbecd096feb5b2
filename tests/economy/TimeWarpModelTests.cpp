// The time-warp model without a scene: the yield of a snapshot over a stretch of time, and the
// stock of stored warps with its saved form.
#include "economy/timewarp/TimeWarpService.h"
#include "economy/timewarp/TimeWarpYieldModel.h"
#include "frame/save/Repository.h"
#include "frame/save/data/GameStateData.h"

#include <gtest/gtest.h>

#include <vector>

namespace EconomyTest {
namespace {

using namespace Game::Runtime::Services::Economy;
using Game::Runtime::Data::ResourceType;
using Cost = Game::Runtime::Data::Configs::ResourceCost;

StationSnapshot Station(int32_t ticket, float spawnInterval, int32_t maxSpawn, ResourceType resource = ResourceType::Coin,
                        int32_t perPassenger = 0) {
    StationSnapshot s;
    s.TicketPrice = ticket;
    s.SpawnInterval = spawnInterval;
    s.MaxSpawn = maxSpawn;
    s.Resource = resource;
    s.ResourcePerPassenger = perPassenger;
    s.BoardingTimePerPassenger = 0.4f;
    return s;
}

TimeWarpContext Context(std::vector<StationSnapshot> stations, float track = 1000.0f, float speed = 10.0f,
                        int32_t capacity = 10, float income = 1.0f) {
    TimeWarpContext c;
    c.Train = {capacity, speed, income};
    for (size_t i = 0; i < stations.size(); ++i) stations[i].OrderIndex = static_cast<int32_t>(i);
    c.Stations = std::move(stations);
    c.TrackLength = track;
    return c;
}

TEST(TimeWarpYield, PaysWhatTheOpenStationsEarnInTheWarpsMinutes) {
    // Cycle = track / speed + 0.4 s x seats; each station boards min(cycle / spawn, max, seats)
    // per cycle; passengers = seconds / cycle x boarded x 0.7.
    struct Case {
        const char* name;
        TimeWarpContext context;
        float seconds;
        std::vector<Cost> expected;
    };
    const std::vector<Case> cases{
        // 180 / 104 x 8 x 0.7 = 9.69 passengers at 5 coins: 48.46.
        {"one station, 3 minutes", Context({Station(5, 2.0f, 8)}), 180.0f, {{ResourceType::Coin, 48}}},
        {"income level 3 adds a fifth", Context({Station(5, 2.0f, 8)}, 1000.0f, 10.0f, 10, 1.2f), 180.0f,
         {{ResourceType::Coin, 58}}},
        // The seats bound the boarding: 104 / 2 = 52 spawned, 50 waiting, 10 seats.
        {"seats bound the boarding", Context({Station(5, 2.0f, 50)}), 180.0f, {{ResourceType::Coin, 61}}},
        // Spawning bounds it: cycle 14 s, 14 / 7 = 2 per cycle; 600 / 14 x 2 x 0.7 x 3 = 180.
        {"spawning bounds it", Context({Station(3, 7.0f, 20)}, 100.0f, 10.0f), 600.0f, {{ResourceType::Coin, 180}}},
        {"produce counted per passenger", Context({Station(5, 2.0f, 8, ResourceType::Mail, 2)}), 180.0f,
         {{ResourceType::Coin, 48}, {ResourceType::Mail, 19}}},
        {"two stations of one produce give one entry",
         Context({Station(5, 2.0f, 8, ResourceType::Fuel, 1), Station(1, 2.0f, 8, ResourceType::Mail, 1),
                  Station(5, 2.0f, 8, ResourceType::Fuel, 1)}),
         180.0f, {{ResourceType::Coin, 106}, {ResourceType::Fuel, 20}, {ResourceType::Mail, 10}}},
        {"no produce, no entry", Context({Station(5, 2.0f, 8, ResourceType::Mail, 0)}), 180.0f, {{ResourceType::Coin, 48}}},
        {"a station that boards nobody adds nothing", Context({Station(5, 2.0f, 0), Station(5, 2.0f, 8)}), 180.0f,
         {{ResourceType::Coin, 48}}},
        {"no open station earns nothing", Context({}), 180.0f, {{ResourceType::Coin, 0}}},
        {"a train with no speed earns nothing", Context({Station(5, 2.0f, 8)}, 1000.0f, 0.0f), 180.0f,
         {{ResourceType::Coin, 0}}},
        {"no time, no coins", Context({Station(5, 2.0f, 8)}), 0.0f, {{ResourceType::Coin, 0}}},
    };
    TimeWarpYieldModel model;
    for (const auto& c : cases) EXPECT_EQ(model.Calculate(c.context, c.seconds), c.expected) << c.name;
}

TEST(TimeWarpYield, HalvesRoundToTheEvenNeighbour) {
    // One seat, a 10 s cycle (9.6 s of rails and 0.4 s of boarding), one passenger a cycle at one
    // coin: these seconds land the coins on 2.5 and 3.5 exactly in single precision.
    TimeWarpYieldModel model;
    struct Case { float seconds; int32_t coins; };
    for (auto [seconds, coins] : std::initializer_list<Case>{{35.7142868f, 2}, {50.0f, 4}}) {
        auto context = Context({Station(1, 1.0f, 5)}, 96.0f, 10.0f, 1);
        EXPECT_EQ(model.Calculate(context, seconds).front().Amount, coins) << seconds;
    }
}

TEST(TimeWarpStock, AddsRemovesAndDropsAnEmptyLength) {
    Game::Runtime::Data::GameStateData state;
    TimeWarpService service(state);
    int changes = 0;
    auto s = service.OnChanged.Subscribe([&] { ++changes; });
    service.Add(3, 10);
    EXPECT_EQ(service.GetCount(3), 10);
    for (int i = 0; i < 9; ++i) service.Remove(3, 1);
    EXPECT_EQ(service.GetCount(3), 1);
    EXPECT_EQ(changes, 10);
    service.Remove(5, 1);
    EXPECT_EQ(changes, 10) << "removing from a length not held raises nothing";
    service.Remove(3, 1);
    EXPECT_EQ(service.GetCount(3), 0);
    EXPECT_FALSE(state.TimeWarp->Warps->contains(3)) << "an empty length is dropped";
    service.Add(20, 2);
    service.Remove(20, 5);
    EXPECT_FALSE(state.TimeWarp->Warps->contains(20)) << "below zero drops it too";
}

TEST(TimeWarpStock, IsSavedUnderTheMinutesAsText) {
    using Game::Runtime::Services::SaveLoad::Repository;
    Game::Runtime::Data::GameStateData state;
    TimeWarpService(state).Add(3, 10);
    const std::string text = Repository::Serialize(state);
    EXPECT_NE(text.find(R"("TimeWarp":{"Warps":{"3":10}})"), std::string::npos) << text;

    Game::Runtime::Data::GameStateData missing;
    TimeWarpService fresh(missing);
    ASSERT_TRUE(missing.TimeWarp && missing.TimeWarp->Warps) << "a missing record is created empty";
    EXPECT_EQ(fresh.GetCount(3), 0);
}

}  // namespace
}  // namespace EconomyTest
