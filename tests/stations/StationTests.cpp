#include "support/StationWorld.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/MeshRenderer.h"
#include "stations/platform/UnitPlatform.h"
#include "stations/BoardingPassengersProvider.h"
#include "stations/StationTimeProvider.h"
#include "stations/units/BasePassengerUnit.h"

#include <gtest/gtest.h>

using namespace RailtripTest;
using Game::Runtime::Data::StationID;

TEST(StationTimeProvider, MultiplierFollowsTheWaitOnTheWallClock) {
    Engine::Clock::UseSimulated(1000.0);
    struct Case { double seconds; float multiplier; };
    for (auto [seconds, multiplier] : std::initializer_list<Case>{
             {0, 1.0f}, {63, 1.0f}, {64, 1.1f}, {69, 1.2f}, {120, 2.0f}, {296, 4.9f}, {400, 5.0f}, {-50, 1.0f}}) {
        Gameplay::Stations::StationTimeProvider provider(Data::Configs::StationConfig::TimeConfig{});
        provider.OnStart();
        Engine::Clock::Advance(seconds);
        EXPECT_NEAR(provider.CalculateMultiplicator(), multiplier, 1e-5f) << seconds;
        provider.OnStop();
        Engine::Clock::Advance(100.0);  // stopped: frozen
        EXPECT_NEAR(provider.CalculateMultiplicator(), multiplier, 1e-5f) << seconds;
    }
    Engine::Clock::UseSystem();
}

TEST(StationSpawning, FirstBatchThenOneEveryDelayUpToTheMaximum) {
    StationWorld world(10, 6);
    world.Frame();
    const int32_t first = world.stations[0]->OutCount();
    EXPECT_GE(first, 2);
    EXPECT_LE(first, 5);
    world.RunSeconds(5.05f);
    EXPECT_EQ(world.stations[0]->OutCount(), std::min(6, first + 1));
    world.RunSeconds(30.0f);
    EXPECT_EQ(world.stations[0]->OutCount(), 6);
    // Everyone travels to the only other bought station.
    for (auto* unit : world.stations[0]->UnitsOnStation())
        EXPECT_EQ(unit->MyCard().DestinationStationId, static_cast<int32_t>(StationID::Police));
}

TEST(StationSpawning, WithoutOtherBoughtStationsDestinationStaysInTheLocation) {
    StationWorld world;
    world.stations[1]->Deactivate();
    // Station 1 is in this location: it is the fallback.
    EXPECT_EQ(world.stations[0]->GetRandomStationID(), static_cast<int32_t>(StationID::Police));
    // From station 1 itself, the fallback is the location's other station, not itself.
    world.stations[0]->Deactivate();
    EXPECT_EQ(world.stations[1]->GetRandomStationID(), static_cast<int32_t>(StationID::Airport));
}

TEST(StationBoarding, FullLedgerLeavesThePassengerOnThePlatform) {
    StationWorld world;
    world.ledger.Capacity = 0;
    world.Frame();
    auto* unit = world.stations[0]->UnitsOnStation().front();
    const int32_t waiting = world.stations[0]->OutCount();
    EXPECT_FALSE(world.stations[0]->OnUnitBoarded(*unit));
    EXPECT_EQ(world.stations[0]->OutCount(), waiting);
    EXPECT_TRUE(unit->IsAlive());
    EXPECT_EQ(world.ledger.Coins, 0);
}

TEST(StationBoarding, NoDoorOverThePlatformMeansNoStop) {
    StationWorld world;
    world.Frame();
    world.SetTrainX(11.0f);  // inside the trigger, but the door is beyond the platform's end
    world.stations[0]->OnTrainEnter();
    world.RunSeconds(2.0f);
    EXPECT_EQ(world.ledger.PassengersCount(), 0);
    EXPECT_FALSE(world.stations[0]->BoardingProvider().IsRunning());
}

TEST(BoardingQueues, BalancingHandsTheLastPassengerToAQuickerDoor) {
    StationWorld world;
    world.Frame();
    auto& slots = world.stations[0]->gameObject();
    (void)slots;
    // Two doors on a line; four passengers queued at the first, the second empty 5 m from the last.
    auto& a = Engine::GameObject::Create("A");
    auto& b = Engine::GameObject::Create("B");
    a.transform().SetPosition({0, 0, 0});
    b.transform().SetPosition({20, 0, 0});
    auto& slotA = a.AddComponent<Gameplay::Train::TrainBoardingSlot>();
    auto& slotB = b.AddComponent<Gameplay::Train::TrainBoardingSlot>();
    std::vector<Gameplay::Stations::BoardingPassengersProvider::BoardingUnitQueue> queues(2);
    queues[0].Slot = &slotA;
    queues[1].Slot = &slotB;
    std::vector<Gameplay::Units::IUnit*> units;
    for (int i = 0; i < 4; ++i) {
        auto* unit = world.passengers->GetPassengerUnitAt({i == 3 ? 15.0f : 1.0f + i, 0, 0}, {1, 0, 0, 0}, false);
        units.push_back(unit);
        queues[0].Queue.push_back(unit);
    }
    Gameplay::Stations::BoardingPassengersProvider::BalanceQueues(queues, 10.0f, 0.4f);
    ASSERT_EQ(queues[1].Queue.size(), 1u);
    EXPECT_EQ(queues[1].Queue.front(), units[3]);
    // A quest passenger goes first; the head keeps its place once boarding began.
    units[2]->SetNewTravelCard({1, true, Data::QuestPassengerType::Doctor});
    Gameplay::Stations::BoardingPassengersProvider::SortQueueByDistance(queues[0], true);
    EXPECT_EQ(queues[0].Queue[0], units[0]);
    EXPECT_EQ(queues[0].Queue[1], units[2]);
    Gameplay::Stations::BoardingPassengersProvider::SortQueueByDistance(queues[0], false);
    EXPECT_EQ(queues[0].Queue[0], units[2]);
}

TEST(PassengerUnit, MoveOrderOffTheMeshStepsBackOntoIt) {
    StationWorld world;
    Engine::LogCapture log;
    auto* unit = world.passengers->GetPassengerUnitAt({0, 0, 3.5f}, {1, 0, 0, 0}, false);
    world.Frame();
    // Lifted far off the walkable ground: the order must still end at its target.
    unit->MyTransform().SetPosition({2.0f, 0.0f, 12.0f});
    bool arrived = false;
    unit->MoveTo({4.0f, 0.0f, 3.5f}, [&](Gameplay::Units::IUnit&) { arrived = true; });
    world.RunSeconds(5.0f);
    EXPECT_TRUE(arrived);
    EXPECT_TRUE(log.Contains("off the navigation mesh"));
}

TEST(PassengerUnit, ReclaimIsIgnoredTheSecondTime) {
    StationWorld world;
    auto* unit = world.passengers->GetPassengerUnitAt({0, 0, 3.5f}, {1, 0, 0, 0}, false);
    unit->SetCompleteMovePosition({0, 0, 3.5f});
    unit->Reclaim();
    EXPECT_FALSE(unit->IsAlive());
    // Already back in its pool once; the pool would warn about a second return.
    Engine::LogCapture log;
    unit->Reclaim();
    EXPECT_EQ(world.passengers->PassengerPool()->CountInactive(), 1u);
    EXPECT_FALSE(log.Contains("returned twice"));
}

TEST(StationLevelUp, ThePlatformSparklesWhenTheStationUpgrades) {
    StationWorld world;
    world.Frame();
    auto* platform = world.stations[0]->UnitPlatform();
    ASSERT_NE(platform, nullptr);
    EXPECT_EQ(platform->gameObject().GetComponentInChildren<Engine::ParticleSystem>(true), nullptr)
        << "quiet until the station levels up";
    world.stations[0]->UpgradeStation();
    // The platform may have been swapped for the next level's: the live one plays.
    platform = world.stations[0]->UnitPlatform();
    auto* sparkles = platform->gameObject().GetComponentInChildren<Engine::ParticleSystem>(true);
    ASSERT_NE(sparkles, nullptr);
    world.Frame();
    EXPECT_GT(sparkles->ParticleCount(), 20);
    world.RunSeconds(3.0f);
    EXPECT_EQ(sparkles->ParticleCount(), 0) << "a burst, not a fountain";
    // The next level-up plays the same sparkles again.
    world.stations[0]->UpgradeStation();
    world.Frame();
    sparkles = world.stations[0]->UnitPlatform()->gameObject().GetComponentInChildren<Engine::ParticleSystem>(true);
    ASSERT_NE(sparkles, nullptr);
    EXPECT_GT(sparkles->ParticleCount(), 20);
}

// A level-up rebuilds the platform: every platform of a size draws the one slab made for it, and
// that slab still has the platform's size once the objects that first drew it are gone.
TEST(StationLevelUp, PlatformsOfASizeShareOneSlabOfThatSize) {
    using Game::Runtime::Gameplay::Stations::UnitPlatform;
    auto slabOf = [](glm::vec2 size) {
        auto& root = Engine::GameObject::Create("Platform");
        UnitPlatform::BuildPlatform(root, size);
        auto* renderer = root.GetComponentInChildren<Engine::MeshRenderer>(true);
        EXPECT_NE(renderer, nullptr);
        std::shared_ptr<Engine::Mesh> mesh = renderer ? renderer->Mesh : nullptr;
        Engine::GameObject::DestroyImmediate(&root);
        return mesh;
    };
    struct Case { glm::vec2 size; };
    for (auto [size] : std::initializer_list<Case>{{{16.0f, 4.6f}}, {{20.0f, 4.0f}}, {{16.0f, 4.0f}}}) {
        SCOPED_TRACE(size.x * 100.0f + size.y);
        const auto first = slabOf(size);
        const auto again = slabOf(size);
        ASSERT_TRUE(first && again);
        EXPECT_EQ(first, again) << "one slab for the size";
        const Engine::Bounds bounds = again->ComputeBounds();
        EXPECT_NEAR(bounds.Extents.x * 2.0f, size.x, 1e-4f);
        EXPECT_NEAR(bounds.Extents.y * 2.0f, 0.2f, 1e-4f);
        EXPECT_NEAR(bounds.Extents.z * 2.0f, size.y, 1e-4f);
    }
    EXPECT_NE(slabOf({16.0f, 4.6f}), slabOf({16.0f, 4.0f})) << "another size, another slab";
}
