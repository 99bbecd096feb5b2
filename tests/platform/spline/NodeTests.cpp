// A junction carries its connected points along whenever it moves, also when a parent moves it.
#include "SplineFixture.h"

#include "platform/spline/Node.h"

using namespace Engine;

namespace {
// Gives the shared scene fixture a suite name of its own.
class NodeTest : public SplineTest::SplineScene {};
}  // namespace

TEST_F(NodeTest, ConnectedPointsFollowTheNodeAndItsParents) {
    auto& spline = MakeSpline({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}}, SplineType::Linear);
    auto& holder = GameObject::Create("Nodes");
    auto& object = GameObject::Create("Node", &holder.transform());
    // The node starts exactly on point 2, so connecting it does not have to move anything.
    object.transform().SetPosition({0, 0, 20});
    auto& node = object.AddComponent<Node>();
    ASSERT_TRUE(node.AddConnection(spline, 2));

    struct Case {
        const char* what;
        std::function<void()> edit;
        glm::vec3 end;
    };
    // The cases run in order and build on each other: x = 1 from the first and the parent's y = 2
    // give (1, 2, 20) in the second. SetPosition takes world positions, so (3, 0, 20) is reached
    // although the parent sits at y = 2.
    const std::vector<Case> cases = {
        {"the node moves", [&] { object.transform().SetPosition({1, 0, 20}); }, {1, 0, 20}},
        {"its parent moves", [&] { holder.transform().SetPosition({0, 2, 0}); }, {1, 2, 20}},
        {"it moves while off and catches up when on", [&] {
             object.SetActive(false);
             object.transform().SetPosition({3, 0, 20});
             // Still the end of the case before: a node that is off must not move its point until
             // it is on again.
             EXPECT_EQ(spline.GetPoint(2).position, glm::vec3(1, 2, 20)) << "followed while off";
             object.SetActive(true);
         }, {3, 0, 20}},
        {"it moves again after that", [&] { object.transform().SetPosition({4, 0, 20}); }, {4, 0, 20}},
    };
    for (auto& c : cases) {
        c.edit();
        EXPECT_EQ(spline.GetPoint(2).position, c.end) << c.what;  // at once, without a frame
    }
}

// The points that carry a node are kept between frames: every way a node comes or goes shows.
TEST_F(NodeTest, NodePointsFollowConnectionsAndDestroyedNodes) {
    auto& spline = MakeSpline({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}, {0, 0, 30}}, SplineType::Linear);
    auto node = [&](glm::vec3 at) -> Node& {
        auto& object = GameObject::Create("Node");
        object.transform().SetPosition(at);
        return object.AddComponent<Node>();
    };
    EXPECT_TRUE(spline.GetNodePoints().empty());
    Node& first = node({0, 0, 10});
    Node& second = node({0, 0, 30});
    ASSERT_TRUE(first.AddConnection(spline, 1));
    ASSERT_TRUE(second.AddConnection(spline, 3));
    // Indices of points, in rising order: z = 10 is point 1 and z = 30 is point 3.
    EXPECT_EQ(spline.GetNodePoints(), (std::vector<int>{1, 3}));
    first.RemoveConnection(spline, 1);
    EXPECT_EQ(spline.GetNodePoints(), (std::vector<int>{3}));
    ASSERT_TRUE(first.AddConnection(spline, 1));
    // Destroyed at once, without RemoveConnection, so the kept list has to drop point 3 by itself.
    GameObject::DestroyImmediate(&second.gameObject());
    EXPECT_EQ(spline.GetNodePoints(), (std::vector<int>{1}));
    auto points = spline.GetPoints();
    // Two points remain, 0 and 1, so the node on point 1 still has its point.
    points.pop_back();
    points.pop_back();
    spline.SetPoints(points);
    EXPECT_EQ(spline.GetNodePoints(), (std::vector<int>{1}));
    // Now point 0 alone is left; the connection to point 1 has no point any more and must not be
    // listed.
    points.resize(1);
    spline.SetPoints(points);
    EXPECT_TRUE(spline.GetNodePoints().empty());
}
