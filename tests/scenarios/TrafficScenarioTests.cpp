// Green's roads as a player meets them: a held screen drives the train over the level crossing of
// line A; its barriers come down before the train gets there with cars waiting at them and go up
// once it has passed. A car run into by the train knocks passengers off by the ledger's rounding,
// shakes the camera and hands the clock back at exactly 1.
#include "support/GameSceneFixture.h"

#include "app/ScriptedPlayer.h"

#include "platform/core/Random.h"
#include "platform/physics/Physics.h"
#include "train/TrainAutoplay.h"
#include "train/TrainController.h"
#include "train/interactor/TrainWorldInteractor.h"
#include "train/stats/GameStatsCalculator.h"
#include "train/stats/TrainStatsService.h"
#include "train/wagons/HeadWagonController.h"
#include "world/camera/VirtualCameraController.h"
#include "world/crossings/RailwayCrossingController.h"
#include "world/map/MapController.h"
#include "world/roads/TrafficManager.h"
#include "world/vehicles/VehiclePart.h"
#include "world/vehicles/VehicleController.h"
#include "world/vehicles/VehicleFactory.h"

namespace {

using namespace Game::Runtime::Gameplay;
using World::RailwayCrossingController;
using World::RailwayCrossingState;

class TrafficScenario : public SceneTest::GameScene {
protected:
    void SetUp() override {
        GameScene::SetUp();
        Engine::Physics::Install();
        Engine::Random::Seed(11);
        StartGame();
    }
    void TearDown() override {
        Train::TrainAutoplay::Release();
        GameScene::TearDown();
        Engine::Physics::Uninstall();
    }

    static float BarrierAngle(const RailwayCrossingController& crossing) {
        float a = crossing._barriers.front().Barrier->transform().LocalEulerAngles().z;
        return a > 180.0f ? a - 360.0f : a;
    }
    // A car of the crossing's road standing within braking distance of it.
    static bool CarWaitsAt(const RailwayCrossingController& crossing) {
        const auto* traffic = Get<World::MapController>().TrafficManager();
        for (auto& lane : traffic->Lanes())
            for (auto* car : lane->Cars()) {
                const float d = glm::distance(car->transform().Position(), crossing.MyPosition());
                if (car->Speed < 0.2f && d < World::TrafficLane::CrossingBrakeDistance + 3.0f) return true;
            }
        return false;
    }
};

TEST_F(TrafficScenario, BarriersComeDownBeforeTheTrainAndGoUpAfterItWhileCarsWait) {
    auto& map = Get<World::MapController>();
    ASSERT_NE(map.TrafficManager(), nullptr);
    EXPECT_GT(map.TrafficManager()->UnitCount(), 0u) << "Green's road has cars from the start";
    RailwayCrossingController* crossing = nullptr;
    for (auto* c : map.RailwayCrossings())
        if (c->Branch() == Game::Runtime::Data::BranchType::A) crossing = c;
    ASSERT_NE(crossing, nullptr);
    EXPECT_EQ(crossing->MyState(), RailwayCrossingState::OPEN);
    EXPECT_NEAR(BarrierAngle(*crossing), 82.0f, 0.5f);

    auto& train = Get<Train::TrainWorldInteractor>();
    Train::TrainAutoplay::HoldScreenForRun({270.0f, 600.0f});
    ASSERT_TRUE(FramesUntil([&] { return crossing->MyState() == RailwayCrossingState::CLOSE; }, 0.05f, 2400));
    const float frontAtClose = glm::distance(train.FrontPosition(), crossing->MyPosition());
    EXPECT_GT(frontAtClose, 10.0f) << "the barriers start down while the train is still coming";
    const int64_t passed = RailwayCrossingController::PassedCount();

    bool sawWaitingCar = false;
    float lowest = 90.0f;
    ASSERT_TRUE(FramesUntil(
        [&] {
            sawWaitingCar = sawWaitingCar || CarWaitsAt(*crossing);
            lowest = std::min(lowest, BarrierAngle(*crossing));
            return crossing->MyState() == RailwayCrossingState::OPEN;
        },
        0.05f, 600));
    EXPECT_NEAR(lowest, 0.0f, 1.0f) << "the barriers lay across the road while the train passed";
    EXPECT_TRUE(sawWaitingCar) << "a car stood at the lowered barriers";
    EXPECT_EQ(RailwayCrossingController::PassedCount(), passed + 1);
    EXPECT_NE(crossing->LastResult(), Game::Runtime::Data::RailwayCrossingPassedResult::SuccessStopped)
        << "the train drove through";
    Frames(1.5f);
    EXPECT_NEAR(BarrierAngle(*crossing), 82.0f, 0.5f) << "up again once the train has gone";
}

TEST_F(TrafficScenario, ACarRunIntoDropsPassengersShakesTheCameraAndEndsAtTimeScaleOne) {
    auto& stats = Get<Train::Stats::TrainStatsService>();
    auto& train = Get<Train::TrainWorldInteractor>();
    auto& camera = Get<World::VirtualCameraController>();
    // Passengers board at the first stop of the scripted player.
    {
        Game::App::ScriptedPlayer player;
        player.Install(train, {270.0f, 600.0f}, 20.0f);
        for (int i = 0; i < 3000 && stats.GetPassengersCount() < 4; ++i) {
            player.Tick(0.05f);
            Engine::FrameLoop::RunFrame(0.05f);
        }
        player.Uninstall();
    }
    const int32_t aboard = stats.GetPassengersCount();
    ASSERT_GE(aboard, 4);

    // The share the accident will draw, from the same seed.
    const auto& config = Get<Game::Runtime::Data::Providers::GameDataProvider>().CurrentMapConfig().Train.Interactor;
    Engine::Random::Seed(99);
    const float share = Engine::Random::Range(config.MinDropUnitPercentage, config.MaxDropUnitPercentage);
    const int32_t expected = Game::Runtime::Services::Calculations::GameStatsCalculator::RoundHalfEven(
        static_cast<float>(aboard) * share);
    Engine::Random::Seed(99);

    auto& factory = Get<World::VehicleFactory>();
    auto* car = factory.GetSmallVehicle(train.Position() + glm::vec3(0.0f, 0.0f, 0.0f), glm::quat(1, 0, 0, 0));
    ASSERT_NE(car, nullptr);
    car->Init(Game::Runtime::Data::VehiclesType::URBAN);
    Engine::Random::Seed(99);
    car->SetTriggerColliderActive(true);
    const int64_t before = train.Accidents();
    ASSERT_TRUE(FramesUntil([&] { return train.Accidents() > before; }, 0.02f, 50));
    EXPECT_EQ(train.Accidents(), before + 1) << "one hit, once";
    EXPECT_EQ(stats.GetPassengersCount(), aboard - expected) << aboard << " aboard, share " << share;
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), config.Contact.MinScale);
    ASSERT_NE(camera._followCamera, nullptr);
    EXPECT_GT(camera._followCamera->Noise.AmplitudeGain, 0.0f) << "the camera shakes";
    EXPECT_EQ(car->MyState(), World::VehicleState::NONE);
    EXPECT_FALSE(car->IsActive()) << "out of traffic at once";

    Frames(3.0f, 0.02f);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f) << "exactly 1 again";
    EXPECT_EQ(camera._followCamera->Noise.AmplitudeGain, 0.0f);
}

// The scene ends while a knocked-out car still flies: nothing reaches it or its pool afterwards.
TEST_F(TrafficScenario, ACarKnockedOutAsTheSceneEndsGoesWithTheScene) {
    auto& train = Get<Train::TrainWorldInteractor>();
    auto& factory = Get<World::VehicleFactory>();
    auto* car = factory.GetBigVehicle(train.Position() + glm::vec3(2.0f, 0.0f, 0.0f), glm::quat(1, 0, 0, 0));
    ASSERT_NE(car, nullptr);
    car->Init(Game::Runtime::Data::VehiclesType::URBAN);
    Engine::Handle<World::VehicleController> handle(car);
    car->SetDamage(train.Position());
    Frames(0.5f);
    ASSERT_TRUE(handle) << "still flying";
    Engine::SceneLoader::UnloadAll();
    Frames(8.0f);
    EXPECT_FALSE(handle) << "gone with its scene";
}

// A lorry's load comes off on its own when the lorry is knocked away, and is back on the lorry the
// next time it leaves the pool.
TEST_F(TrafficScenario, ALorrysLoadFliesOffOnItsOwnAndIsBackOnItForTheNextTrip) {
    auto& train = Get<Train::TrainWorldInteractor>();
    auto& factory = Get<World::VehicleFactory>();
    auto* lorry = factory.GetBigVehicle(train.Position() + glm::vec3(8.0f, 0.0f, 0.0f), glm::quat(1, 0, 0, 0));
    ASSERT_NE(lorry, nullptr);
    lorry->Init(Game::Runtime::Data::VehiclesType::URBAN);
    std::vector<World::VehiclePart*> parts;
    for (auto* part : lorry->gameObject().GetComponentsInChildren<World::VehiclePart>())
        if (part->gameObject().ActiveInHierarchy()) parts.push_back(part);
    ASSERT_EQ(parts.size(), 2u) << "the box van's load in two halves";
    std::vector<glm::vec3> seated;
    for (auto* part : parts) {
        EXPECT_FALSE(part->IsPhysicsOn()) << "riding along still";
        seated.push_back(part->transform().LocalPosition());
    }

    lorry->SetDamage(train.Position());
    Frames(1.0f, 0.02f);
    for (size_t i = 0; i < parts.size(); ++i) {
        EXPECT_TRUE(parts[i]->IsPhysicsOn());
        EXPECT_GT(glm::distance(parts[i]->transform().LocalPosition(), seated[i]), 0.3f) << "the load came off";
    }
    Engine::Handle<World::VehicleController> handle(lorry);
    Frames(8.0f, 0.05f);  // lies, sinks, back to its pool
    ASSERT_TRUE(handle) << "pooled, not destroyed";
    for (size_t i = 0; i < parts.size(); ++i) {
        EXPECT_FALSE(parts[i]->IsPhysicsOn());
        EXPECT_LT(glm::distance(parts[i]->transform().LocalPosition(), seated[i]), 1e-4f) << "back in its place";
    }
}

}  // namespace
