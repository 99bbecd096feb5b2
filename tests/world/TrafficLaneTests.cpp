// Road lanes: a car is put on its lane at its percent, and the place a lane keeps for a standing
// car never outlives the change that moved it.
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "world/crossings/RailwayCrossingController.h"
#include "platform/spline/SplineComputer.h"
#include "world/roads/TrafficLane.h"
#include "world/vehicles/VehicleController.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

using Game::Runtime::Gameplay::World::TrafficLane;
using Game::Runtime::Gameplay::World::VehicleController;

namespace {
struct LaneFixture {
    LaneFixture() {
        Engine::SceneManager::SetActiveScene(&Engine::SceneManager::CreateScene("TrafficLane"));
        north = &MakeRoad("North", {0, 0, 0}, {0, 0, 100});
        east = &MakeRoad("East", {50, 0, 50}, {150, 0, 50});
        northLane = MakeLane(*north);
        eastLane = MakeLane(*east);
    }
    ~LaneFixture() {
        northLane.reset();
        eastLane.reset();
        Engine::SceneManager::UnloadAll();
    }

    static Engine::SplineComputer& MakeRoad(const std::string& name, glm::vec3 from, glm::vec3 to) {
        auto& spline = Engine::GameObject::Create(name).AddComponent<Engine::SplineComputer>();
        spline.SetType(Engine::SplineType::Linear);
        spline.SetPoints({Engine::SplinePoint::At(from), Engine::SplinePoint::At((from + to) * 0.5f),
                          Engine::SplinePoint::At(to)});
        return spline;
    }
    static std::unique_ptr<TrafficLane> MakeLane(const Engine::SplineComputer& spline) {
        return std::make_unique<TrafficLane>(spline, static_cast<float>(spline.Length()), 6.0f, 2.0f, false,
                                             glm::vec3(0.0f), std::vector<TrafficLane::Crossing>{});
    }
    // A car that stands: it wants no speed.
    VehicleController& MakeCar(TrafficLane& lane, double percent) {
        auto& car = Engine::GameObject::Create("Car").AddComponent<VehicleController>();
        car._config.Engine.Speed = 0.0f;
        car.Percent = percent;
        car.Init({});
        lane.AddCar(car);
        return car;
    }

    Engine::SplineComputer* north = nullptr;
    Engine::SplineComputer* east = nullptr;
    std::unique_ptr<TrafficLane> northLane;
    std::unique_ptr<TrafficLane> eastLane;
};

void ExpectOn(const VehicleController& car, const Engine::SplineComputer& road, const char* what) {
    const glm::vec3 expected = road.EvaluatePosition(car.Percent);
    EXPECT_LT(glm::length(car.transform().Position() - expected), 1e-4f)
        << what << ": at " << car.transform().Position().x << "," << car.transform().Position().z;
}
}  // namespace

TEST(TrafficLane, AStandingCarIsPutBackOnItsLaneAfterEveryKindOfChange) {
    struct Change {
        const char* name;
        bool toEast;  // the car ends on the east road
        std::function<void(LaneFixture&, VehicleController&)> apply;
    };
    const std::vector<Change> changes = {
        {"nothing", false, [](LaneFixture&, VehicleController&) {}},
        {"moved by hand", false, [](LaneFixture&, VehicleController& car) { car.transform().SetPosition({9, 9, 9}); }},
        {"moved twice with no read between", false,
         [](LaneFixture&, VehicleController& car) {
             car.transform().SetPosition({9, 9, 9});
             car.transform().SetPosition({-4, 0, 7});
         }},
        {"turned by hand", false,
         [](LaneFixture&, VehicleController& car) { car.transform().SetRotation(Engine::EulerToQuat({0, 90, 0})); }},
        {"percent set", false, [](LaneFixture&, VehicleController& car) { car.Percent = 0.8; }},
        {"left for another lane at the same percent", true,
         [](LaneFixture& f, VehicleController& car) {
             f.northLane->RemoveCar(car);
             f.eastLane->AddCar(car);
         }},
        {"left and came back", false,
         [](LaneFixture& f, VehicleController& car) {
             f.northLane->RemoveCar(car);
             car.transform().SetPosition({1, 2, 3});
             f.northLane->AddCar(car);
         }},
    };
    for (const Change& change : changes) {
        LaneFixture f;
        VehicleController& car = f.MakeCar(*f.northLane, 0.3);
        // The change comes right after the car was put, before anything reads its pose again.
        f.northLane->Tick(1.0f / 60.0f);
        change.apply(f, car);
        f.northLane->Tick(1.0f / 60.0f);
        f.eastLane->Tick(1.0f / 60.0f);
        ExpectOn(car, change.toEast ? *f.east : *f.north, change.name);
    }
}

// Cars on one road ask for places far apart; each keeps its own place in the road's table, and
// every car still lands exactly where the road says.
TEST(TrafficLane, CarsAlongOneRoadEachLandWhereTheRoadSays) {
    LaneFixture f;
    std::vector<VehicleController*> cars;
    for (double percent : {0.05, 0.35, 0.65, 0.95}) {
        VehicleController& car = f.MakeCar(*f.northLane, percent);
        car._config.Engine.Speed = 4.0f;
        cars.push_back(&car);
    }
    for (int frame = 0; frame < 240; ++frame) {
        f.northLane->Tick(1.0f / 60.0f);
        for (const VehicleController* car : cars) {
            const Engine::SplineSample s = f.north->Evaluate(car->Percent);
            ASSERT_LT(glm::length(car->transform().Position() - s.position), 1e-4f) << "frame " << frame << " at " << car->Percent;
        }
    }
}

// The crossing a lane keeps on a car as its closest must always be the one a fresh search over
// all crossings finds: while the car drives past the points halfway between two crossings, after
// a jump, across the end of a loop, when the road is opened or closed, and on another lane.
TEST(TrafficLane, TheKeptClosestCrossingIsTheOneAFreshSearchFinds) {
    LaneFixture f;
    // Crossings close together, one at the very start (the nearest to the end once the road is a
    // loop) and a pair at the same place: ties and narrow leads are where a kept answer goes
    // wrong first.
    const std::vector<TrafficLane::Crossing> northCrossings = {{nullptr, 0.2}, {nullptr, 0.26}, {nullptr, 0.0},
                                                               {nullptr, 0.9}, {nullptr, 0.6}, {nullptr, 0.6}};
    const std::vector<TrafficLane::Crossing> eastCrossings = {{nullptr, 0.5}};
    auto north = std::make_unique<TrafficLane>(*f.north, static_cast<float>(f.north->Length()), 6.0f, 2.0f, false,
                                               glm::vec3(0.0f), northCrossings);
    auto east = std::make_unique<TrafficLane>(*f.east, static_cast<float>(f.east->Length()), 6.0f, 2.0f, true,
                                              glm::vec3(0.0f), eastCrossings);
    auto& car = Engine::GameObject::Create("Car").AddComponent<VehicleController>();
    car.Init({});
    TrafficLane* lane = north.get();
    lane->AddCar(car);

    auto check = [&](const char* what) {
        const TrafficLane::Crossing* kept = lane->ClosestCrossing(car);
        const TrafficLane::Crossing* fresh = lane->FindClosestCrossing(car.Percent);
        ASSERT_EQ(kept, fresh) << what << " at " << car.Percent;
    };
    auto drive = [&](double from, double to, double step, const char* what) {
        const double sign = to >= from ? 1.0 : -1.0;
        for (double p = from; sign * (to - p) >= 0.0; p += sign * step) {
            car.Percent = p;
            check(what);
        }
    };
    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    const std::vector<Change> changes = {
        {"driving forward in small steps", [&] { drive(0.0, 1.0, 0.0007, "forward"); }},
        {"driving back in small steps", [&] { drive(1.0, 0.0, 0.0011, "back"); }},
        {"crawling over the point halfway between two crossings", [&] { drive(0.2295, 0.2305, 0.00001, "halfway"); }},
        {"standing on a tie", [&] {
             car.Percent = 0.23;
             check("tie");
             check("tie again");
         }},
        {"a jump across the road", [&] {
             car.Percent = 0.21;
             check("before the jump");
             car.Percent = 0.88;
             check("after the jump");
         }},
        {"the road closed into a loop, then driven over its end", [&] {
             car.Percent = 0.97;
             check("open");
             f.north->SetClosed(true);
             check("closed");
             drive(0.95, 0.999, 0.0013, "before the end");
             car.Percent = 0.001;
             check("past the end");
             f.north->SetClosed(false);
             check("opened again");
         }},
        {"moved to a lane with other crossings", [&] {
             car.Percent = 0.2;
             check("north");
             north->RemoveCar(car);
             east->AddCar(car);
             lane = east.get();
             check("east");
             drive(0.2, 0.8, 0.003, "east");
         }},
        {"back on the first lane", [&] {
             east->RemoveCar(car);
             north->AddCar(car);
             lane = north.get();
             check("north again");
             drive(0.0, 0.3, 0.0009, "north again");
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        change.apply();
    }
}

// A lane that keeps what it read for a car it held standing must step that car exactly as a lane
// that keeps nothing: two copies of one road run side by side, the second forgetting before every
// frame, and each change below must move (or keep) both copies' cars to the very same bits.
TEST(TrafficLane, AHeldStandingCarStepsAsOneThatKeptNothing) {
    using Game::Runtime::Gameplay::World::RailwayCrossingController;
    struct Copy {
        std::unique_ptr<TrafficLane> lane;
        RailwayCrossingController* crossing = nullptr;
        VehicleController* front = nullptr;   // past the crossing, standing on it
        VehicleController* queued = nullptr;  // held before the crossing by the front car
        VehicleController* parked = nullptr;  // stands on its own, wanting no speed
        VehicleController* parkedLeader = nullptr;
    };
    struct Change {
        const char* name;
        std::function<void(Copy&)> apply;
    };
    const std::vector<Change> changes = {
        {"nothing", [](Copy&) {}},
        {"the front car drives off", [](Copy& c) { c.front->_config.Engine.Speed = 6.0f; }},
        {"the front car is given speed by hand", [](Copy& c) { c.front->Speed = 1.0f; }},
        {"the front car is set back before the crossing", [](Copy& c) { c.front->Percent = 0.47; }},
        {"the front car is moved by hand", [](Copy& c) { c.front->transform().SetPosition({0, 0, 90}); }},
        {"the crossing is moved away", [](Copy& c) { c.crossing->transform().SetPosition({0, 0, 95}); }},
        {"the held car is moved by hand", [](Copy& c) { c.queued->transform().SetPosition({0, 0, 10}); }},
        {"the held car is set elsewhere", [](Copy& c) { c.queued->Percent = 0.1; }},
        {"the held car is given speed by hand", [](Copy& c) { c.queued->Speed = 3.0f; }},
        {"the held car's collider is switched off", [](Copy& c) { c.queued->GetComponent<Engine::BoxCollider>()->SetEnabled(false); }},
        {"the parked car wants to drive", [](Copy& c) { c.parked->_config.Engine.Speed = 5.0f; }},
        {"the parked car's leader leaves the lane", [](Copy& c) { c.lane->RemoveCar(*c.parkedLeader); }},
        {"the parked car leaves and comes back", [](Copy& c) {
             c.lane->RemoveCar(*c.parked);
             c.parked->_config.Engine.Speed = 4.0f;
             c.lane->AddCar(*c.parked);
         }},
    };
    const auto same = [](const VehicleController& a, const VehicleController& b) {
        const glm::vec3 pa = a.transform().Position(), pb = b.transform().Position();
        const bool collidersSame = a.GetComponent<Engine::BoxCollider>()->Enabled() == b.GetComponent<Engine::BoxCollider>()->Enabled();
        return std::memcmp(&a.Speed, &b.Speed, sizeof a.Speed) == 0 &&
               std::memcmp(&a.Percent, &b.Percent, sizeof a.Percent) == 0 &&
               std::memcmp(&pa, &pb, sizeof pa) == 0 && collidersSame;
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        LaneFixture f;
        const auto makeCopy = [&](const char* name) {
            Copy c;
            c.crossing = &Engine::GameObject::Create(name).AddComponent<RailwayCrossingController>();
            c.crossing->transform().SetPosition({0, 0, 50});
            c.lane = std::make_unique<TrafficLane>(*f.north, static_cast<float>(f.north->Length()), 6.0f, 2.0f, false,
                                                   glm::vec3(0.0f), std::vector<TrafficLane::Crossing>{{c.crossing, 0.5}});
            const auto car = [&](double percent, float speed) {
                auto& go = Engine::GameObject::Create("Car");
                go.AddComponent<Engine::BoxCollider>();
                auto& vehicle = go.AddComponent<VehicleController>();
                vehicle._config.Engine.Speed = speed;
                vehicle.Percent = percent;
                vehicle.Init({});
                c.lane->AddCar(vehicle);
                return &vehicle;
            };
            c.parked = car(0.05, 0.0f);
            c.parkedLeader = car(0.2, 0.0f);
            c.queued = car(0.3, 8.0f);
            c.front = car(0.53, 0.0f);
            return c;
        };
        Copy keeping = makeCopy("Keeping");
        Copy forgetting = makeCopy("Forgetting");
        const auto frame = [&] {
            keeping.lane->Tick(1.0f / 60.0f);
            for (VehicleController* car : forgetting.lane->Cars()) car->Standing = {};
            forgetting.lane->Tick(1.0f / 60.0f);
        };
        // The queued car drives up and is held before the crossing the front car stands on.
        for (int i = 0; i < 180; ++i) frame();
        ASSERT_EQ(keeping.queued->Speed, 0.0f);
        ASSERT_GT(keeping.queued->Percent, 0.3);
        change.apply(keeping);
        change.apply(forgetting);
        for (int i = 0; i < 120; ++i) {
            frame();
            for (auto member : {&Copy::front, &Copy::queued, &Copy::parked})
                ASSERT_TRUE(same(*(keeping.*member), *(forgetting.*member)))
                    << "frame " << i << ": " << (keeping.*member)->Percent << " " << (forgetting.*member)->Percent << " speed "
                    << (keeping.*member)->Speed << " " << (forgetting.*member)->Speed << " z "
                    << (keeping.*member)->transform().Position().z << " " << (forgetting.*member)->transform().Position().z;
        }
    }
}
