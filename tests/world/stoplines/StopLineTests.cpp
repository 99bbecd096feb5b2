#include "support/StationWorld.h"

#include "world/stoplines/BaseStopLineController.h"
#include "world/stoplines/StopLineTrigger.h"

#include <gtest/gtest.h>

using namespace RailtripTest;
using Game::Runtime::Gameplay::World::SimpleStopLineController;
using Game::Runtime::Gameplay::World::StopLineTrigger;

namespace {

constexpr float LineX = 200.0f;
constexpr float FrontAhead = 6.0f;  // the fake train's front is this far ahead of its root

SimpleStopLineController& MakeLine(StationWorld& world) {
    auto& object = Engine::GameObject::Create("StopLine");
    object.transform().SetPosition({LineX, 0.0f, 0.0f});
    auto& line = object.AddComponent<SimpleStopLineController>();
    StopLineTrigger::Build(object, false);
    line.Construct(world.interactor);
    line.Init({1.0f, 0.9f, 0.0f, 1.0f});
    return line;
}

// Drives the train's front from well before the line to `stopAt` (along +X) and lets it stand.
void DriveTo(StationWorld& world, float stopAt, bool stop = true) {
    world.SetTrainX(LineX - 30.0f - FrontAhead);
    world.body.Moving = true;
    for (float x = LineX - 30.0f; x < stopAt; x += 0.2f) {
        world.SetTrainX(std::min(x, stopAt) - FrontAhead);
        Engine::FrameLoop::RunFrame(0.02f);
    }
    world.SetTrainX(stopAt - FrontAhead);
    world.body.Moving = !stop;
    for (int i = 0; i < 10; ++i) Engine::FrameLoop::RunFrame(0.02f);
}

}  // namespace

// Before the line a stop up to BeforeLineOffset (1.5) away pays; past it only BehindLineOffset
// (0.1) does. A stop farther than 5 from the line is not judged and the line stays up.
TEST(StopLine, PaysForAStopAtTheLineAndNotForOneBeyondIt) {
    struct Case { float front; bool paid; bool judged; };
    for (auto c : std::initializer_list<Case>{{LineX - 1.0f, true, true},
                                              {LineX - 3.0f, false, true},
                                              {LineX + 0.05f, true, true},
                                              {LineX + 1.0f, false, true},
                                              {LineX - 8.0f, false, false}}) {
        StationWorld world;
        auto& line = MakeLine(world);
        for (int i = 0; i < 60; ++i) Engine::FrameLoop::RunFrame(0.02f);
        ASSERT_TRUE(line.CanDetectTrain());
        DriveTo(world, c.front);
        EXPECT_EQ(world.interactor->StopLineBonuses(), c.paid ? 1 : 0) << "front at " << c.front;
        EXPECT_EQ(line.IsWaiting(), !c.judged) << "front at " << c.front;
    }
}

TEST(StopLine, ShowsOnlyForATrainHeadingToItAndHidesBehindIt) {
    StationWorld world;
    auto& line = MakeLine(world);
    // Within its first second it sees nothing.
    world.SetTrainX(LineX - 5.0f - FrontAhead);
    Engine::FrameLoop::RunFrame(0.02f);
    EXPECT_FALSE(line.IsTrainDetected());
    for (int i = 0; i < 60; ++i) Engine::FrameLoop::RunFrame(0.02f);

    // Driving through without a stop: shown on the way in, hidden once the front is 5 past it.
    DriveTo(world, LineX + 4.0f, false);
    EXPECT_TRUE(line.IsTrainDetected());
    EXPECT_TRUE(line.IsWaiting());
    DriveTo(world, LineX + 5.5f, false);
    EXPECT_FALSE(line.IsWaiting());
    EXPECT_EQ(world.interactor->StopLineBonuses(), 0);
}

TEST(StopLine, StationStopOverridesTheDistance) {
    StationWorld world;
    auto& line = MakeLine(world);
    for (int i = 0; i < 60; ++i) Engine::FrameLoop::RunFrame(0.02f);
    DriveTo(world, LineX - 8.0f);
    ASSERT_TRUE(line.IsWaiting()) << "too far to be judged on its own";
    line.OverrideStopDetection = true;
    Engine::FrameLoop::RunFrame(0.02f);
    EXPECT_FALSE(line.IsWaiting()) << "judged once the station serves the stop";
    EXPECT_EQ(world.interactor->StopLineBonuses(), 0) << "8 before the line is still a miss";
}

// The tolerances come from the scene file; a file that is missing or does not parse leaves the
// built-in ones, so a broken file never makes every stop pay or none.
TEST(StopLine, ReadsItsTolerancesAndFallsBackOnABrokenFile) {
    using Game::Runtime::Gameplay::World::BaseStopLineController;
    struct Case { std::optional<std::string> text; float before; float behind; };
    for (const auto& c : std::initializer_list<Case>{
             {std::string(R"({"BeforeLineOffset": 3.0, "BehindLineOffset": 0.4})"), 3.0f, 0.4f},
             {std::string(R"({"BeforeLineOffset": 2.5)"), 1.5f, 0.1f},
             {std::string("not json"), 1.5f, 0.1f},
             {std::nullopt, 1.5f, 0.1f}}) {
        std::string asked;
        const auto config = BaseStopLineController::LoadConfig([&](std::string_view path) {
            asked = std::string(path);
            return c.text;
        });
        EXPECT_EQ(asked, "config/scene/stop_line.json");
        EXPECT_FLOAT_EQ(config.BeforeLineOffset, c.before) << c.text.value_or("<missing>");
        EXPECT_FLOAT_EQ(config.BehindLineOffset, c.behind) << c.text.value_or("<missing>");
    }
}
