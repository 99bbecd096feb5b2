// The network's own bookkeeping: saved places, the train's edge, dead ends and stations.
#include "WorldFixture.h"

#include "platform/core/Log.h"

namespace WorldTesting {
namespace {

class PathManagerTest : public WorldTest {};

// Each pair of branch and index is turned into a spline and back. A spline listed at two places
// would fail here, since only one pair can come back for it.
TEST_F(PathManagerTest, SavedPlacesMapToRailsAndBack) {
    auto& map = LoadWorld("green");
    auto& network = map.GetPathManager();
    auto& branches = network.Branches();
    for (size_t b = 0; b < branches.size(); ++b)
        for (size_t s = 0; s < branches[b].paths.size(); ++s) {
            auto* spline = network.GetPathByIndex(static_cast<int32_t>(b), static_cast<int32_t>(s));
            EXPECT_EQ(network.GetSplineIndex(spline), std::make_pair(static_cast<int32_t>(b), static_cast<int32_t>(s)));
        }
    auto* first = branches[0].paths[0];
    struct Case {
        int32_t branch, spline;
    };
    // Covers a branch too large (the size itself is one past the last), a negative one, and a bad
    // index within a branch. Even {1, 50} falls back to the first path of branch 0, not of branch
    // 1, with exactly one warning for each lookup.
    for (auto c : std::vector<Case>{{99, 0}, {static_cast<int32_t>(branches.size()), 2}, {-1, 0}, {0, -3}, {1, 50}}) {
        Engine::LogCapture log;
        EXPECT_EQ(network.GetPathByIndex(c.branch, c.spline), first) << c.branch << "/" << c.spline;
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u) << c.branch << "/" << c.spline;
    }
    auto& stray = Engine::GameObject::Create("Stray").AddComponent<Engine::SplineComputer>();
    // An unknown spline gets the same pair as the very first path, so the result alone can't tell
    // the two apart.
    EXPECT_EQ(network.GetSplineIndex(&stray), std::make_pair(0, 0));
}

TEST_F(PathManagerTest, TheTrainStandsOnTheFirstEdgeThatHoldsItsPlace) {
    auto& map = LoadWorld("green");
    auto& network = map.GetPathManager();
    auto& edges = network._mapViewNodeData.Edges;
    const Edge& edge = edges.front();
    const Engine::SplineComputer* spline = nullptr;
    // The percents edge.start and edge.end are used on a spline that both nodes hold, so one has
    // to be found first.
    for (auto* s : edge.one->computer)
        if (edge.two->HasSpline(s)) spline = s;
    ASSERT_NE(spline, nullptr);
    PathPosition position;
    // At the very end of the edge it is still on it; heading for `one` is reverse.
    ASSERT_TRUE(network.TryFindTrainPosition({spline, edge.end, edge.one->point - edge.two->point, {}}, position));
    // Compares addresses, which works only because `edge` is a reference into the stored list, not
    // a copy.
    EXPECT_EQ(position.edge, &edge);
    EXPECT_TRUE(position.reverse);
    ASSERT_TRUE(network.TryFindTrainPosition({spline, edge.start, edge.two->point - edge.one->point, {}}, position));
    EXPECT_FALSE(position.reverse);
    auto& stray = Engine::GameObject::Create("Stray").AddComponent<Engine::SplineComputer>();
    EXPECT_FALSE(network.TryFindTrainPosition({&stray, 0.5, {0, 0, 1}, {}}, position));
    // `position` still held the edge from the search before, so a failed search has to clear it.
    EXPECT_EQ(position.edge, nullptr);
    EXPECT_EQ(network.FindNextStation({&stray, 0.5, {0, 0, 1}, {}}), nullptr);
    EXPECT_EQ(network.FindPath({&stray, 0.5, {0, 0, 1}, {}}, *map.GetStationByID(StationID::Police)), nullptr);
}

TEST_F(PathManagerTest, DeadEndsCountLevelsOnFromEarlierLocations) {
    Data.PreviousLevels = 5;
    auto& map = LoadWorld("green");
    auto& network = map.GetPathManager();
    for (auto& branch : network.Branches())
        for (auto& view : branch.Decorations()) {
            // Exit counts as one past the last branch. With PreviousLevels at 5, a branch of value
            // 2 expects level 8, and Exit among four branches expects 10.
            const int32_t k = view.ActiveBranch == BranchType::Exit ? static_cast<int32_t>(network.Branches().size())
                                                                     : static_cast<int32_t>(view.ActiveBranch);
            for (auto* deadEnd : view.CloseBranchDecorations) EXPECT_EQ(deadEnd->Level, 5 + k + 1);
        }
    // The recorded dead end is where the camera starts; otherwise the first one into the line.
    auto intoC = network.GetActiveDeadEnds(BranchType::C);
    // Stops the test here if the count is off, as both entries are indexed below.
    ASSERT_EQ(intoC.size(), 2u);
    EXPECT_EQ(network.GetFirstBranchDeadEndPoint(BranchType::C), &intoC[0]->Widget());
    // Records the second dead end on purpose: the first is already the default answer, so it would
    // prove nothing.
    network.SetLastDeadEnd(intoC[1]);
    EXPECT_EQ(network.GetFirstBranchDeadEndPoint(BranchType::C), &intoC[1]->Widget());
    EXPECT_EQ(network.GetFirstBranchDeadEndPoint(BranchType::A), nullptr);
}

TEST_F(PathManagerTest, CurrentStationIsTheFirstHoldingTheTrain) {
    auto& map = LoadWorld("green");
    auto& network = map.GetPathManager();
    EXPECT_EQ(network.GetCurrentStation(), nullptr);
    auto* hospital = map.GetStationByID(StationID::Hospital);
    auto* police = map.GetStationByID(StationID::Police);
    hospital->OnTrainEnter();
    police->OnTrainEnter();
    // The hospital was entered before the police station and both still hold the train, so the
    // answer doesn't follow the order of entry.
    EXPECT_EQ(network.GetCurrentStation(), police);
    EXPECT_EQ(network.GetBranchByStation(map.GetStationByID(StationID::Windmills)), BranchType::E);
}

}  // namespace
}  // namespace WorldTesting
