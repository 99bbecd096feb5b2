// The guidance curve through a way of the rail graph: it follows the rails between the way's
// nodes, every point leaves along the way (also where the way runs against a rail's own
// direction), and the rails and the stored graph are left exactly as they were.
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/spline/SplineComputer.h"
#include "train/navigation/TrainNavigator.h"
#include "world/graph/Edge.h"
#include "world/graph/Node.h"

#include <gtest/gtest.h>

namespace {

using Game::Runtime::Gameplay::Train::TrainNavigator;
using Game::Runtime::Gameplay::World::Edge;
using Game::Runtime::Gameplay::World::Node;

bool Same(const Engine::SplinePoint& a, const Engine::SplinePoint& b) {
    return a.position == b.position && a.tangent == b.tangent && a.tangent2 == b.tangent2;
}

// A bend of two rails meeting at a node: `east` runs from (0,0,0) to (40,0,0), `north` from
// (40,0,40) down to (40,0,0), so a way from the west end to the north end runs with the first
// rail and against the second.
class GuidanceCurveTest : public testing::Test {
protected:
    void SetUp() override {
        Engine::SceneManager::SetActiveScene(&Engine::SceneManager::CreateScene("Game"));
        east = &Rail("east", {{0, 0, 0}, {20, 0, 0}, {40, 0, 0}});
        north = &Rail("north", {{40, 0, 40}, {40, 0, 20}, {40, 0, 0}});
        nodes.resize(3);
        Place(0, {0, 0, 0}, {east});
        Place(1, {40, 0, 0}, {east, north});
        Place(2, {40, 0, 40}, {north});
        edges = {Edge(0.0, 1.0, 0, 1), Edge(0.0, 1.0, 2, 1)};
        for (auto& edge : edges) edge.Restore(nodes);
        way = {&nodes[0], &nodes[1], &nodes[2]};
    }
    void TearDown() override { Engine::SceneManager::UnloadAll(); }

    static Engine::SplineComputer& Rail(const std::string& name, std::vector<glm::vec3> at) {
        auto& spline = Engine::GameObject::Create(name).AddComponent<Engine::SplineComputer>();
        spline.SetType(Engine::SplineType::Bezier);
        std::vector<Engine::SplinePoint> points;
        for (size_t i = 0; i < at.size(); ++i) {
            const glm::vec3 along = at[std::min(i + 1, at.size() - 1)] - at[i > 0 ? i - 1 : 0];
            points.push_back(Engine::SplinePoint::Smooth(at[i], along / 6.0f));
        }
        spline.SetPoints(points);
        return spline;
    }
    void Place(size_t i, glm::vec3 p, std::vector<Engine::SplineComputer*> splines) {
        nodes[i].point = p;
        nodes[i].index = static_cast<int32_t>(i);
        for (auto* s : splines) nodes[i]._computer.emplace_back(s);
        nodes[i].RebuildSplineSet();
    }

    Engine::SplineComputer* east = nullptr;
    Engine::SplineComputer* north = nullptr;
    std::vector<Node> nodes;
    std::vector<Edge> edges;
    std::vector<Node*> way;
};

TEST_F(GuidanceCurveTest, FollowsTheRailsAndLeavesEveryPointAlongTheWay) {
    std::vector<Engine::SplinePoint> points;
    TrainNavigator::BuildGuidanceCurve(way, edges, points);
    ASSERT_GE(points.size(), 40u) << "both rails are sampled every couple of metres";
    EXPECT_LT(glm::distance(points.front().position, glm::vec3(0, 0, 0)), 0.01f);
    EXPECT_LT(glm::distance(points.back().position, glm::vec3(40, 0, 40)), 0.01f);
    for (size_t i = 0; i < points.size(); ++i) {
        const auto& p = points[i];
        // On the rails: the first half along z = 0, the second along x = 40.
        EXPECT_TRUE(std::abs(p.position.z) < 0.05f || std::abs(p.position.x - 40.0f) < 0.05f) << i;
        const glm::vec3 along = i + 1 < points.size() ? points[i + 1].position - p.position : p.position - points[i - 1].position;
        // Never backwards; at the right-angled corner where the two rails meet it leaves sideways.
        EXPECT_GE(glm::dot(p.tangent2 - p.position, along), 0.0f) << "point " << i << " leaves against the way";
    }
    // The second rail runs the other way: its copies were turned round to lead along the way.
    EXPECT_LT(north->Evaluate(0.0).forward.z, 0.0f);
    EXPECT_GT(points.back().tangent2.z, points.back().tangent.z);
}

TEST_F(GuidanceCurveTest, LeavesTheSharedRailsAndGraphUntouched) {
    const auto eastBefore = east->GetPoints();
    const auto northBefore = north->GetPoints();
    std::vector<glm::vec3> nodesBefore;
    for (const auto& node : nodes) nodesBefore.push_back(node.point);

    std::vector<Engine::SplinePoint> points;
    for (int pass = 0; pass < 3; ++pass) TrainNavigator::BuildGuidanceCurve(way, edges, points);
    // And the way back, which runs against the first rail.
    std::vector<Node*> back(way.rbegin(), way.rend());
    TrainNavigator::BuildGuidanceCurve(back, edges, points);

    const auto eastAfter = east->GetPoints();
    const auto northAfter = north->GetPoints();
    ASSERT_EQ(eastAfter.size(), eastBefore.size());
    ASSERT_EQ(northAfter.size(), northBefore.size());
    for (size_t i = 0; i < eastBefore.size(); ++i) EXPECT_TRUE(Same(eastAfter[i], eastBefore[i])) << "east point " << i;
    for (size_t i = 0; i < northBefore.size(); ++i) EXPECT_TRUE(Same(northAfter[i], northBefore[i])) << "north point " << i;
    for (size_t i = 0; i < nodes.size(); ++i) EXPECT_EQ(nodes[i].point, nodesBefore[i]);
    // The way back starts where the way there ended, leaving along the way.
    EXPECT_LT(glm::distance(points.front().position, glm::vec3(40, 0, 40)), 0.01f);
    EXPECT_LT((points.front().tangent2 - points.front().position).z, 0.0f);
}

TEST_F(GuidanceCurveTest, NodesWithoutASharedRailAreJoinedStraight) {
    Node loose;
    loose.point = {0, 0, -30};
    std::vector<Node*> jump{&nodes[0], &loose};
    std::vector<Engine::SplinePoint> points;
    TrainNavigator::BuildGuidanceCurve(jump, edges, points);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_LT((points[0].tangent2 - points[0].position).z, 0.0f);
}

}  // namespace
