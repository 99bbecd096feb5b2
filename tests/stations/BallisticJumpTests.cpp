// Jumps of passengers: flight times and arcs from the jump's length, arcs that follow a moving
// seat, refusals, cancellations in the air and in the queue, and the order of landings.
#include "stations/ballistic/IBallisticFlightUnit.h"
#include "stations/units/BasePassengerUnit.h"
#include "support/StationWorld.h"

#include <gtest/gtest.h>

using namespace RailtripTest;
using Game::Runtime::Data::Configs::UnitConfig;
using Game::Runtime::Gameplay::Units::BasePassengerUnit;
using Game::Runtime::Gameplay::Units::IUnit;

namespace {

// Shared setup: a station world with its suction part, and one target to jump to. Tests ask for
// jumps through the dispatcher, let frames run, and read the result from the launcher or the
// passenger.
class BallisticJumps : public testing::Test {
protected:
    StationWorld World{10, 0, /*suction=*/true};
    Engine::GameObject& Target = Engine::GameObject::Create("Target");

    // Gives the passenger its own ballistic config before any jump is requested, so each case can
    // set its own times and arc. Without an argument the defaults apply with their jitter removed.
    BasePassengerUnit& Passenger(glm::vec3 at, const UnitConfig::BallisticConfig& jump = Exact()) {
        auto* unit = dynamic_cast<BasePassengerUnit*>(World.passengers->GetPassengerUnitAt(at, glm::quat(1, 0, 0, 0), false));
        UnitConfig config;
        config.Ballistic = jump;
        unit->SetConfig(config);
        return *unit;
    }
    // No random spread: the flight time and the arc follow from the jump's length alone.
    static UnitConfig::BallisticConfig Exact() {
        UnitConfig::BallisticConfig c;
        c.DurationJitter = 0.0f;
        c.ArcHeightJitter = 0.0f;
        return c;
    }
    // The share stands for the jump's length: 0 gives the shortest flight time and 1 the full one.
    // The request only queues the passenger; a frame has to run before it takes off.
    void Jump(BasePassengerUnit& unit, float share, std::function<void(IUnit&)> landed = {}, bool follow = false) {
        World.suction->Dispatcher.RequestJump(unit, Target.transform(), {1, 0, 0}, std::move(landed), follow, share);
    }
    auto& Launcher() { return World.suction->Launcher; }
};

}  // namespace

// Each row sets a config and a share, launches one passenger and reads the flight's time and arc.
// The arc does not depend on the share: it stays 4 at shares 0, 1, 3 and -2.
TEST_F(BallisticJumps, FlightTimeGrowsWithTheJumpsLengthAndArcsNeverDipBelowTheLine) {
    struct Case {
        float share, minDuration, duration, jitter, arc, arcJitter;
        float expectDuration;  // < 0: only the 0.05 s floor is known
        float expectArc;       // < 0: only "not negative" is known
    };
    // The time runs from MinDuration to Duration by the share: 0.12 + 0.5 * (0.6 - 0.12) = 0.36.
    // Shares outside 0 to 1 are clamped, so 3 gives 0.6 and -2 gives 0.12. A config of zeros still
    // flies for 0.05 s, and an arc of -1 becomes 0.
    for (const Case c : std::initializer_list<Case>{{0.0f, 0.12f, 0.6f, 0.0f, 4.0f, 0.0f, 0.12f, 4.0f},
                                                     {1.0f, 0.12f, 0.6f, 0.0f, 4.0f, 0.0f, 0.6f, 4.0f},
                                                     {0.5f, 0.12f, 0.6f, 0.0f, 2.0f, 0.0f, 0.36f, 2.0f},
                                                     {3.0f, 0.12f, 0.6f, 0.0f, 4.0f, 0.0f, 0.6f, 4.0f},
                                                     {-2.0f, 0.12f, 0.6f, 0.0f, 4.0f, 0.0f, 0.12f, 4.0f},
                                                     {0.0f, 0.0f, 0.0f, 0.0f, -1.0f, 0.0f, 0.05f, 0.0f},
                                                     {0.0f, 0.01f, 0.02f, 1.0f, 0.5f, 5.0f, -1.0f, -1.0f}}) {
        // With jitter the result is random, so that row is tried 20 times and only its lower
        // bounds are checked. Its jitter is large against its base values, which gives the bounds
        // a real chance to be reached.
        for (int attempt = 0; attempt < (c.jitter > 0.0f ? 20 : 1); ++attempt) {
            UnitConfig::BallisticConfig jump = Exact();
            jump.MinDuration = c.minDuration;
            jump.Duration = c.duration;
            jump.DurationJitter = c.jitter;
            jump.ArcHeight = c.arc;
            jump.ArcHeightJitter = c.arcJitter;
            auto& unit = Passenger({0, 0, 4}, jump);
            Jump(unit, c.share);
            // One frame takes the passenger from the queue into the air. At 0.02 s it is shorter
            // than the 0.05 s floor, so the flight cannot have ended before it is read.
            World.Frame(0.02f);
            ASSERT_EQ(Launcher().ActiveFlights().size(), 1u);
            const auto& flight = Launcher().ActiveFlights().front();
            if (c.expectDuration >= 0.0f)
                EXPECT_NEAR(flight.Duration, c.expectDuration, 1e-5f) << c.share;
            else
                EXPECT_GE(flight.Duration, 0.05f);
            if (c.expectArc >= 0.0f)
                EXPECT_NEAR(flight.Arc, c.expectArc, 1e-5f) << c.share;
            else
                EXPECT_GE(flight.Arc, 0.0f);
            // Ends this flight now, so that the next attempt again finds exactly one in the list.
            Launcher().CompleteImmediately(unit);
        }
    }
}

TEST_F(BallisticJumps, ArcPeaksHalfwayAndFollowsAMovingSeatToItsFinalPlace) {
    Target.transform().SetPosition({0, 1, 0});
    auto& unit = Passenger({0, 0, 4});
    int landings = 0;
    Jump(unit, 1.0f, [&](IUnit&) { ++landings; }, /*follow=*/true);
    EXPECT_TRUE(unit.IsInBallisticState()) << "jumping from the request on, also while queued";
    float peak = 0.0f;
    // 40 frames are 0.8 s, enough for the 0.6 s flight, and the cap keeps a jump that never lands
    // from looping forever. Stopping at the landing also keeps the seat from moving on before the
    // positions are compared.
    for (int i = 0; i < 40 && landings == 0; ++i) {
        Target.transform().SetPosition(Target.transform().Position() + glm::vec3(0.25f, 0, 0));  // the train rolls on
        World.Frame(0.02f);
        // Sampled once a frame, so the true top may fall between two samples; the tolerance below
        // allows for that.
        peak = std::max(peak, unit.MyTransform().Position().y);
    }
    ASSERT_EQ(landings, 1);
    EXPECT_NEAR(glm::length(unit.MyTransform().Position() - Target.transform().Position()), 0.0f, 1e-5f)
        << "lands exactly on the seat where it is now";
    // Line height at half time is about 0.5 m, the arc adds 4.
    EXPECT_NEAR(peak, 4.5f, 0.15f);
    EXPECT_FALSE(unit.IsInBallisticState());
}

TEST_F(BallisticJumps, ASecondJumpForAFlyingPassengerChangesNothing) {
    auto& unit = Passenger({0, 0, 4});
    Jump(unit, 1.0f);
    // Asks for share 0 on purpose: had this request replaced the first, the flight would last
    // MinDuration instead of the 0.6 s checked at the end.
    Jump(unit, 0.0f);
    EXPECT_EQ(Launcher().QueuedCount(), 1u);
    // A very short frame, just enough to launch, so the third request meets a passenger already in
    // the air.
    World.Frame(0.001f);
    Jump(unit, 0.0f);
    EXPECT_EQ(Launcher().QueuedCount() + Launcher().AirborneCount(), 1u);
    EXPECT_NEAR(Launcher().ActiveFlights().front().Duration, 0.6f, 1e-5f) << "the first request stands";
}

TEST_F(BallisticJumps, CancelledJumpsReturnTheirPassengerToWhereItStoodOrTookOff) {
    Target.transform().SetPosition({0, 1, 0});
    auto& flying = Passenger({1, 0, 4});
    auto& queued = Passenger({2, 0, 4});
    auto& behind = Passenger({3, 0, 4});
    bool called = false;
    Jump(flying, 1.0f, [&](IUnit&) { called = true; });
    for (int i = 0; i < 10; ++i) World.Frame(0.02f);
    ASSERT_TRUE(World.suction->Dispatcher.IsAirborne(flying)) << "a third of the way";
    // No frame runs after these two requests, so both passengers are still queued when the
    // cancellations come.
    Jump(queued, 1.0f, [&](IUnit&) { called = true; });
    Jump(behind, 1.0f);
    ASSERT_FALSE(World.suction->Dispatcher.IsAirborne(queued));

    World.suction->Dispatcher.RequestCancel(&flying);
    // Drops the height, because the passenger is put back on the ground and its y need not match
    // the take-off exactly.
    const auto flat = [](glm::vec3 p) { return glm::vec2(p.x, p.z); };
    EXPECT_NEAR(glm::length(flat(flying.MyTransform().Position()) - glm::vec2(1, 4)), 0.0f, 1e-3f) << "back at the take-off";
    EXPECT_LT(flying.MyTransform().Position().y, 0.5f) << "on the ground, not in the air";
    EXPECT_TRUE(flying.IsAlive()) << "it stands on the platform's walkable ground";
    EXPECT_EQ(flying.CurrentState(), BasePassengerUnit::State::Wait);

    // This one is taken out from in front of another queued passenger, which must keep its own
    // request.
    World.suction->Dispatcher.RequestCancel(&queued);
    EXPECT_NEAR(glm::length(flat(queued.MyTransform().Position()) - glm::vec2(2, 4)), 0.0f, 1e-3f) << "it never left";
    EXPECT_FALSE(World.suction->Dispatcher.IsFlying(queued));
    EXPECT_EQ(queued.CurrentState(), BasePassengerUnit::State::Wait);
    EXPECT_TRUE(World.suction->Dispatcher.IsFlying(behind)) << "the others keep their places";
    EXPECT_FALSE(called) << "a cancelled jump does not land";
}

TEST_F(BallisticJumps, JumpCancelledOverNoGroundTakesItsPassengerOutOfPlay) {
    Target.transform().SetPosition({500, 1, 0});
    auto& unit = Passenger({400, 0, 400});  // far from any walkable ground
    Jump(unit, 1.0f);
    // Launches the passenger, so the cancel has to find ground for someone already in flight.
    World.Frame(0.02f);
    World.suction->Dispatcher.RequestCancel(&unit);
    EXPECT_FALSE(unit.IsAlive()) << "despawned rather than left hanging";
}

TEST_F(BallisticJumps, FlightsEndingInOneFrameLandHighestIndexFirst) {
    // A launcher without a pace starts its whole queue in one frame.
    Game::Runtime::Gameplay::Stations::PassengerBallisticLauncher launcher(0.0f);
    Game::Runtime::Gameplay::Stations::PassengerBallisticDispatcher dispatcher(launcher);
    std::vector<int> order;
    for (int i = 0; i < 3; ++i) {
        auto& unit = Passenger({static_cast<float>(i), 0, 4});
        // With share 0 and no jitter the three flights last equally long, and each callback
        // records the index of its request.
        dispatcher.RequestJump(unit, Target.transform(), {1, 0, 0}, [&order, i](IUnit&) { order.push_back(i); }, false, 0.0f);
    }
    Engine::Time::BeginFrame(0.02f, 100.0);
    launcher.Tick();
    EXPECT_EQ(launcher.AirborneCount(), 3u);
    EXPECT_TRUE(order.empty());
    // A step of 0.5 s is longer than these flights, so one Tick ends all three and the order of
    // their callbacks becomes visible.
    Engine::Time::BeginFrame(0.5f, 100.5);
    launcher.Tick();
    EXPECT_EQ(order, (std::vector<int>{2, 1, 0}));
}

TEST_F(BallisticJumps, PassengerGoneBeforeItsLaunchIsCalledBackWithoutFlying) {
    auto& unit = Passenger({0, 0, 4});
    auto& other = Passenger({1, 0, 4});
    // Requested first, so the passenger under test waits behind it in the queue.
    Jump(other, 1.0f);
    int calls = 0;
    Jump(unit, 1.0f, [&](IUnit&) { ++calls; });
    unit.SitAtSeat(Target.transform());  // out of play while still queued
    // Gives the launcher time to reach the second entry. It must drop that passenger but still
    // call back, exactly once.
    for (int i = 0; i < 5; ++i) World.Frame(0.02f);
    EXPECT_EQ(calls, 1) << "the station hears of it and frees the seat";
    EXPECT_FALSE(World.suction->Dispatcher.IsFlying(unit));
}
