// Routes and station walks on a small fork: one track that splits at a junction into two ways,
// each ending at a station.
#include "WorldFixture.h"

#include "platform/spline/Node.h"
#include "world/graph/PathGraphController.h"
#include "world/rail/JunctionSwitchPath.h"
#include "world/rail/OnSplinePositioner.h"

namespace WorldTesting {
namespace {

Engine::SplineComputer& Rail(const std::string& name, glm::vec3 a, glm::vec3 b) {
    auto& object = Engine::GameObject::Create(name);
    auto& spline = object.AddComponent<Engine::SplineComputer>();
    spline.SetType(Engine::SplineType::Linear);
    spline.SetPoints({Engine::SplinePoint::At(a), Engine::SplinePoint::At(b)});
    return spline;
}

StationController& StationAt(StationID id, Engine::SplineComputer& spline, double percent) {
    auto& object = Engine::GameObject::Create("Station");
    object.transform().SetPosition(spline.EvaluatePosition(percent));
    auto& marker = object.AddComponent<Game::Runtime::Util::OnSplinePositioner>();
    marker.spline = &spline;
    marker.splinePercent = static_cast<float>(percent);
    auto& station = object.AddComponent<StationController>();
    station._stationID = id;
    return station;
}

//   n0 --e0-- n1 ==e1== n2 --e3-- n4 (Pizzeria)
//               \\==e2== n3 --e4-- n5 (Stadium)      (== junction edges)
class ForkGraphTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        s0 = &Rail("s0", {-20, 0, 0}, {0, 0, 0});
        s1 = &Rail("s1", {0, 0, 0}, {40, 0, 40});
        s2 = &Rail("s2", {0, 0, 0}, {40, 0, -40});
        x = &StationAt(StationID::Pizzeria, *s1, 1.0);
        y = &StationAt(StationID::Stadium, *s2, 1.0);
        AddNode({-20, 0, 0}, {s0});
        AddNode({0, 0, 0}, {s0, s1, s2});
        AddNode(s1->EvaluatePosition(0.2), {s1});
        AddNode(s2->EvaluatePosition(0.2), {s2});
        AddNode({40, 0, 40}, {s1}, x);
        AddNode({40, 0, -40}, {s2}, y);
        AddEdge(0, 1, 0, 1, false);
        AddEdge(0, 0.2, 1, 2, true);
        AddEdge(0, 0.2, 1, 3, true);
        AddEdge(0.2, 1, 2, 4, false);
        AddEdge(0.2, 1, 3, 5, false);
    }
    void AddNode(glm::vec3 p, std::vector<Engine::SplineComputer*> splines, StationController* station = nullptr) {
        Node node;
        node.point = p;
        for (auto* s : splines) node._computer.emplace_back(s);
        if (station) node.obj = station->GetComponent<Game::Runtime::Util::OnSplinePositioner>();
        node.RebuildSplineSet();
        nodes.push_back(std::move(node));
    }
    void AddEdge(double start, double end, int one, int two, bool junction) {
        Edge e(start, end, one, two);
        e.junction = junction;
        edges.push_back(e);
    }
    PathGraphController& Graph() {
        if (!graph) graph = std::make_unique<PathGraphController>(nodes, edges);
        return *graph;
    }
    std::vector<int32_t> Indices(const std::vector<Node*>* route) {
        std::vector<int32_t> out;
        if (route)
            for (auto* n : *route) out.push_back(n->index);
        return out;
    }
    const Game::Runtime::Util::OnSplinePositioner& Marker(StationController* s) {
        return *s->GetComponent<Game::Runtime::Util::OnSplinePositioner>();
    }

    Engine::SplineComputer *s0, *s1, *s2;
    StationController *x, *y;
    std::vector<Node> nodes;
    std::vector<Edge> edges;
    std::unique_ptr<PathGraphController> graph;
};

TEST_F(ForkGraphTest, RouteRunsFromBehindTheTrainThroughTheJunctionToTheTarget) {
    auto& g = Graph();
    // On e0 heading for n1: the train faces `two`, so the search is not "forward".
    EXPECT_EQ(Indices(g.FindPath(edges[0], false, {-18, 0, 0}, Marker(y))), (std::vector<int32_t>{0, 1, 3, 5}));
    EXPECT_EQ(Indices(g.FindPath(edges[0], false, {-18, 0, 0}, Marker(x))), (std::vector<int32_t>{0, 1, 2, 4}));
}

TEST_F(ForkGraphTest, RouteEdgeCases) {
    auto& g = Graph();
    // Within 10 units of the target: an empty route, not none.
    auto* near = g.FindPath(edges[3], false, {36, 0, 36}, Marker(x));
    ASSERT_NE(near, nullptr);
    EXPECT_TRUE(near->empty());
    // Facing away from the junction: the only way on would start backwards past the train.
    EXPECT_EQ(g.FindPath(edges[0], true, {-2, 0, 0}, Marker(y)), nullptr);
    // Standing on one way facing the junction: the other way is a second junction edge in a row.
    EXPECT_EQ(g.FindPath(edges[1], true, {8, 0, 8}, Marker(y)), nullptr);
    // A closed line is never entered.
    s2->gameObject().SetActive(false);
    EXPECT_EQ(g.FindPath(edges[0], false, {-18, 0, 0}, Marker(y)), nullptr);
    EXPECT_NE(g.FindPath(edges[0], false, {-18, 0, 0}, Marker(x)), nullptr);
}

TEST_F(ForkGraphTest, ATrainAtTheSwitchMayStillTakeEitherWay) {
    auto& g = Graph();
    // The front has rolled onto the way to n2 (s1 starts at the junction), the back is still on the
    // track in. At the switch, or just past it within the junction's reach, the other way is open.
    struct Case {
        double percent;  // of the front on s1; 0.01 is about 0.6 units past the junction
        std::vector<int32_t> toStadium;
    };
    for (const auto& c : {Case{0.0, {0, 1, 3, 5}}, Case{0.01, {0, 1, 3, 5}}, Case{0.1, {}}}) {
        SCOPED_TRACE(c.percent);
        const PathPosition atSwitch{&edges[1], false, c.percent, {-4, 0, 0}};
        EXPECT_EQ(Indices(g.FindPath(atSwitch, Marker(y))), c.toStadium);
        // The way it is on stays its way.
        EXPECT_EQ(Indices(g.FindPath(atSwitch, Marker(x))), c.percent < 0.1 ? (std::vector<int32_t>{0, 1, 2, 4})
                                                                             : (std::vector<int32_t>{1, 2, 4}));
    }
    // Coming back from a way into the track the ways meet on there is no switch to stand at.
    EXPECT_EQ(g.FindPath(PathPosition{&edges[1], true, 0.0, {4, 0, 4}}, Marker(y)), nullptr);
    EXPECT_EQ(g.FindPath(PathPosition{}, Marker(y)), nullptr);
}

TEST_F(ForkGraphTest, StationWalksStopAtTheFork) {
    auto& g = Graph();
    PathPosition beforeFork{&edges[0], false, 0.5, {-15, 0, 0}};
    EXPECT_EQ(g.FindNextStation(beforeFork), nullptr);
    std::vector<StationController*> behind;
    EXPECT_EQ(g.FindNextStation(&nodes[1], false, &nodes[0], behind), nullptr);
    EXPECT_EQ(behind, (std::vector<StationController*>{x, y}));
    PathPosition onWay{&edges[3], false, 0.5, {10, 0, 10}};
    EXPECT_EQ(g.FindNextStation(onWay), x);
    // Heading back from a way the junction leads only into the track the ways meet on.
    PathPosition backFromWay{&edges[1], true, 0.1, {6, 0, 6}};
    EXPECT_EQ(g.FindNextStation(backFromWay), nullptr);
}

TEST_F(ForkGraphTest, JunctionWaysNameTheirFirstStation) {
    auto& nodeObject = Engine::GameObject::Create("J");
    auto& node = nodeObject.AddComponent<Engine::Node>();
    node.AddConnection(*s0, 1);
    node.AddConnection(*s1, 0);
    node.AddConnection(*s2, 0);
    auto& junction = nodeObject.AddComponent<JunctionSwitchPath>();
    junction.exit = 0;
    junction.bridges = {{PathDirectionType::NorthEast, 1, &junction}, {PathDirectionType::SouthEast, 2, &junction}};
    std::vector<PathViewData> entries(2);
    entries[0].Bridge = junction.bridges[0];
    entries[1].Bridge = junction.bridges[1];
    auto& g = Graph();
    ASSERT_NE(g.FindPath(edges[0], false, {-18, 0, 0}, Marker(y)), nullptr);
    g.FindStationsOnJunction(nodes[1], {1, 0, 0}, entries, true);
    EXPECT_EQ(entries[0].Station, x);
    EXPECT_EQ(entries[0].NextStations, 1);
    EXPECT_FALSE(entries[0].IsQuestDirection);
    EXPECT_EQ(entries[1].Station, y);
    EXPECT_TRUE(entries[1].IsQuestDirection);
    EXPECT_EQ(entries[1].PathNode, &nodes[3]);
}

TEST_F(WorldTest, EqualRoutesGoThroughTheNeighbourAddedFirst) {
    // A diamond: n0 to n3 over n1 or n2, both the same length.
    auto& rail = Rail("r", {0, 0, -30}, {0, 0, 30});
    auto& target = StationAt(StationID::Police, rail, 1.0);
    for (bool leftFirst : {true, false}) {
        // n4 is behind the train, which stands on n4-n0 facing n0.
        std::vector<Node> nodes(5);
        const glm::vec3 points[] = {{0, 0, -30}, {-10, 0, 0}, {10, 0, 0}, {0, 0, 30}, {0, 0, -40}};
        for (int i = 0; i < 5; ++i) {
            nodes[static_cast<size_t>(i)].point = points[i];
            nodes[static_cast<size_t>(i)]._computer.emplace_back(&rail);
            nodes[static_cast<size_t>(i)].RebuildSplineSet();
        }
        nodes[3].obj = target.GetComponent<Game::Runtime::Util::OnSplinePositioner>();
        std::vector<Edge> edges{Edge(0, 0.1, 4, 0), Edge(0, 1, 0, leftFirst ? 1 : 2), Edge(0, 1, 0, leftFirst ? 2 : 1),
                                Edge(0, 1, 1, 3), Edge(0, 1, 2, 3)};
        PathGraphController graph(nodes, edges);
        auto* route = graph.FindPath(edges[0], false, {0, 0, -45}, *nodes[3].obj);
        ASSERT_NE(route, nullptr);
        std::vector<int32_t> indices;
        for (auto* n : *route) indices.push_back(n->index);
        EXPECT_EQ(indices, (std::vector<int32_t>{4, 0, leftFirst ? 1 : 2, 3})) << leftFirst;
    }
}

TEST_F(WorldTest, AStationWalkOverALoopWithoutStationOrForkEnds) {
    auto& a = Rail("a", {0, 0, 0}, {10, 0, 0});
    std::vector<Node> nodes(3);
    const glm::vec3 points[] = {{0, 0, 0}, {10, 0, 0}, {5, 0, 8}};
    for (int i = 0; i < 3; ++i) {
        nodes[static_cast<size_t>(i)].point = points[i];
        nodes[static_cast<size_t>(i)]._computer.emplace_back(&a);
        nodes[static_cast<size_t>(i)].RebuildSplineSet();
    }
    std::vector<Edge> edges{Edge(0, 0.3, 0, 1), Edge(0.3, 0.6, 1, 2), Edge(0.6, 1, 2, 0)};
    PathGraphController graph(nodes, edges);
    EXPECT_EQ(graph.FindNextStation(PathPosition{&edges[0], false, 0.1, {}}), nullptr);
    std::vector<StationController*> indirect;
    EXPECT_EQ(graph.FindNextStation(&nodes[1], false, &nodes[0], indirect), nullptr);
    EXPECT_TRUE(indirect.empty());
}

}  // namespace
}  // namespace WorldTesting
