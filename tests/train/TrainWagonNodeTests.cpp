// The next junction node a wagon's chain meets from a point: the first point at or after the start
// (before it, going backward) that carries a node, round the seam of a closed line, none beyond
// an open line's ends; nodes connected, moved along and destroyed on the way.
#include "TrainTestFixture.h"

#include "platform/core/GameObject.h"
#include "platform/spline/Node.h"
#include "platform/spline/SplineComputer.h"
#include "train/wagons/TrainWagon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using Game::Runtime::Gameplay::Train::TrainWagon;

namespace {
// Takes the scene fixture for its active scene, which holds the lines and nodes until teardown
// unloads it.
class WagonNodeTest : public TrainTest::SceneTest {};

// What the answer means, point by point.
int Walk(const Engine::SplineComputer& spline, int start, bool forward) {
    // A plain search to compare the wagon's answer with; -1 means no node was met.
    const int count = spline.PointCount();
    if (spline.IsClosed()) {
        // The remainder of a negative number is negative in C++, hence the second step: with 12
        // points, -2 becomes 10 and 13 becomes 1.
        int index = ((start % count) + count) % count;
        // Adding count - 1 steps back without going below zero. One full round is enough: with a
        // lone node at 4, going forward from 5 finds it on the twelfth visit.
        for (int visited = 0; visited < count; ++visited, index = (index + (forward ? 1 : count - 1)) % count)
            if (spline.GetNode(index)) return index;
        return -1;
    }
    // A start outside the line ends the loop at once, so -2 going forward gives -1 even when point
    // 0 has a node.
    for (int index = start; index >= 0 && index < count; index += forward ? 1 : -1)
        if (spline.GetNode(index)) return index;
    return -1;
}
}  // namespace

TEST_F(WagonNodeTest, NextNodeFromEveryPointBothWaysOnOpenAndClosedLines) {
    for (bool closed : {false, true}) {
        std::vector<Engine::SplinePoint> points;
        for (int i = 0; i < 12; ++i) points.push_back(Engine::SplinePoint::At({std::sin(i * 0.5f) * 3.0f, 0.0f, i * 10.0f}));
        auto& spline = Engine::GameObject::Create("Line").AddComponent<Engine::SplineComputer>();
        spline.SetType(Engine::SplineType::Linear);
        spline.SetClosed(closed);
        spline.SetPoints(points);
        std::vector<Engine::GameObject*> nodes;
        auto connect = [&](int index) {
            auto& object = Engine::GameObject::Create("Node");
            object.transform().SetPosition(spline.GetPointPosition(index));
            ASSERT_TRUE(object.AddComponent<Engine::Node>().AddConnection(spline, index));
            // Kept in order of connection, not by point: entries 0 to 3 end up at points 4, 0, 11
            // and 7.
            nodes.push_back(&object);
        };
        struct Step {
            const char* name;
            std::function<void()> change;
        };
        // The steps build on each other, so their order matters: the later ones destroy nodes by
        // their place in the list.
        const std::vector<Step> steps = {
            {"no nodes", [] {}},
            {"one node", [&] { connect(4); }},
            {"nodes at both ends and inside", [&] {
                 connect(0);
                 connect(11);
                 connect(7);
             }},
            {"a node destroyed", [&] { Engine::GameObject::DestroyImmediate(nodes[1]); }},
            {"the last node left", [&] {
                 // Points 11 and 7 lose their nodes, and point 0 already has, which leaves only
                 // the one at 4.
                 Engine::GameObject::DestroyImmediate(nodes[2]);
                 Engine::GameObject::DestroyImmediate(nodes[3]);
             }},
        };
        for (const Step& step : steps) {
            step.change();
            // Runs two past either end of the points 0 to 11, to cover wrapping on the closed line
            // and starts off the open one.
            for (int start = -2; start <= 13; ++start)
                for (bool forward : {true, false})
                    EXPECT_EQ(TrainWagon::FindNextNode(spline, start, forward), Walk(spline, start, forward))
                        << step.name << (closed ? ", closed" : ", open") << ", from " << start
                        << (forward ? " forward" : " backward");
        }
        Engine::GameObject::DestroyImmediate(nodes[0]);
    }
}
