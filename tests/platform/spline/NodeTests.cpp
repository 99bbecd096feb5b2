// A junction carries its connected points along whenever it moves, also when a parent moves it.
#include "SplineFixture.h"

#include "platform/spline/Node.h"

using namespace Engine;

namespace {
class NodeTest : public SplineTest::SplineScene {};
}  // namespace

TEST_F(NodeTest, ConnectedPointsFollowTheNodeAndItsParents) {
    auto& spline = MakeSpline({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}}, SplineType::Linear);
    auto& holder = GameObject::Create("Nodes");
    auto& object = GameObject::Create("Node", &holder.transform());
    object.transform().SetPosition({0, 0, 20});
    auto& node = object.AddComponent<Node>();
    ASSERT_TRUE(node.AddConnection(spline, 2));

    struct Case {
        const char* what;
        std::function<void()> edit;
        glm::vec3 end;
    };
    const std::vector<Case> cases = {
        {"the node moves", [&] { object.transform().SetPosition({1, 0, 20}); }, {1, 0, 20}},
        {"its parent moves", [&] { holder.transform().SetPosition({0, 2, 0}); }, {1, 2, 20}},
        {"it moves while off and catches up when on", [&] {
             object.SetActive(false);
             object.transform().SetPosition({3, 0, 20});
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
