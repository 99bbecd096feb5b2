// The leaderboard's score of a station visit: once per visit while the event is open, a new
// draw when a visit was worth nothing, and a second score at a station only after leaving it.
#include "support/StationWorld.h"
#include "stations/view/StationView.h"
#include "train/interactor/IStationVisitScoring.h"

#include <gtest/gtest.h>

using namespace RailtripTest;

namespace {
class FakeScoring final : public Gameplay::Train::IStationVisitScoring {
public:
    bool IsEventAvailable() const override { return available; }
    int32_t PeekVisitScore() override {
        ++peeks;
        return worth;
    }
    int32_t CurrentEventId() override { return 1; }
    void FlyScore(int32_t eventId, int32_t amount, glm::vec3 from, const std::vector<glm::vec3>& landing, glm::vec3) override {
        flights.push_back({eventId, amount, from.x});
        lastFrom = from;
        lastLanding = landing;
        EXPECT_FALSE(landing.empty());
    }
    struct Flight {
        int32_t eventId, amount;
        float fromX;
    };
    bool available = true;
    int32_t worth = 2;
    int peeks = 0;
    std::vector<Flight> flights;
    glm::vec3 lastFrom{0.0f};
    std::vector<glm::vec3> lastLanding;
};

// Stand at a station long enough for the stop, the unloading and the boarding.
void StopAt(StationWorld& world, float x) {
    world.SetTrainX(x);
    world.RunSeconds(4.0f);
}
}  // namespace

TEST(TrainVisitScore, OneScorePerVisitOfAStation) {
    StationWorld world;
    FakeScoring scoring;
    world.interactor->SetVisitScoring(&scoring);
    world.Frame();

    StopAt(world, 0.0f);  // boarding at the first station scores once, however many board
    ASSERT_GT(world.ledger.PassengersCount(), 1);
    ASSERT_EQ(scoring.flights.size(), 1u);
    EXPECT_EQ(scoring.flights[0].amount, 2);
    EXPECT_EQ(scoring.flights[0].eventId, 1);
    EXPECT_FLOAT_EQ(scoring.flights[0].fromX, 0.0f) << "the tokens start at the station";
    EXPECT_EQ(scoring.peeks, 1);

    StopAt(world, StationWorld::StationSpacing);  // unloading at the next station scores it
    EXPECT_EQ(scoring.flights.size(), 2u);
    StopAt(world, 0.0f);  // back after a complete departure: a new visit
    EXPECT_EQ(scoring.flights.size(), 3u);
}

TEST(TrainVisitScore, NothingWhileTheEventIsClosedAndANewDrawAfterAWorthlessOne) {
    {
        StationWorld world;
        FakeScoring scoring;
        scoring.available = false;
        world.interactor->SetVisitScoring(&scoring);
        world.Frame();
        StopAt(world, 0.0f);
        EXPECT_EQ(scoring.peeks, 0) << "a closed event draws nothing";
        EXPECT_TRUE(scoring.flights.empty());
    }
    StationWorld world;
    FakeScoring worthless;
    worthless.worth = 0;
    world.interactor->SetVisitScoring(&worthless);
    world.Frame();
    StopAt(world, 0.0f);
    EXPECT_TRUE(worthless.flights.empty());
    EXPECT_GT(worthless.peeks, 1) << "each boarding draws again while the visit has no score";
}

// The score rises from the station's widget point and lands by the train's doors on the side
// turned away from the platform.
TEST(TrainVisitScore, TheScoreStartsAtTheStationsWidgetAndLandsByTheFarSideDoors) {
    StationWorld world;
    FakeScoring scoring;
    world.interactor->SetVisitScoring(&scoring);
    auto& station = *world.stations[0];
    auto& viewObject = Engine::GameObject::Create("View", &station.transform());
    auto& widgetOrigin = Engine::GameObject::Create("WidgetOrigin", &viewObject.transform());
    widgetOrigin.transform().SetPosition(station.transform().Position() + glm::vec3(1.0f, 8.0f, 2.0f));
    auto& view = viewObject.AddComponent<Gameplay::Stations::StationView>();
    view.WidgetOrigin = &widgetOrigin.transform();
    station._view = &view;
    world.Frame();

    StopAt(world, 0.0f);
    ASSERT_EQ(scoring.flights.size(), 1u);
    EXPECT_EQ(scoring.lastFrom, widgetOrigin.transform().Position());
    const auto& platformSide = world.interactor->BoardingSlots();
    ASSERT_FALSE(platformSide.empty());
    ASSERT_EQ(scoring.lastLanding.size(), 1u) << "one wagon, one door away from the platform";
    EXPECT_GT(glm::distance(scoring.lastLanding[0], platformSide[0]->BoardingPoint().Position()), 1.0f)
        << "not the door over the platform";
}
