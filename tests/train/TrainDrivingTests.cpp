/*
 * Drives a real train, built from templates, over small hand-laid rails and checks its speed,
 * coupling, saved place and control modes. A test lays rails into Track, calls Spawn to build and
 * initialise the train, then advances time with Run, which ticks the services before it steps the
 * locomotive. Rails and NoStations stand in for the world's paths and stations. The second half
 * couples special wagons to the same train and ties seats to boosters and passengers.
 */
#include "TrainTestFixture.h"

#include <algorithm>
#include <cmath>

#include "platform/spline/Node.h"
#include "platform/templates/Templates.h"
#include "shared/ticks/UpdateEntityService.h"
#include "shared/input/InputHandler.h"
#include "train/IRailPaths.h"
#include "train/input/TrainControlState.h"
#include "train/TrainController.h"
#include "support/TapFeverParts.h"
#include "train/mode/GameModeSwitcher.h"
#include "train/view/TrainModels.h"
#include "train/wagons/HeadWagonController.h"
#include "train/wagons/WagonController.h"
#include "platform/async/Async.h"
#include "train/junction/TrainJunctionInteractor.h"
#include "world/rail/JunctionSwitchPath.h"

using namespace TrainTest;
using Gameplay::Train::HeadWagonController;
using Gameplay::Train::TrainController;
using Gameplay::Train::TrainModels;
using Gameplay::Train::WagonController;

namespace {

// The position of a rail in Pieces is its spline index, and every rail belongs to location 0.
// Lookup by index and lookup by pointer must agree for a place to survive being stored and read
// back.
struct Rails final : Gameplay::Train::IRailPaths {
    std::vector<Engine::SplineComputer*> Pieces;
    Engine::SplineComputer* GetPathByIndex(int32_t, int32_t spline) const override {
        if (Pieces.empty()) return nullptr;
        // An index outside the list falls back to the first rail, so null comes back only when
        // there are no rails at all.
        return spline >= 0 && spline < static_cast<int32_t>(Pieces.size()) ? Pieces[static_cast<size_t>(spline)] : Pieces[0];
    }
    std::pair<int32_t, int32_t> GetSplineIndex(const Engine::SplineComputer* spline) const override {
        for (size_t i = 0; i < Pieces.size(); ++i)
            if (Pieces[i] == spline) return {0, static_cast<int32_t>(i)};
        return {-1, -1};
    }
};

struct NoStations final : Gameplay::Train::Stats::IStationDirectory {
    // This list is kept apart from Stations. A test that opens a station must put its id here and
    // also add the matching entry there, or a lookup of that id returns null.
    std::vector<int32_t> Opened;
    glm::vec3 Where{0.0f};
    struct One final : Gameplay::Train::Stats::IStationInfo {
        int32_t Id = 0;
        glm::vec3 P{0.0f};
        int32_t ID() const override { return Id; }
        bool IsActive() const override { return true; }
        bool IsTrainExists() const override { return false; }
        glm::vec3 Position() const override { return P; }
        float IncomeTimeMultiplier() const override { return 1.0f; }
        int32_t TicketPriceOnStation() const override { return 1; }
    };
    // Mutable because the const queries hand out non-const pointers to the elements. Those
    // pointers go stale when the vector grows, so add stations before the train is spawned.
    mutable std::vector<One> Stations;
    Gameplay::Train::Stats::IStationInfo* TryGetStationByID(int32_t id) const override {
        for (auto& s : Stations)
            if (s.Id == id) return &s;
        return nullptr;
    }
    std::vector<Gameplay::Train::Stats::IStationInfo*> GetAllStations() const override {
        std::vector<Gameplay::Train::Stats::IStationInfo*> out;
        for (auto& s : Stations) out.push_back(&s);
        return out;
    }
    std::vector<int32_t> OpenedStations() const override { return Opened; }
};

// Holds the services, the container they are bound in and the rails that one train needs. Train
// points at the object made by the latest Spawn and does not own it.
class TrainDriving : public SceneTest {
protected:
    TrainServices S;
    Services::Entities::UpdateEntityService Ticks;
    Gameplay::GameMode::GameModeSwitcher Modes;
    Engine::TemplateLibrary Library;
    Engine::Di::Container Scope;
    Rails Track;
    NoStations World;
    TrainController* Train = nullptr;

    void SetUp() override {
        SceneTest::SetUp();
        // The bindings must be in place before Spawn, because the templates are instantiated with
        // this container.
        Scope.BindInstance(Ticks);
        Scope.BindInstance(*S.Ledger);
        Scope.BindInstance(S.Skins);
        Scope.BindInstance<Gameplay::GameMode::GameModeSwitcher, Gameplay::GameMode::IGameModeSwitcher>(
            Modes, Engine::Di::Form::SelfAndInterfaces);
        Scope.BindInstance(S.Modifiers);
        Scope.BindInstance(S.Boosters);
        Scope.BindInstance(S.Data);
        TrainModels::Register(Library);
    }

    // Lays a straight rail with evenly spaced points; 5 points over 50 m lie 12.5 m apart. At
    // least two points are needed, since the spacing divides by points - 1.
    Engine::SplineComputer& Line(glm::vec3 from, glm::vec3 to, int points = 5) {
        std::vector<Engine::SplinePoint> list;
        for (int i = 0; i < points; ++i)
            list.push_back(Engine::SplinePoint::At(from + (to - from) * (static_cast<float>(i) / (points - 1))));
        auto& spline = Engine::GameObject::Create("Rail").AddComponent<Engine::SplineComputer>();
        spline.SetType(Engine::SplineType::Linear);
        spline.SetPoints(std::move(list));
        return spline;
    }

    // Builds the train and couples the given number of passenger wagons behind the locomotive.
    // Track.Pieces must be filled beforehand, because both Init calls are given the rails.
    TrainController& Spawn(int wagons, Data::Configs::TrainConfig config = {}) {
        auto& root = Engine::Templates::Instantiate(*Library.Find(TrainModels::TrainTemplateName), nullptr, &Scope);
        Train = root.GetComponent<TrainController>();
        // The follower must not advance by itself, or the train would also move outside the
        // explicit step in Run.
        Train->Head().Follower()->AutoUpdate = false;
        S.Ledger->Init(*Train, World, config, Track);
        Train->Init(config, Track);
        Train->EnableMove();
        for (int i = 0; i < wagons; ++i) {
            auto& w = Engine::Templates::Instantiate(*Library.Find(TrainModels::WagonTemplateName), nullptr, &Scope);
            Train->AddWagon(*w.GetComponent<WagonController>(), false);
        }
        return *Train;
    }

    // One frame: the tick ramps and sets the speed, then the locomotive moves.
    void Run(float seconds, float dt = 1.0f / 60.0f) {
        // At the default step, 0.25 s is 15 frames. The slack stops float error in t from adding a
        // sixteenth.
        for (float t = 0.0f; t < seconds - 1e-4f; t += dt) {
            Frame(dt);
            Ticks.Tick();
            Train->Head().Follower()->Step(dt);
        }
    }

    // Arc distance along `spline` between two wagons' places on it.
    static double Gap(const Gameplay::Train::BaseWagonController& a, const Gameplay::Train::BaseWagonController& b) {
        // Both percents are read against the rail of the first wagon, so the result is meaningful
        // only while the two wagons share one rail. Taking the smaller percent first makes it work
        // for either driving direction.
        auto* spline = a.MyWagon()->Tracer()->Spline();
        return spline->CalculateLength(std::min(b.MyWagon()->FullPercent(), a.MyWagon()->FullPercent()),
                                       std::max(b.MyWagon()->FullPercent(), a.MyWagon()->FullPercent()));
    }
};

}  // namespace

TEST_F(TrainDriving, VelocityRampsUpWhileHeldAndCoastsToRest) {
    Track.Pieces = {&Line({0, 0, 0}, {0, 0, 2000})};
    auto& train = Spawn(0);
    train.Move();
    Run(0.25f);
    // The ramp runs at 2 per second: 0.5 after a quarter second and full velocity after half a
    // second. Coasting down takes the same half second.
    EXPECT_NEAR(train.Head().Velocity(), 0.5f, 0.02f);
    Run(0.25f);
    EXPECT_FLOAT_EQ(train.Head().Velocity(), 1.0f);
    train.ResetMove();
    Run(0.5f);
    EXPECT_FLOAT_EQ(train.Head().Velocity(), 0.0f);
    EXPECT_FALSE(train.IsMoving());

    train.Move();
    // Three frames bring the velocity to only about 0.1, which is below the 0.3 that FastStop
    // lifts it to.
    Run(0.05f);
    train.Head().FastStop();
    EXPECT_FLOAT_EQ(train.Head().Velocity(), 0.3f) << "a slow train is lifted to 0.3 before it brakes";
    Run(0.2f);
    train.Head().FastStop();
    // The lift does not happen again: after 0.2 s of braking the second call leaves the train at
    // zero.
    EXPECT_FLOAT_EQ(train.Head().Velocity(), 0.0f);

    train.Move();
    train.DisableMove();
    Run(0.5f);
    EXPECT_TRUE(train.IsMoving()) << "disabling keeps a held press";
    train.FastStopAndDisableMove();
    // Unlike the plain disabling above, this press comes after the lock and must not start the
    // train.
    train.Move();
    Run(0.2f);
    EXPECT_FALSE(train.IsMoving());
}

TEST_F(TrainDriving, SpeedEventRoundsHalvesToEven) {
    Track.Pieces = {&Line({0, 0, 0}, {0, 0, 2000})};
    Data::Configs::TrainConfig config;
    config.Engine.MaxSpeedThreshold = 12.5f;  // lifts the speed straight to 12.5 once it cruises
    // The time is far shorter than one frame, so the pull toward the threshold is complete as soon
    // as it begins.
    config.Engine.AddictiveSpeedTime = 0.001f;
    auto& train = Spawn(0, config);
    // Starts at a value no speed can have, so an event that never fires fails the test.
    int32_t speed = -1;
    auto sub = train.ChangeSpeedValueEvent.Subscribe([&](float, int32_t s) { speed = s; });
    train.Move();
    Run(1.0f);
    // Rounding 12.5 upward would report 13.
    EXPECT_EQ(speed, 12);
}

TEST_F(TrainDriving, IdleSpeedMultiplierByVariantAndBooster) {
    Track.Pieces = {&Line({0, 0, 0}, {0, 0, 2000})};
    TestSupport::FixedAutoModeVariant variant(Data::AutoModeVariant::B);
    // The variant has to be bound before Spawn, since the train's parts are created from this
    // container.
    Scope.BindInstance<Gameplay::GameMode::IAutoModeVariantProvider>(variant);
    auto& train = Spawn(0);
    Modes.Init(train);
    EXPECT_FLOAT_EQ(train.Head().Speed(), 15.0f);
    Modes.SwitchTo(Gameplay::GameMode::GameMode::Idle);
    // Idle mode applies a factor of 1.2 to the base speed of 15.
    EXPECT_FLOAT_EQ(train.Head().Speed(), 18.0f);
    S.ActivateBooster(Data::BoosterType::SpeedMultiplier, 1.0f);
    // The booster doubles 15 to 30; with the idle factor kept as well it would be 36.
    EXPECT_FLOAT_EQ(train.Head().Speed(), 30.0f) << "a running speed booster skips the idle factor";
}

TEST_F(TrainDriving, CabLooksFollowThePlaceInTheTrain) {
    using Gameplay::Train::TrainViewType;
    Track.Pieces = {&Line({0, 0, 0}, {0, 0, 200})};
    auto& train = Spawn(0);
    // A locomotive alone needs a cab at both ends. Once a wagon is coupled, the rear cab moves to
    // the last car and the cars between become plain.
    EXPECT_EQ(train.Head().View()->CurrentViewType(), TrainViewType::DOUBLE_CAB);
    auto& w1 = Engine::Templates::Instantiate(*Library.Find(TrainModels::WagonTemplateName), nullptr, &Scope);
    train.AddWagon(*w1.GetComponent<WagonController>(), false);
    EXPECT_EQ(train.Head().View()->CurrentViewType(), TrainViewType::FRONT_CAB);
    EXPECT_EQ(w1.GetComponent<WagonController>()->View()->CurrentViewType(), TrainViewType::BACK_CAB);
    auto& w2 = Engine::Templates::Instantiate(*Library.Find(TrainModels::WagonTemplateName), nullptr, &Scope);
    train.AddWagon(*w2.GetComponent<WagonController>(), false);
    EXPECT_EQ(w1.GetComponent<WagonController>()->View()->CurrentViewType(), TrainViewType::SIMPLE);
    // The locomotive counts as one of the three cars.
    EXPECT_FLOAT_EQ(train.CurrentSizeProgress(), 3.0f / 5.0f);
}

TEST_F(TrainDriving, WagonGapsHoldAfterLongTravelAndReverse) {
    Track.Pieces = {&Line({0, 0, 0}, {0, 0, 3000}, 40)};
    auto& train = Spawn(4);
    // The start lies 300 m along the rail, so all four wagons, reaching 16.8 m back, fit behind
    // the locomotive.
    train.SetPathProgress(0.1f);
    train.Move();
    Run(20.0f);
    const auto& all = train.Head().AllWagons();
    ASSERT_EQ(all.size(), 5u);
    const double expected = 2.0 + 0.2 + 2.0;  // back offset + wagon offset + front offset
    for (size_t i = 1; i < all.size(); ++i) EXPECT_NEAR(Gap(*all[i - 1], *all[i]), expected, 1e-3) << i;
    // At the base speed of 15, 20 s make 300 m; the limit of 250 leaves room for the ramp at the
    // start.
    EXPECT_GT(train.DistanceTravelled(), 250.0);

    const double before = train.Head().MyWagon()->FullPercent();
    train.Head().ToggleDirection();
    EXPECT_EQ(train.Head().FrontWagon(), all.back());
    // The press is still held, so the train keeps driving after the turn, with its percent now
    // falling.
    Run(2.0f);
    EXPECT_LT(train.Head().MyWagon()->FullPercent(), before) << "reversed at speed it runs the other way";
    for (size_t i = 1; i < all.size(); ++i) EXPECT_NEAR(Gap(*all[i - 1], *all[i]), expected, 1e-3) << i;
}

// Sets the junction to the straight way before a train exists, then drives across it. The wagons
// behind must follow onto the rail the locomotive took and keep their spacing across the joint.
TEST_F(TrainDriving, ChainCrossesAJunctionOnTheTrackTheLocomotiveTook) {
    auto& a = Line({0, 0, 0}, {0, 0, 50});
    auto& b = Line({0, 0, 50}, {0, 0, 150});
    auto& c = Line({0, 0, 50}, {60, 0, 120});
    auto& nodeObject = Engine::GameObject::Create("Junction");
    nodeObject.transform().SetPosition({0, 0, 50});
    auto& node = nodeObject.AddComponent<Engine::Node>();
    // The order of these calls matters, because the junction refers to its rails by connection
    // index: 0 is a, 1 is b and 2 is c.
    node.AddConnection(a, a.PointCount() - 1);
    node.AddConnection(b, 0);
    node.AddConnection(c, 0);
    auto& junction = nodeObject.AddComponent<Gameplay::World::JunctionSwitchPath>();
    junction.exit = 0;
    junction.bridges = {{Gameplay::World::PathDirectionType::North, 1, nullptr},
                        {Gameplay::World::PathDirectionType::East, 2, nullptr}};
    auto& interactor = Engine::GameObject::Create("Front").AddComponent<Gameplay::Train::TrainJunctionInteractor>();
    // The choice is a completed result, so no player input or extra frame is waited for.
    interactor.ChooseWay = [](const std::vector<Gameplay::World::JunctionSwitchPath::Bridge>&) {
        return Engine::Async::FromResult(std::optional<size_t>(0));
    };
    junction.OnTrainEnter(interactor).Forget();  // the first offered way: straight on to b

    Track.Pieces = {&a, &b};
    auto& train = Spawn(3);
    // The start is at 35 m. The ramp covers about 3.75 m in 0.5 s and the other 0.9 s about 13.5
    // m, which ends near 52 m.
    train.SetPathProgress(0.7f);
    train.Move();
    Run(1.4f);  // the locomotive ends about 2 m past the node, its first wagon astride it
    const auto& all = train.Head().AllWagons();
    EXPECT_EQ(all[0]->MyWagon()->Tracer()->Spline(), &b);
    EXPECT_EQ(all[1]->MyWagon()->Tracer()->Spline(), &a) << "the first wagon is still before the node";
    // The wagon astride the node sits on a at the remaining distance before it, or already on b.
    double along = 0.0;
    for (size_t i = 1; i < all.size(); ++i) {
        auto* spline = all[i]->MyWagon()->Tracer()->Spline();
        EXPECT_TRUE(spline == &a || spline == &b) << i;
        // Places on both rails are turned into one distance from the start of a, so b adds the 50
        // m length of a. A locomotive at 52.2 then has its first wagon at 48.0 on a, and the
        // difference is the same 4.2 as on a single rail.
        const double here = spline == &b ? 50.0 + b.CalculateLength(0.0, all[i]->MyWagon()->FullPercent())
                                         : a.CalculateLength(0.0, all[i]->MyWagon()->FullPercent());
        const double front = i == 1 ? 50.0 + b.CalculateLength(0.0, all[0]->MyWagon()->FullPercent()) : along;
        EXPECT_NEAR(front - here, 4.2, 1e-3) << i;
        // Carries this wagon's place over as the front for the next one.
        along = here;
    }
}

TEST_F(TrainDriving, NodeWithoutJunctionSwitchKeepsWagonsOnValidRails) {
    auto& a = Line({0, 0, 0}, {0, 0, 50});
    auto& b = Line({0, 0, 50}, {0, 0, 150});
    auto& nodeObject = Engine::GameObject::Create("BareNode");
    nodeObject.transform().SetPosition({0, 0, 50});
    auto& node = nodeObject.AddComponent<Engine::Node>();
    node.AddConnection(a, a.PointCount() - 1);
    node.AddConnection(b, 0);
    Track.Pieces = {&a, &b};
    auto& train = Spawn(2);
    // The locomotive stands at 49.5 m, half a metre before the node, and its wagons at about 45.3
    // m and 41.1 m.
    train.SetPathProgress(0.99f);
    for (auto* wagon : train.Head().AllWagons()) {
        EXPECT_EQ(wagon->MyWagon()->Tracer()->Spline(), &a);
        const double p = wagon->MyWagon()->FullPercent();
        EXPECT_TRUE(p >= 0.0 && p <= 1.0);
    }
}

// A loop of four rails joined end to end by bare nodes, two of them head to head and tail to
// tail: the train runs round and round in both directions, every wagon on the rails and coupled.
TEST_F(TrainDriving, TrainRunsOnAcrossBareJointsRoundALoop) {
    auto& a = Line({0, 0, 0}, {0, 0, 50});
    auto& b = Line({0, 0, 50}, {50, 0, 50});
    // Its end meets the end of b and its start meets the start of d, so a train going round the
    // loop runs it from high percent to low.
    auto& c = Line({50, 0, 0}, {50, 0, 50});  // runs against b and d
    auto& d = Line({50, 0, 0}, {0, 0, 0});
    // Joins one point of each rail in a plain node, with no junction switch to choose the way.
    auto joint = [](glm::vec3 at, Engine::SplineComputer& s1, int p1, Engine::SplineComputer& s2, int p2) {
        auto& object = Engine::GameObject::Create("Joint");
        object.transform().SetPosition(at);
        auto& node = object.AddComponent<Engine::Node>();
        node.AddConnection(s1, p1);
        node.AddConnection(s2, p2);
    };
    joint({0, 0, 50}, a, a.PointCount() - 1, b, 0);
    joint({50, 0, 50}, b, b.PointCount() - 1, c, c.PointCount() - 1);
    joint({50, 0, 0}, c, 0, d, 0);
    joint({0, 0, 0}, d, d.PointCount() - 1, a, 0);
    const std::vector<const Engine::SplineComputer*> loop = {&a, &b, &c, &d};

    Track.Pieces = {&a, &b, &c, &d};
    auto& train = Spawn(3);
    // Halfway along a leaves 25 m behind the locomotive, enough for three wagons reaching 12.6 m
    // back.
    train.SetPathProgress(0.5f);
    const auto& all = train.Head().AllWagons();
    auto checkChain = [&](const char* when) {
        for (size_t i = 0; i < all.size(); ++i) {
            auto* spline = all[i]->MyWagon()->Tracer()->Spline();
            EXPECT_NE(std::find(loop.begin(), loop.end(), spline), loop.end()) << when << " wagon " << i;
            if (i == 0) continue;
            // Pivots 4.2 m of rail apart: a straight 4.2, round a corner no less than its chord.
            const float apart = glm::distance(all[i - 1]->transform().Position(), all[i]->transform().Position());
            // The shortest distance occurs when a right-angled corner splits the 4.2 m evenly: two
            // legs of 2.1 m give a chord of about 2.97 m.
            EXPECT_GT(apart, 4.2f / std::sqrt(2.0f) - 1e-3f) << when << " wagon " << i;
            EXPECT_LT(apart, 4.2f + 1e-3f) << when << " wagon " << i;
        }
    };

    train.Move();
    std::vector<const Engine::SplineComputer*> visited;
    for (int second = 0; second < 40; ++second) {
        // At about 15 m a second the train cannot skip a 50 m rail between two samples, so each
        // rail it enters is recorded.
        Run(1.0f);
        auto* on = train.Head().Follower()->Spline();
        // Only a change of rail is recorded, so the length of the list is the number of crossings
        // plus one.
        if (visited.empty() || visited.back() != on) visited.push_back(on);
        checkChain("forward");
    }
    EXPECT_GT(train.DistanceTravelled(), 2.0 * 200.0) << "twice round the 200 m loop";
    // Two rounds of four joints are eight crossings, and the starting rail makes nine.
    EXPECT_GE(visited.size(), 9u) << "every joint was crossed, twice round";

    const double before = train.DistanceTravelled();
    train.Head().ToggleDirection();
    // Cleared so that the crossings made while going forward do not count for the way back.
    visited.clear();
    for (int second = 0; second < 25; ++second) {
        Run(1.0f);
        auto* on = train.Head().Follower()->Spline();
        if (visited.empty() || visited.back() != on) visited.push_back(on);
        checkChain("reversed");
    }
    EXPECT_GT(train.DistanceTravelled() - before, 250.0);
    // Five entries mean at least four changes of rail, one for each joint.
    EXPECT_GE(visited.size(), 5u) << "the joints are crossed backward too";
}

// A bare node in the middle of a rail, with a spur ending at it, does not turn the train off the
// rail it runs on.
TEST_F(TrainDriving, BareNodeOnAThroughRailKeepsTheTrainOnIt) {
    auto& main = Line({0, 0, 0}, {0, 0, 200}, 9);
    auto& spur = Line({0, 0, 100}, {60, 0, 160});
    auto& object = Engine::GameObject::Create("Joint");
    object.transform().SetPosition({0, 0, 100});
    auto& node = object.AddComponent<Engine::Node>();
    // Nine points over 200 m lie 25 m apart, so point 4 is the one at 100 m, where the node
    // stands.
    node.AddConnection(main, 4);
    node.AddConnection(spur, 0);
    Track.Pieces = {&main, &spur};
    auto& train = Spawn(2);
    train.SetPathProgress(0.3f);
    train.Move();
    Run(6.0f);
    // More than 0.55 is beyond 110 m. The last wagon, 8.4 m behind, has then passed the node at
    // 100 m too, so the rail check below covers the whole train.
    EXPECT_GT(train.Head().MyWagon()->FullPercent(), 0.55) << "past the node";
    for (auto* wagon : train.Head().AllWagons()) EXPECT_EQ(wagon->MyWagon()->Tracer()->Spline(), &main);
}

TEST_F(TrainDriving, SavedPlaceIsRestoredAfterRestart) {
    auto& a = Line({0, 0, 0}, {0, 0, 100});
    auto& b = Line({0, 0, 100}, {100, 0, 100});
    Track.Pieces = {&a, &b};
    auto& train = Spawn(0);
    // The rail is set first, since the progress that follows is a fraction of the rail the train
    // is on.
    train.SetPath(&b);
    train.SetPathProgress(0.4f);
    train.SetPathDirection(Engine::SplineDirection::Backward);
    // Stores rail, percent and direction in the save data while the train still exists.
    S.Ledger->SyncPosition();

    // A new scene with the same save.
    Engine::GameObject::DestroyImmediate(&train.gameObject());
    // S and Track are untouched, so the new train meets the same save and the same rails. The old
    // reference is dead from here on.
    auto& again = Spawn(0);
    EXPECT_EQ(again.Head().Follower()->Spline(), &b);
    EXPECT_NEAR(again.Head().Follower()->GetPercent(), 0.4, 1e-6);
    EXPECT_EQ(again.Head().Follower()->Direction(), Engine::SplineDirection::Backward);
}

TEST_F(TrainDriving, FirstVisitStandsAtTheConfiguredStart) {
    auto& a = Line({0, 0, 0}, {0, 0, 100});
    Track.Pieces = {&a};
    auto& train = Spawn(0);
    EXPECT_EQ(train.Head().Follower()->Spline(), &a);
    // With no saved place, the train takes the first rail and the start percent of a default
    // location config.
    EXPECT_NEAR(train.Head().Follower()->GetPercent(), Data::Configs::TrainLocationConfig{}.StartSplinePercent, 1e-6);
}

TEST_F(TrainDriving, RestoringPassengersWithNoStationAwayRestoresNone) {
    Track.Pieces = {&Line({0, 0, 0}, {0, 0, 100})};
    // The saved count must be in place before Spawn, which initialises the ledger.
    S.Data.CurrentData().CurrentPassengersCount = 4;
    World.Opened = {1};
    World.Stations.push_back({});
    World.Stations.back().Id = 1;
    World.Stations.back().P = {0, 0, 25};  // right by the start place
    // Must exist before Spawn so that it catches the warning logged while the passengers are
    // restored.
    Engine::LogCapture log;
    Spawn(0);
    // The one open station is where the train stands, so no destination is left and all four saved
    // passengers are dropped with a single warning.
    EXPECT_EQ(S.Ledger->UnitsCount(), 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
}

// Checks from which offsets a stop point brakes an idling train. The follower is never stepped
// here, only the services are ticked, so the train stays in place and the offsets from its centre
// remain exact.
TEST_F(TrainDriving, IdleCentreStopWindow) {
    Track.Pieces = {&Line({0, 0, 0}, {0, 0, 1000}, 20)};
    auto& train = Spawn(0);
    train.SetPathProgress(0.5f);
    Modes.Init(train);
    Modes.SwitchTo(Gameplay::GameMode::GameMode::Idle);
    const glm::vec3 centre = train.TrainCenterPosition();
    struct Case { float offset; bool braked; };
    // The window reaches about 5 m behind the centre: a point 4.9 m back still brakes and one 5.1
    // m back no longer does. A point 25 m ahead is still too far away to brake for.
    for (auto c : std::initializer_list<Case>{{25.0f, false}, {0.1f, true}, {-4.9f, true}, {-5.1f, false}}) {
        // Dropping the stop and accelerating again undoes the brake of the previous case, which
        // would otherwise decide the next one.
        train.SetIdleCenterStop(std::nullopt);
        train.Head().AddAccelerate();
        Frame(0.1f);
        Ticks.Tick();
        train.SetIdleCenterStop(centre + glm::vec3(0, 0, c.offset));
        Frame(0.01f);
        Ticks.Tick();
        EXPECT_EQ(!train.Head().IsAccelerating(), c.braked) << c.offset;
    }
    // The same point again keeps the brake; a metre further releases it.
    train.SetIdleCenterStop(centre);
    Frame(0.01f);
    Ticks.Tick();
    // With z near 500 a float cannot hold the extra 0.000001, so this passes the very same point a
    // second time.
    train.SetIdleCenterStop(centre + glm::vec3(0, 0, 0.000001f));
    Frame(0.01f);
    Ticks.Tick();
    EXPECT_FALSE(train.Head().IsAccelerating());
    train.SetIdleTrafficHold(centre + glm::vec3(0, 0, 100), -1.0f);
    Frame(0.01f);
    Ticks.Tick();
    EXPECT_TRUE(train.Head().IsAccelerating()) << "a hold far ahead drives on, above the centre stop";
    Modes.SwitchTo(Gameplay::GameMode::GameMode::Manual);
    // Leaving idle mode ends its acceleration at once, without a tick.
    EXPECT_FALSE(train.Head().IsAccelerating());
}

TEST_F(TrainDriving, HoldingTheScreenDrivesAndLettingGoCoasts) {
    Track.Pieces = {&Line({0, 0, 0}, {0, 0, 2000})};
    auto& train = Spawn(1);
    auto& input = Engine::GameObject::Create("Input").AddComponent<Game::Inputs::InputHandler>();
    // Everything above y = 900 counts as interface, which makes the first touch at 950 a press on
    // it.
    input.OverUiTest = [](glm::vec2 p) { return p.y > 900.0f; };
    Game::Runtime::Gameplay::Player::FSM::State::TrainControlState state(train, input);
    state.OnEnter();
    auto touch = [&](glm::vec2 p, Engine::TouchPhase phase) {
        // Sets the single finger for this frame and has the handler read it at once. The press
        // lasts until a later call reports that it ended.
        Engine::Input::SetFrame({{0, p, {}, phase}});
        input.CheckInput();
    };
    touch({100, 950}, Engine::TouchPhase::Began);
    Run(0.3f);
    EXPECT_FALSE(train.IsMoving()) << "a press on the HUD does not drive";
    touch({100, 950}, Engine::TouchPhase::Ended);
    touch({100, 300}, Engine::TouchPhase::Began);
    Run(1.0f);
    EXPECT_FLOAT_EQ(train.Head().Velocity(), 1.0f);
    touch({100, 300}, Engine::TouchPhase::Ended);
    // Coasting from full velocity takes 0.5 s, so 0.6 s is enough to come to rest.
    Run(0.6f);
    EXPECT_FALSE(train.IsMoving());
    // From here the state must no longer react, although the input handler itself still receives
    // touches.
    state.OnExit();
    touch({100, 300}, Engine::TouchPhase::Began);
    Run(0.2f);
    EXPECT_FALSE(train.IsMoving()) << "outside the driving view touches do nothing";
    // The touch frame is global, so it is emptied to keep the held finger out of later tests.
    Engine::Input::SetFrame({});
}

// ---- Special wagons ----

#include "shared/factories/ItemGenerator.h"
#include "train/interactor/TrainWorldInteractor.h"
#include "train/view/SpecialWagonModels.h"
#include "train/wagons/AddictiveTrainCapacityWorker.h"
#include "train/wagons/SpecialWagonController.h"

namespace {

using Gameplay::Train::SpecialWagonController;
using Gameplay::Train::SpecialWagonModels;
using Data::SpecialWagonType;

// Adds the special wagon template to the driving fixture, along with helpers to make such wagons
// and measure the chain.
class SpecialWagons : public TrainDriving {
protected:
    void SetUp() override {
        // The base set-up comes first because it prepares the scene and the container used by the
        // templates.
        TrainDriving::SetUp();
        SpecialWagonModels::Register(Library);
    }

    // All types come from the same template, and SetView turns the wagon into the wanted one. The
    // result is not coupled yet; the caller adds it to the train.
    SpecialWagonController& Make(SpecialWagonType type) {
        auto& object = Engine::Templates::Instantiate(*Library.Find(SpecialWagonModels::QuestWagonTemplateName), nullptr, &Scope);
        auto* wagon = object.GetComponent<SpecialWagonController>();
        wagon->SetView(type);
        return *wagon;
    }

    // Arc gaps from each wagon to the next, in chain order.
    std::vector<double> Gaps() const {
        std::vector<double> out;
        const auto& all = Train->Head().AllWagons();
        for (size_t i = 1; i < all.size(); ++i) out.push_back(Gap(*all[i - 1], *all[i]));
        return out;
    }
};

}  // namespace

TEST_F(SpecialWagons, CoupledAndRemovedWagonsLeaveTheChainsGapsRight) {
    Track.Pieces = {&Line({0, 0, 0}, {0, 0, 1000}, 20)};
    auto& train = Spawn(2);
    train.SetPathProgress(0.2f);
    Run(0.1f);
    int wagonCountEvents = 0;
    // Counts the events so that changes to the seats can be told from changes to the chain alone.
    auto counted = train.OnChangeWagonCountEvent.Subscribe([&] { ++wagonCountEvents; });
    const double gap = 2.0 + 0.2 + 2.0;  // back offset + wagon offset + front offset, all cars 4 m long

    auto& crane = Make(SpecialWagonType::Crane);
    ASSERT_FALSE(crane.IsCanInteractWithPassengers());
    train.AddSpecialWagon(crane, false);
    EXPECT_EQ(wagonCountEvents, 0) << "a wagon that carries nobody changes no seats";
    EXPECT_EQ(train.Head().AllWagons().back(), &crane);

    auto& rainbow = Make(SpecialWagonType::RainbowPassengers);
    ASSERT_TRUE(rainbow.IsCanInteractWithPassengers());
    train.AddSpecialWagon(rainbow, false);
    EXPECT_EQ(wagonCountEvents, 1);
    const auto& all = train.Head().AllWagons();
    // The locomotive, two passenger wagons, the rainbow wagon and the crane.
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[3], &rainbow) << "behind the last passenger wagon, ahead of the crane";
    EXPECT_EQ(train.PassengerWagons().back(), &rainbow);
    EXPECT_FALSE(rainbow.SeatAnchors().empty()) << "its seats were laid out";
    // Putting the rainbow wagon in ahead of the crane must push the crane back by one full gap.
    for (double g : Gaps()) EXPECT_NEAR(g, gap, 1e-3);

    // The train stands: the crane must close up at once, not at the next motion step.
    Engine::Handle<SpecialWagonController> gone(&rainbow);
    train.RemoveSpecialWagonsByType(SpecialWagonType::RainbowPassengers);
    EXPECT_EQ(wagonCountEvents, 2);
    ASSERT_EQ(train.Head().AllWagons().size(), 4u);
    EXPECT_EQ(train.Head().AllWagons().back(), &crane);
    for (double g : Gaps()) EXPECT_NEAR(g, gap, 1e-3);
    // Destruction is deferred, so the queue is flushed before the handle is tested.
    Engine::SceneManager::FlushDestroyed();
    EXPECT_FALSE(gone) << "the uncoupled wagon is destroyed";

    train.RemoveSpecialWagonsByType(SpecialWagonType::Crane);
    EXPECT_EQ(train.Head().AllWagons().size(), 3u);
    // A link left on the last wagon would still point at the crane that was just removed.
    EXPECT_EQ(train.Head().AllWagons().back()->MyWagon()->back, nullptr) << "the last wagon tows nothing";
    train.Move();
    Run(1.0f);
    // Driving on shows that the links repaired by the two removals also hold in motion.
    for (double g : Gaps()) EXPECT_NEAR(g, gap, 1e-3);
}

TEST_F(SpecialWagons, BoosterEndDropsOnlyWhoNoLongerFitsWithTheSkinsSeats) {
    Track.Pieces = {&Line({0, 0, 0}, {0, 0, 1000}, 20)};
    // The factories look the wagon up by this template name, so it must match the one registered
    // in SetUp.
    S.Config.Factory.Wagons.QuestWagonPrefab = std::string(SpecialWagonModels::QuestWagonTemplateName);
    Scope.BindInstance(Library);
    Services::Factories::Factory factory(Scope);
    Services::Factories::TrainWagonFactory wagons(S.Config, factory);
    Services::Factories::VfxFactory effects(S.Config, Ticks, factory);
    Services::Factories::UIElementFactory elements(S.Config, factory);
    Services::Factories::QuestTriggerFactory quests(S.Config, factory);
    Services::Items::ItemGenerator items(wagons, effects, elements, quests, factory);
    auto& world = Engine::GameObject::Create("World");
    // Gives the generator a parent for its items before the booster asks it for a wagon.
    items.SetWorldContainer(world.transform());
    Gameplay::Train::AddictiveTrainCapacityWorker worker(items, *S.Ledger, Scope, S.Modifiers);

    auto& train = Spawn(0);
    // The worker must know the train before the booster starts, since it couples its wagon to it.
    worker.Init(train);
    // 40 percent of 5 seats is 2, which makes 7.
    S.EquipSkinWith({{Game::Runtime::Data::Configs::SkinBonusType::TrainCapacity, 40.0f}});  // 5 seats + 2
    ASSERT_EQ(S.Ledger->MaxTrainUnitCapacity, 7);

    S.ActivateBooster(Data::BoosterType::AddictiveWagonCapacity, 1.0f);  // + 5 more
    ASSERT_EQ(S.Ledger->MaxTrainUnitCapacity, 12);
    ASSERT_NE(worker.SpecialPassengerWagon(), nullptr);
    EXPECT_EQ(train.PassengerWagons().back(), worker.SpecialPassengerWagon());
    Services::Economy::Booster* again = nullptr;
    // Starting a running booster again must only extend it; a second wagon would make the train
    // three cars long.
    S.Boosters.TryActiveOrAppendBooster(Data::BoosterType::AddictiveWagonCapacity, again, 30, true);
    EXPECT_EQ(train.Head().AllWagons().size(), 2u) << "one booster wagon, however often it starts";

    struct Rider final : Gameplay::Train::Stats::IUnit {
        UnitTravelCard Card;
        const UnitTravelCard& TravelCard() const override { return Card; }
    } rider;
    rider.Card.DestinationStationId = 3;
    NoStations::One ticket;
    // The same rider is added twelve times, and each call takes one seat, which fills the train
    // exactly.
    for (int i = 0; i < 12; ++i) S.Ledger->AddUit(rider, glm::vec3(0.0f), ticket);
    ASSERT_EQ(S.Ledger->UnitsCount(), 12);

    S.EndBooster(Data::BoosterType::AddictiveWagonCapacity);
    // Of the 12 riders only the 5 above the remaining capacity leave. Dropping to the bare 5 seats
    // would ignore the skin.
    EXPECT_EQ(S.Ledger->UnitsCount(), 7) << "the skin's two seats keep their passengers";
    EXPECT_EQ(S.Ledger->MaxTrainUnitCapacity, 7);
    // The worker must also forget the wagon it removed, so that no pointer to it is handed out
    // later.
    EXPECT_EQ(worker.SpecialPassengerWagon(), nullptr);
    EXPECT_EQ(train.Head().AllWagons().size(), 1u);
}
