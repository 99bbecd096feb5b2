// Suction delivery at a station of a small location: with the passenger magnet running the
// passengers bound for the station jump out of their seats onto the platform and the waiting
// ones jump into reserved seats; the launcher keeps its pace; a wagon that leaves mid-jump
// sends its jumpers back to the platform.
#include "support/LaunchSupport.h"
#include "stations/suction/SuctionDeliveryProvider.h"
#include "stations/units/BasePassengerUnit.h"
#include "support/StationWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

using namespace RailtripTest;
using Game::Runtime::Gameplay::Train::TrainSeatRegistry;

namespace {

constexpr int32_t Airport = static_cast<int32_t>(Game::Runtime::Data::StationID::Airport);

void Hold(bool held) {
    if (held)
        Engine::Input::SetFrame({{0, {100, 100}, {0, 0}, Engine::TouchPhase::Stationary}});
    else
        Engine::Input::SetFrame({});
}

// Drives the train until its middle reaches `x`, then lets go; `each` runs after every frame.
void DriveTo(StationWorld& world, float x, const std::function<void()>& each = {}) {
    for (int i = 0; i < 2000 && world.TrainX() < x; ++i) {
        Hold(true);
        world.Frame();
        if (each) each();
    }
    Hold(false);
}

int CountSeated(const TrainSeatRegistry& seats) {
    int n = 0;
    for (const auto& e : seats.Entries())
        if (e.State == TrainSeatRegistry::SeatState::Occupied && e.HasCard) ++n;
    return n;
}

}  // namespace

TEST(SuctionScenario, MagnetBoardsByJumpsIntoReservedSeatsAndEjectsThoseBoundHere) {
    StationWorld world(/*ticket=*/10, /*maxWaiting=*/6, /*suction=*/true);
    auto& parts = *world.suction;
    // Two riders bound for the first station are aboard from the start.
    world.ledger.Lists.push_back({Airport, {{Airport, false, {}}, {Airport, false, {}}}});
    world.RunSeconds(3.0f);  // the first passengers appear on the platforms
    const int32_t waiting = world.stations[0]->OutCount();
    ASSERT_GT(waiting, 0);
    parts.RunMagnet();

    float highest = 0.0f;
    int reservedAtOnce = 0;
    bool boardedWhileRolling = false;
    const auto observe = [&] {
        if (world.body.Moving && world.ledger.PassengersCount() > 0 && world.ledger.GetUnitsForStation(Airport) == 0)
            boardedWhileRolling = true;
        int reserved = 0;
        for (const auto& e : parts.Seats.Entries())
            if (e.State == TrainSeatRegistry::SeatState::Reserved) ++reserved;
        reservedAtOnce = std::max(reservedAtOnce, reserved);
        for (auto* unit : world.stations[0]->UnitsOnStation())
            if (unit->IsInBallisticState()) {
                highest = std::max(highest, unit->MyTransform().Position().y);
            }
        // Never more aboard and in the air than the train has seats.
        EXPECT_LE(world.ledger.PassengersCount() + static_cast<int>(world.stations[0]->SuctionDelivery().ActiveFlights()),
                  world.ledger.Capacity);
    };
    DriveTo(world, -2.0f, observe);
    for (int i = 0; i < 400; ++i) {
        world.Frame();
        observe();
    }
    EXPECT_TRUE(boardedWhileRolling) << "suction starts while the train still rolls along the platform";
    EXPECT_EQ(world.ledger.GetUnitsForStation(Airport), 0) << "the riders bound here got off";
    const int32_t boarded = world.ledger.PassengersCount();
    EXPECT_GE(boarded, std::min(waiting, world.ledger.Capacity));
    EXPECT_TRUE(world.stations[0]->OutCount() == 0 || boarded == world.ledger.Capacity)
        << "everyone waiting boarded, or the train is full";
    EXPECT_EQ(world.interactor->SuctionBoardings(), boarded) << "every boarding was a jump into a seat, none by a door";
    EXPECT_GT(reservedAtOnce, 0) << "seats were reserved while their passengers flew";
    EXPECT_GT(highest, 1.5f) << "the jumps arc above the platform";
    EXPECT_EQ(CountSeated(parts.Seats), boarded) << "each boarder sits in the seat it was promised";
    EXPECT_EQ(world.ledger.Coins, 10 * boarded);
    EXPECT_EQ(world.stations[0]->CurrentSuctionPhase(), StationController::SuctionPhase::Boarding);
    EXPECT_EQ(parts.Launcher.LaunchedCount(), boarded + 2) << "the two riders jumped off, every boarder jumped on";

    world.RunSeconds(6.0f);
    EXPECT_EQ(world.stations[0]->DeliveryPassengers(), 2) << "the riders walked off the platform and were counted";
    EXPECT_EQ(parts.Launcher.AirborneCount(), 0u);
}

TEST(SuctionScenario, HundredQueuedJumpsLaunchAtMostSixtyASecondAndAllLand) {
    StationWorld world(/*ticket=*/10, /*maxWaiting=*/0, /*suction=*/true);
    auto& launcher = world.suction->Launcher;
    auto& target = Engine::GameObject::Create("Target");
    target.transform().SetPosition({0.0f, 0.4f, 0.0f});
    std::vector<Game::Runtime::Gameplay::Units::IUnit*> units;
    int landed = 0;
    for (int i = 0; i < 100; ++i) {
        auto* unit = world.passengers->GetPassengerUnitAt({static_cast<float>(i % 10) - 5.0f, 0.0f, 4.0f},
                                                          glm::quat(1, 0, 0, 0), false);
        ASSERT_NE(unit, nullptr);
        units.push_back(unit);
        auto* jumper = dynamic_cast<Game::Runtime::Gameplay::Stations::IPassengerBallisticUnit*>(unit);
        world.suction->Dispatcher.RequestJump(*jumper, target.transform(), {1, 0, 0},
                                              [&landed](Game::Runtime::Gameplay::Units::IUnit&) { ++landed; }, false, 1.0f);
    }
    EXPECT_EQ(launcher.QueuedCount(), 100u);

    const float dt = 0.02f;  // 50 frames a second
    std::vector<int64_t> launchedAfter{0};
    for (int frame = 0; frame < 300 && landed < 100; ++frame) {
        world.Frame(dt);
        launchedAfter.push_back(launcher.LaunchedCount());
    }
    EXPECT_EQ(landed, 100) << "every jump landed";
    EXPECT_EQ(launcher.LaunchedCount(), 100);
    EXPECT_EQ(launcher.AirborneCount() + launcher.QueuedCount(), 0u);
    // Any second of frames releases at most 60 jumps, plus the one due at its start.
    for (size_t start = 0; start + 50 < launchedAfter.size(); ++start)
        EXPECT_LE(launchedAfter[start + 50] - launchedAfter[start], 61) << "frames " << start << " to " << start + 50;
    size_t allLaunched = 0;
    while (allLaunched < launchedAfter.size() && launchedAfter[allLaunched] < 100) ++allLaunched;
    EXPECT_GE(static_cast<float>(allLaunched) * dt, 99.0f / 60.0f) << "a hundred jumps take at least 99 intervals";
    for (auto* unit : units) {
        EXPECT_FALSE(unit->IsInBallisticState());
        EXPECT_NEAR(glm::length(unit->MyTransform().Position() - target.transform().Position()), 0.0f, 1e-4f);
    }
}

TEST(SuctionScenario, WagonUncoupledMidJumpSendsItsJumpersBackToThePlatform) {
    // The first wagon has no seats; every seat is on a second wagon behind it.
    StationWorld world(/*ticket=*/10, /*maxWaiting=*/6, /*suction=*/true, /*firstWagonSeats=*/0);
    auto& parts = *world.suction;
    auto& second = Engine::GameObject::Create("SecondWagon", &world.body.Root->transform());
    second.transform().SetLocalPosition({-4.5f, 0.0f, 0.0f});
    second.AddComponent<Game::Runtime::Gameplay::Train::WagonController>().RebuildSeats(
        8, Game::Runtime::Data::Configs::TrainConfig::InteractorConfig{}.SeatLayout);
    world.body.Extra.push_back(&second);

    world.RunSeconds(3.0f);
    parts.RunMagnet();
    DriveTo(world, -2.0f);
    int frames = 0;
    while (parts.Launcher.AirborneCount() == 0 && frames++ < 500) world.Frame();
    ASSERT_GT(parts.Launcher.AirborneCount(), 0u) << "somebody is in the air towards the second wagon";

    const int32_t waitingBefore = world.stations[0]->OutCount();
    const int32_t aboardBefore = world.ledger.PassengersCount();
    std::vector<Game::Runtime::Gameplay::Units::IUnit*> inAir;
    for (auto* unit : world.stations[0]->UnitsOnStation())
        if (parts.Dispatcher.IsAirborne(*unit)) inAir.push_back(unit);
    ASSERT_FALSE(inAir.empty());

    world.body.Extra.clear();
    Engine::GameObject::Destroy(&second);
    Engine::SceneManager::FlushDestroyed();
    world.RunSeconds(2.0f);

    EXPECT_EQ(parts.Launcher.AirborneCount() + parts.Launcher.QueuedCount(), 0u);
    EXPECT_FALSE(world.stations[0]->SuctionDelivery().HasActiveFlights());
    EXPECT_EQ(world.ledger.PassengersCount(), aboardBefore) << "nobody boarded a seat that is gone";
    EXPECT_EQ(world.stations[0]->OutCount(), waitingBefore) << "nobody lost, nobody counted twice";
    EXPECT_TRUE(parts.Seats.Entries().empty()) << "the seats went with their wagon";
    for (auto* unit : inAir) {
        EXPECT_TRUE(unit->IsAlive());
        EXPECT_FALSE(unit->IsInBallisticState());
        EXPECT_LT(unit->MyTransform().Position().y, 0.5f) << "back on the platform, not hanging in the air";
        // The platform reaches from z = 1 (its track-side edge) to z = 5; the seats are at z = 0.
        EXPECT_GT(unit->MyTransform().Position().z, 1.0f) << "on the platform side";
    }
}

#include "app/Launcher.h"
#include "platform/data/Json.h"

#include <filesystem>
#include <unistd.h>

// The whole game with the passenger magnet running: the scripted player's stops board by jumps.
TEST(SuctionScenario, WholeGameWithTheMagnetBoardsByJumpsAndDelivers) {
    const auto dir = TestSupport::FreshFolder("scenario-magnet");
    auto options = TestSupport::HeadlessOptions(dir, 90.0);
    options.Autoplay = true;
    options.Booster = "PassengerMagnet";
    ASSERT_EQ(App::Run(options), 0);
    auto report = Engine::Json::Parse(App::LastRunReport(), "run report");
    ASSERT_TRUE(report.has_value());
    EXPECT_GT(report->value("suction_boardings", int64_t{0}), 5) << App::LastRunReport();
    EXPECT_GT(report->value("passengers_delivered", int64_t{0}), 0) << App::LastRunReport();
    std::filesystem::remove_all(dir);
}
