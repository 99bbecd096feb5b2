// The cable car's loop, its cabins and wheels, and the river trigger that stirs the piranhas up
// while the train passes; and the worlds that carry them.
#include "platform/async/Async.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "train/interactor/TrainWorldInteractor.h"
#include "world/build/WorldLayout.h"
#include "world/decorations/CableCarAnimation.h"
#include "world/decorations/DecorationsBuilder.h"
#include "world/decorations/PiranhaIncreaseJumpChanceTrigger.h"
#include "world/triggers/TrainTrigger.h"
#include "world/water/PiranhaController.h"
#include "world/water/WaterLifeBuilder.h"

#include <glm/gtc/constants.hpp>
#include <gtest/gtest.h>

using namespace Game::Runtime::Gameplay::World;
using Engine::GameObject;

namespace {

// Made first in each test, so it is destroyed last, after the test's other locals. The scene is
// unloaded while Async is still installed, so components go before the machinery their tasks run
// on; hooks and time are then reset to keep one test's clock out of the next.
struct SceneGuard {
    SceneGuard() {
        Engine::FrameLoop::ClearHooks();
        Engine::Time::Reset();
        Engine::Async::Install();
        Engine::SceneManager::SetActiveScene(&Engine::SceneManager::CreateScene("Decorations"));
    }
    ~SceneGuard() {
        Engine::SceneManager::UnloadAll();
        Engine::Async::Uninstall();
        Engine::FrameLoop::ClearHooks();
        Engine::Time::Reset();
    }
};

// Compares axis by axis, so a failure shows which coordinate is off.
void ExpectNear(const glm::vec3& a, const glm::vec3& b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-3f) << what;
}

// A cable car with its wheels at `a` and `b`; cabins only when asked.
CableCarAnimation& MakeCableCar(const glm::vec3& a, const glm::vec3& b, int cabins = 0) {
    auto& object = GameObject::Create("CableCar");
    auto& car = object.AddComponent<CableCarAnimation>();
    auto& gearA = GameObject::Create("GearA", &object.transform());
    gearA.transform().SetPosition(a);
    auto& gearB = GameObject::Create("GearB", &object.transform());
    gearB.transform().SetPosition(b);
    // The fields are filled in after AddComponent but before the first frame, because it is Start,
    // run by that frame, that reads them to make the cabins. The loop geometry can be asked for
    // without any frame.
    car.gearA = &gearA.transform();
    car.gearB = &gearB.transform();
    car.cabinCount = cabins;
    // The template makes a bare object, enough for position and heading. With no cabins asked for,
    // the prefab list stays empty and the car never becomes ready.
    if (cabins > 0) car.cabinPrefabs = {Engine::ObjectTemplate("Cabin", [](GameObject&) {})};
    return car;
}

}  // namespace

TEST(CableCar, LevelLoopRunsOutAlongOneSideRoundBAndBackAlongTheOther) {
    SceneGuard scene;
    auto& car = MakeCableCar({0, 5, 0}, {10, 5, 0});
    // Two straight runs of 10 m and two half circles of radius 2.3 m: 20 + 2 * pi * 2.3, about
    // 34.45 m.
    const float pi = glm::pi<float>(), r = 2.3f, m = 20.0f + 4.6f * pi;
    EXPECT_NEAR(car.LoopLength(), m, 1e-4f);
    // From A toward +X the side vector g x up is (0, 0, 1).
    const glm::vec3 s{0, 0, 1};
    struct Case {
        float d;
        glm::vec3 point, tangent;
        const char* what;
    };
    // A half circle is about 7.23 m long. The one round B starts at 10, is half done at 13.6 where
    // x = 12.3, and ends at 17.2; 5 m later, at 22.2, the way back is at x = 5 on the -s side. The
    // run back ends at 27.2, and at 30.8 the loop is half round A, at x = -2.3.
    for (const auto& c : std::initializer_list<Case>{
             {0.0f, glm::vec3(0, 5, 0) + r * s, {1, 0, 0}, "start of the outward run"},
             {10.0f, glm::vec3(10, 5, 0) + r * s, {1, 0, 0}, "at B: the half circle begins"},
             {10.0f + r * pi / 2.0f, {10.0f + r, 5, 0}, -s, "round the far side of B"},
             {15.0f + r * pi, glm::vec3(5, 5, 0) - r * s, {-1, 0, 0}, "middle of the way back"},
             {20.0f + r * pi * 1.5f, {-r, 5, 0}, s, "round the far side of A"},
             {m + 10.0f, glm::vec3(10, 5, 0) + r * s, {1, 0, 0}, "a distance past the loop wraps"},
             {-m + 10.0f, glm::vec3(10, 5, 0) + r * s, {1, 0, 0}, "and so does a negative one"},
         }) {
        ExpectNear(car.PointOnLoop(c.d), c.point, c.what);
        ExpectNear(car.TangentOnLoop(c.d), c.tangent, c.what);
    }
}

TEST(CableCar, ARunBetweenHeightsStaysLevelAtBothEndsAndTheLevelPartsAreCut) {
    SceneGuard scene;
    auto& car = MakeCableCar({0, 0, 0}, {20, 10, 0});
    car.flatLength = 2.0f;  // k = 0.1 of the 20 m run
    const glm::vec3 p0{0, 0, 0}, p1{20, 10, 0};
    // Height holds over the first and last tenth and climbs evenly between them. At 0.3 the climb
    // is (0.3 - 0.1) / 0.8 = a quarter done, so y = 2.5, while x is simply 0.3 * 20 = 6.
    EXPECT_FLOAT_EQ(car.StraightPoint(p0, p1, 0.1f, 20.0f).y, 0.0f);
    EXPECT_FLOAT_EQ(car.StraightPoint(p0, p1, 0.5f, 20.0f).y, 5.0f);
    EXPECT_FLOAT_EQ(car.StraightPoint(p0, p1, 0.9f, 20.0f).y, 10.0f);
    EXPECT_FLOAT_EQ(car.StraightPoint(p0, p1, 0.3f, 20.0f).y, 2.5f);
    EXPECT_FLOAT_EQ(car.StraightPoint(p0, p1, 0.3f, 20.0f).x, 6.0f) << "across it moves evenly";
    // Level stretches longer than the run allow are cut to 0.49 of it at each end.
    car.flatLength = 50.0f;
    // 50 m would be 2.5 times the run. Cut to 0.49 at each end, the level parts leave 0.02 of it,
    // 0.4 m, for the whole climb of 10 m, so the stretch that the climb is divided by never
    // shrinks to nothing.
    EXPECT_FLOAT_EQ(car.StraightPoint(p0, p1, 0.49f, 20.0f).y, 0.0f);
    EXPECT_FLOAT_EQ(car.StraightPoint(p0, p1, 0.5f, 20.0f).y, 5.0f);
    EXPECT_FLOAT_EQ(car.StraightPoint(p0, p1, 0.51f, 20.0f).y, 10.0f);
}

TEST(CableCar, CabinsRideTheLoopFacingWhereTheyGoAndReverseRunsBackward) {
    SceneGuard scene;
    for (bool reverse : {false, true}) {
        auto& car = MakeCableCar({0, 5, 0}, {10, 5, 0}, 2);
        car.reverseDirection = reverse;
        // Without sway the cabin's rotation is its heading alone, so it can be compared with an
        // exact direction.
        car.swayAngle = 0.0f;
        car.cabinSpacing = 5.0f;
        Engine::FrameLoop::RunFrame(0.02f);  // Start makes the cabins
        ASSERT_TRUE(car.IsReady());
        ASSERT_EQ(car.Cabins().size(), 2u);
        // Read after the first frame, so that the difference below is the work of Step alone.
        const float before = car.CabinDistance(1);
        // No speed is set here: 0.4 m in one second comes from the component's own default.
        car.Step(1.0f);
        EXPECT_NEAR(car.CabinDistance(1) - before, reverse ? -0.4f : 0.4f, 1e-5f) << "reverse " << reverse;
        // The second cabin is on the outward run. Going out it keeps its own heading (its
        // template's, laid out along the run); backing down the run it is turned half round.
        const glm::vec3 forward = car.Cabins()[1]->Forward();
        ExpectNear(forward, reverse ? glm::vec3(0, 0, -1) : glm::vec3(0, 0, 1), "faces its travel");
        // Subtracting -0.05 puts the expected cabin 0.05 m above the loop point.
        ExpectNear(car.Cabins()[1]->Position(), car.PointOnLoop(car.CabinDistance(1)) - glm::vec3(0, -0.05f, 0), "on the loop");
        // The wheels spin one way or the other, 40 degrees a metre of loop the cabins went.
        const float spin = glm::degrees(glm::angle(car.gearA->LocalRotation()));
        // Cabin 1 starts at 1 * 5 = 5 m, so its distance from 5 is all it has travelled, including
        // anything in the first frame. The 0.4 m of Step alone turns the wheel by 16 degrees;
        // std::abs lets the same line serve both directions.
        EXPECT_NEAR(spin, std::abs(car.CabinDistance(1) - 5.0f) * 40.0f, 0.05f);
        EXPECT_NEAR(glm::axis(car.gearA->LocalRotation()).y, reverse ? -1.0f : 1.0f, 1e-4f);
        // The old car goes before the other direction builds its own, and the frame of zero length
        // adds no time to the clock.
        GameObject::Destroy(&car.gameObject());
        Engine::FrameLoop::RunFrame(0.0f);
    }
}

TEST(CableCar, WithoutCabinTemplatesItWarnsOnceAndNeverMoves) {
    SceneGuard scene;
    Engine::LogCapture log;
    auto& car = MakeCableCar({0, 0, 0}, {10, 0, 0});
    // Several frames are run so that a warning repeated each frame would be counted more than
    // once.
    for (int i = 0; i < 5; ++i) Engine::FrameLoop::RunFrame(0.02f);
    EXPECT_FALSE(car.IsReady());
    EXPECT_EQ(log.CountContaining("[CableCar] gearA, gearB or cabinPrefabs is null."), 1u);
    EXPECT_FLOAT_EQ(glm::angle(car.gearA->LocalRotation()), 0.0f);
}

TEST(PiranhaTrigger, APassingTrainRaisesTheFishChanceAndItsLeavingRestoresIt) {
    SceneGuard scene;
    auto& train = GameObject::Create("Train").AddComponent<Game::Runtime::Gameplay::Train::TrainWorldInteractor>();
    auto& object = GameObject::Create("RiverTrigger");
    auto& trainTrigger = object.AddComponent<TrainTrigger>();
    trainTrigger.Construct(&train, nullptr);
    trainTrigger.radius = 5.0f;
    auto& fish = GameObject::Create("Fish").AddComponent<PiranhaController>();
    // The field is the resting chance, and the reset makes it the current one. The trigger has to
    // bring back this 0.2 after the train has left.
    fish._crossChance = 0.2f;
    fish.ResetCrossChance();
    auto& trigger = object.AddComponent<PiranhaIncreaseJumpChanceTrigger>();
    trigger._trainTrigger = &trainTrigger;
    trigger._piranhas = {&fish, nullptr};  // a missing fish is skipped
    // A lonely trigger with no fish at all hears the same train and does nothing.
    auto& lonely = GameObject::Create("Lonely").AddComponent<PiranhaIncreaseJumpChanceTrigger>();
    lonely._trainTrigger = &trainTrigger;
    // A frame runs before the first sample, so the triggers have started by the time the train is
    // reported.
    Engine::FrameLoop::RunFrame(0.02f);

    // Samples are fed to Detect by hand, so no rails or moving train are needed. The single wagon
    // reaches 8 m back from the front. With a radius of 5 round the origin, a front at -20 has not
    // arrived, at 0 it is inside, and at 30 even the tail, at 22, is well clear.
    auto at = [&](float x) {
        TrainTrigger::TrainSample sample;
        sample.Front = {x, 0, 0};
        sample.Wagons = {{{x, 0, 0}, {x - 8.0f, 0, 0}}};
        sample.IsMoving = true;
        trainTrigger.Detect(sample);
    };
    at(-20.0f);
    EXPECT_FLOAT_EQ(fish.CrossChance(), 0.2f);
    at(0.0f);
    EXPECT_FLOAT_EQ(fish.CrossChance(), 0.9f);
    at(30.0f);
    EXPECT_FLOAT_EQ(fish.CrossChance(), 0.2f);
}

TEST(WorldDecorations, MountainsHasAMovingCableCarAndGreenAndDesertHaveRiversWithStirredFish) {
    SceneGuard scene;
    auto mountains = WorldLayout::Load("worlds/mountains.json");
    ASSERT_TRUE(mountains.has_value());
    ASSERT_FALSE(mountains->CableCars.empty());
    auto& root = GameObject::Create("World");
    DecorationsBuilder::Build(*mountains, root, false);
    // Cabins exist only after Start, so the car is not looked at until a frame has run.
    Engine::FrameLoop::RunFrame(0.02f);
    auto cars = root.GetComponentsInChildren<CableCarAnimation>();
    ASSERT_EQ(cars.size(), 1u);
    ASSERT_TRUE(cars[0]->IsReady());
    ASSERT_EQ(cars[0]->Cabins().size(), static_cast<size_t>(mountains->CableCars[0].Cabins));
    const glm::vec3 before = cars[0]->Cabins()[0]->Position();
    // 30 frames of 0.05 s, 1.5 s in all, each moving the car through the frame loop rather than by
    // a direct Step.
    for (int i = 0; i < 30; ++i) Engine::FrameLoop::RunFrame(0.05f);
    EXPECT_GT(glm::distance(before, cars[0]->Cabins()[0]->Position()), 2.0f);
    EXPECT_GT(mountains->CableCars[0].GearB.y, mountains->CableCars[0].GearA.y) << "the top station is the higher";

    for (const char* file : {"worlds/green.json", "worlds/desert.json"}) {
        auto layout = WorldLayout::Load(file);
        ASSERT_TRUE(layout.has_value()) << file;
        auto& world = GameObject::Create(file);
        WaterLifeBuilder::Build(*layout, world, false);
        // Both worlds stand in the same scene, so the search stays under this world's own root;
        // otherwise the second pass would also find the river of the first.
        auto triggers = world.GetComponentsInChildren<PiranhaIncreaseJumpChanceTrigger>();
        ASSERT_EQ(triggers.size(), 1u) << file << ": one river";
        EXPECT_EQ(triggers[0]->_piranhas.size(), static_cast<size_t>(WaterLifeBuilder::PiranhasPerRiver)) << file;
        // The fish alone are not enough: the train trigger is what tells this one that a train is
        // passing.
        EXPECT_NE(triggers[0]->_trainTrigger, nullptr) << file;
    }
}
