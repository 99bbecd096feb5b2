// Green's roads as a player meets them: a held screen drives the train over the level crossing of
// line A; its barriers come down before the train gets there with cars waiting at them and go up
// once it has passed. A car run into by the train knocks passengers off by the ledger's rounding,
// shakes the camera and hands the clock back at exactly 1. A car that runs into the side of the
// train meets the car it hits, not only the locomotive's front.
#include "support/GameSceneFixture.h"

#include "app/ScriptedPlayer.h"

#include "platform/core/Random.h"
#include "platform/templates/TemplateLibrary.h"
#include "platform/templates/Templates.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "shared/factories/VfxFactory.h"
#include "train/TrainAutoplay.h"
#include "train/TrainController.h"
#include "train/interactor/TrainWorldInteractor.h"
#include "train/stats/GameStatsCalculator.h"
#include "train/stats/TrainStatsService.h"
#include "train/view/TrainModels.h"
#include "train/wagons/HeadWagonController.h"
#include "train/wagons/WagonController.h"
#include "world/camera/VirtualCameraController.h"
#include "world/crossings/RailwayCrossingController.h"
#include "world/map/MapController.h"
#include "world/roads/TrafficManager.h"
#include "world/triggers/TrainTrigger.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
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

    // The unfolding of the skirt under the first arm (0 folded, 1 hanging across the road).
    static float SkirtWeight(const RailwayCrossingController& crossing) {
        for (const auto& barrier : crossing._barriers)
            if (barrier.MovementType == RailwayCrossingController::BarrierMovementType::BlendShape)
                if (auto* shape = barrier.Barrier->GetComponent<Engine::SkinnedMeshRenderer>())
                    return shape->GetBlendShapeWeight(0);
        return -1.0f;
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

    // Couples more cars behind the train the way the start sequence does.
    static void CoupleCars(int count) {
        auto& train = Get<Train::TrainController>();
        const auto* prefab = Get<Engine::TemplateLibrary>().Find(Train::TrainModels::WagonTemplateName);
        ASSERT_NE(prefab, nullptr);
        for (int i = 0; i < count; ++i) {
            auto& object = Engine::Templates::Instantiate(*prefab, train.transform().Parent(), &GameScope());
            auto* wagon = object.GetComponent<Train::WagonController>();
            ASSERT_NE(wagon, nullptr);
            train.AddWagon(*wagon, false);
        }
    }

    // Where the car and the car it ran into stood when the train heard of the accident.
    struct Hit {
        World::VehicleController* Car = nullptr;
        glm::vec3 CarAt{0.0f}, WagonAt{0.0f}, LocomotiveAt{0.0f};
        bool Happened = false;
    };
    // A car comes from the side at 10 units a second, square onto the middle of the wagon, from
    // `from` units off, and keeps coming until it hits something or has driven through the train.
    static Hit DriveCarInto(Train::BaseWagonController& wagon, float side = 1.0f, float from = 9.0f) {
        auto& train = Get<Train::TrainWorldInteractor>();
        Hit hit;
        auto subscription = train.AccidentEvent.Subscribe([&] {
            if (hit.Happened) return;
            hit.Happened = true;
            hit.CarAt = hit.Car->transform().Position();
            hit.WagonAt = wagon.transform().Position();
            hit.LocomotiveAt = train.Position();
        });
        hit.Car = Get<World::VehicleFactory>().GetSmallVehicle(wagon.transform().Position(), glm::quat(1, 0, 0, 0));
        if (!hit.Car) return hit;
        hit.Car->Init(Game::Runtime::Data::VehiclesType::URBAN);
        hit.Car->SetTriggerColliderActive(true);
        for (float d = from; d > -from && !hit.Happened; d -= 10.0f * 0.02f) {
            const glm::vec3 across = glm::normalize(glm::cross(glm::vec3(0, 1, 0), wagon.transform().Forward())) * side;
            hit.Car->transform().SetPosition(wagon.transform().Position() + across * d);
            hit.Car->transform().SetRotation(Engine::LookRotation(-across));
            Engine::FrameLoop::RunFrame(0.02f);
        }
        return hit;
    }
    static glm::vec2 Flat2(const glm::vec3& v) { return {v.x, v.z}; }
    static glm::vec2 Flat(const glm::vec3& v) { return glm::normalize(Flat2(v)); }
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
    EXPECT_FLOAT_EQ(SkirtWeight(*crossing), 0.0f) << "the skirts stand folded";

    auto& train = Get<Train::TrainWorldInteractor>();
    Train::TrainAutoplay::HoldScreenForRun({270.0f, 600.0f});
    ASSERT_TRUE(FramesUntil([&] { return crossing->MyState() == RailwayCrossingState::CLOSE; }, 0.05f, 2400));
    const float frontAtClose = glm::distance(train.FrontPosition(), crossing->MyPosition());
    EXPECT_GT(frontAtClose, 10.0f) << "the barriers start down while the train is still coming";
    const int64_t passed = RailwayCrossingController::PassedCount();

    bool sawWaitingCar = false;
    float lowest = 90.0f;
    float unfolded = 0.0f;
    ASSERT_TRUE(FramesUntil(
        [&] {
            sawWaitingCar = sawWaitingCar || CarWaitsAt(*crossing);
            lowest = std::min(lowest, BarrierAngle(*crossing));
            unfolded = std::max(unfolded, SkirtWeight(*crossing));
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
    EXPECT_GT(unfolded, 0.99f) << "the skirts hung across the road while the train passed";
    EXPECT_NEAR(SkirtWeight(*crossing), 0.0f, 1e-3f) << "and folded again";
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

// Every vehicle of a size wears the same meshes, built once for all of them, and its own paint.
TEST_F(TrafficScenario, VehiclesOfASizeShareTheirMeshesAndKeepTheirOwnPaint) {
    auto& train = Get<Train::TrainWorldInteractor>();
    auto& factory = Get<World::VehicleFactory>();
    for (bool big : {false, true}) {
        auto take = [&](float x) {
            const glm::vec3 at = train.Position() + glm::vec3(x, 0.0f, 30.0f);
            auto* car = big ? factory.GetBigVehicle(at, glm::quat(1, 0, 0, 0)) : factory.GetSmallVehicle(at, glm::quat(1, 0, 0, 0));
            EXPECT_NE(car, nullptr);
            return car->gameObject().GetComponentsInChildren<Engine::MeshRenderer>(true);
        };
        const auto first = take(10.0f);
        const auto second = take(20.0f);
        ASSERT_EQ(first.size(), second.size()) << big;
        ASSERT_FALSE(first.empty()) << big;
        for (size_t i = 0; i < first.size(); ++i) {
            ASSERT_NE(first[i]->Mesh, nullptr) << big << " renderer " << i;
            EXPECT_EQ(first[i]->Mesh, second[i]->Mesh) << big << " renderer " << i;
        }
        first.front()->Material.Color = {1.0f, 0.0f, 0.0f, 1.0f};
        second.front()->Material.Color = {0.0f, 0.0f, 1.0f, 1.0f};
        EXPECT_EQ(first.front()->Material.Color, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f)) << big;
    }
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

// A car runs into the side of a moving train, two cars behind the locomotive: the train takes the
// accident once, with its drop and coin penalty, and the car flies off from the car it hit.
TEST_F(TrafficScenario, ACarRunningIntoTheMiddleOfTheTrainIsThrownOffThatCarWithOnePenalty) {
    auto& stats = Get<Train::Stats::TrainStatsService>();
    auto& train = Get<Train::TrainWorldInteractor>();
    {
        Game::App::ScriptedPlayer player;
        player.Install(train, {270.0f, 600.0f}, 20.0f);
        // A full train: a fifth of five passengers or a tenth and a bit more is one off.
        for (int i = 0; i < 4000 && stats.GetPassengersCount() < 5; ++i) {
            player.Tick(0.05f);
            Engine::FrameLoop::RunFrame(0.05f);
        }
        player.Uninstall();
    }
    ASSERT_GE(stats.GetPassengersCount(), 5);
    // A new game's train is the locomotive alone.
    CoupleCars(3);
    const auto& wagons = Get<Train::TrainController>().Head().AllWagons();
    ASSERT_EQ(wagons.size(), 4u) << "the locomotive and three cars";
    auto* middle = wagons[2];

    Train::TrainAutoplay::HoldScreenForRun({270.0f, 600.0f});
    ASSERT_TRUE(FramesUntil([&] { return Get<Train::TrainController>().CurrentSpeed() > 3.0f; }, 0.05f, 400));
    const int32_t aboard = stats.GetPassengersCount();
    const int32_t coins = stats.MyCurrency();
    const int64_t before = train.Accidents();

    const Hit hit = DriveCarInto(*middle);
    ASSERT_TRUE(hit.Happened) << "the car drove through the train";
    EXPECT_EQ(train.Accidents(), before + 1);
    EXPECT_FALSE(hit.Car->IsActive());
    EXPECT_EQ(hit.Car->MyState(), World::VehicleState::NONE);
    EXPECT_LT(glm::distance(hit.CarAt, hit.WagonAt), 4.0f) << "it met the middle car";
    EXPECT_GT(glm::distance(hit.CarAt, hit.LocomotiveAt), 6.0f) << "not the locomotive";
    ASSERT_NE(hit.Car->Body(), nullptr) << "knocked away by physics";
    // Thrown from the middle car's centre, square off the train's side.
    EXPECT_GT(glm::dot(Flat(hit.Car->Body()->Velocity), Flat(hit.CarAt - hit.WagonAt)), 0.95f);
    EXPECT_LT(glm::dot(Flat(hit.Car->Body()->Velocity), Flat(hit.CarAt - hit.LocomotiveAt)), 0.9f);
    const int32_t dropped = aboard - stats.GetPassengersCount();
    EXPECT_GT(dropped, 0) << "passengers fell off";
    const int32_t penalty = coins - stats.MyCurrency();
    EXPECT_GT(penalty, 0) << "the drop cost coins";
    // The lost coins burst from the middle car, where the car hit.
    bool coinsAtWagon = false;
    if (auto* pool = Get<Game::Runtime::Services::Factories::VfxFactory>().GetPool(Game::Runtime::Data::VFXType::Money))
        for (auto* child : pool->Holder()->transform().Children()) {
            auto* effect = child->gameObject().GetComponent<Game::Runtime::Gameplay::VFX::VfxItem>();
            if (effect && effect->IsAlive() && glm::distance(Flat2(child->Position()), Flat2(hit.WagonAt)) < 0.5f)
                coinsAtWagon = true;
        }
    EXPECT_TRUE(coinsAtWagon);

    // The car tumbles on past the other cars while the world runs slow: nothing more is charged.
    Frames(4.0f, 0.02f);
    EXPECT_EQ(train.Accidents(), before + 1);
    EXPECT_EQ(coins - stats.MyCurrency(), penalty) << "one penalty";
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
}

// The level crossing sees the whole train: the barriers stay down while a car is still on the
// crossing after the locomotive has gone, and a road vehicle hitting that car spoils the passage.
TEST_F(TrafficScenario, ACrossingHoldsItsBarriersForTheCarsAndCountsAHitOnOneAsAnAccident) {
    auto& map = Get<World::MapController>();
    RailwayCrossingController* crossing = nullptr;
    for (auto* c : map.RailwayCrossings())
        if (c->Branch() == Game::Runtime::Data::BranchType::A) crossing = c;
    ASSERT_NE(crossing, nullptr);
    CoupleCars(2);
    auto& train = Get<Train::TrainWorldInteractor>();
    const auto& wagons = Get<Train::TrainController>().Head().AllWagons();
    const float radius = crossing->_entityTrigger->radius;
    const int64_t bonuses = train.CrossingBonuses();
    const int64_t accidents = train.Accidents();

    Train::TrainAutoplay::HoldScreenForRun({270.0f, 600.0f});
    ASSERT_TRUE(FramesUntil([&] { return crossing->MyState() == RailwayCrossingState::CLOSE; }, 0.05f, 2400));
    // The locomotive is over and past; a car is on the crossing.
    Train::BaseWagonController* onCrossing = nullptr;
    ASSERT_TRUE(FramesUntil(
        [&] {
            const glm::vec3 at = crossing->MyPosition();
            if (World::TrainTrigger::SegmentIntersectsSphere(wagons[0]->FrontPoint(), wagons[0]->BackPoint(), at, radius + 1.0f))
                return false;
            for (size_t i = 1; i < wagons.size(); ++i)
                if (World::TrainTrigger::SegmentIntersectsSphere(wagons[i]->FrontPoint(), wagons[i]->BackPoint(), at, radius)) {
                    onCrossing = wagons[i];
                    return true;
                }
            return false;
        },
        0.02f, 1000));
    EXPECT_EQ(crossing->MyState(), RailwayCrossingState::CLOSE) << "down while a car is on the crossing";
    EXPECT_TRUE(crossing->IsTrainExist());

    const Hit hit = DriveCarInto(*onCrossing, -1.0f, 3.0f);
    ASSERT_TRUE(hit.Happened);
    EXPECT_EQ(train.Accidents(), accidents + 1);
    ASSERT_TRUE(FramesUntil([&] { return crossing->MyState() == RailwayCrossingState::OPEN; }, 0.05f, 600));
    for (auto* wagon : wagons)
        EXPECT_FALSE(World::TrainTrigger::SegmentIntersectsSphere(wagon->FrontPoint(), wagon->BackPoint(),
                                                                  crossing->MyPosition(), radius))
            << "up only once the last car has cleared";
    EXPECT_EQ(crossing->LastResult(), Game::Runtime::Data::RailwayCrossingPassedResult::FailAccident);
    EXPECT_EQ(train.CrossingBonuses(), bonuses) << "no lucky bonus for a passage with an accident";
}

}  // namespace
