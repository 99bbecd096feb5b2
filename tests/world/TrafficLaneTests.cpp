// Road lanes: a car is put on its lane at its percent, and the place a lane keeps for a standing
// car never outlives the change that moved it.
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/spline/SplineComputer.h"
#include "world/roads/TrafficLane.h"
#include "world/vehicles/VehicleController.h"

#include <gtest/gtest.h>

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
