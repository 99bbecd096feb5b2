/*
 * Checks how objects are carried along splines: distance moved, what happens at nodes and ends,
 * which events fire, and where the object is placed. Followers are made with automatic updating
 * off, so a test drives them itself through Move (a distance) or Step (a time, turned into
 * distance by the follow speed) and then reads percent, direction and transform. Most expected
 * numbers come from straight linear splines, where a percent converts to units by hand. Changes
 * that are picked up by the scene's update, such as a moved node, need an update run before the
 * result is read.
 */
#include "SplineFixture.h"

#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/spline/Node.h"
#include "platform/spline/SplineFollower.h"
#include "platform/spline/SplinePositioner.h"

#include <cstring>
#include <functional>

using namespace Engine;
using SplineTest::ChordLength;

namespace {
class SplineFollowerTest : public SplineTest::SplineScene {
protected:
    // AutoUpdate goes off so that a frame run by a test cannot move the follower as well. The
    // spline is set before the percent, since a percent means a place on that spline.
    SplineFollower& MakeFollower(SplineComputer& spline, double percent = 0.0, const std::string& name = "Follower") {
        auto& f = GameObject::Create(name).AddComponent<SplineFollower>();
        f.AutoUpdate = false;
        f.SetSpline(&spline);
        f.SetPercent(percent);
        return f;
    }
    // The object is placed before the node is added, and connections come later still: joining
    // pulls the spline's point to wherever the node stands at that moment.
    Node& MakeNode(const glm::vec3& at, const std::string& name = "Node") {
        auto& go = GameObject::Create(name);
        go.transform().SetPosition(at);
        return go.AddComponent<Node>();
    }
    // Builds a switch that returns the first connection differing from the one arrived on, so with
    // two connected splines it picks the other one. With no other connection it returns an empty
    // optional.
    static SplineFollower::NodeSwitch TakeOtherConnection() {
        return [](Node& node, const Node::Connection& arrivedOn) -> std::optional<Node::Connection> {
            for (auto& c : node.GetConnections())
                if (!(c == arrivedOn)) return c;
            return std::nullopt;
        };
    }
};
}  // namespace

TEST_F(SplineFollowerTest, CarriesLeftoverThroughANodeOntoTheNextSpline) {
    struct Case {
        const char* name;
        std::vector<glm::vec3> next;  // spline beyond the node at (0, 0, 100)
        int nodePoint;
        double percent;
        SplineDirection direction;
    };
    // Both cases spend 100 of the 130 units on A and carry 30 onto B, which is 50 long. Entered at
    // point 0, B is followed forward to 30 / 50 = 0.6; entered at its last point, it is followed
    // backward to 1 - 0.6 = 0.4. The world position is the same either way, so only percent and
    // direction tell them apart.
    for (const Case& c : std::initializer_list<Case>{
             {"continues forward", {{0, 0, 100}, {50, 0, 100}}, 0, 0.6, SplineDirection::Forward},
             {"meets head to head", {{50, 0, 100}, {0, 0, 100}}, 1, 0.4, SplineDirection::Backward},
         }) {
        auto& a = MakeSpline({{0, 0, 0}, {0, 0, 100}}, SplineType::Linear, false, "A");
        auto& b = MakeSpline(c.next, SplineType::Linear, false, "B");
        auto& node = MakeNode({0, 0, 100});
        node.AddConnection(a, 1);
        node.AddConnection(b, c.nodePoint);

        auto& f = MakeFollower(a);
        f.SetNodeSwitch(TakeOtherConnection());
        int ends = 0, passed = 0;
        auto endSub = f.OnEndReached.Subscribe([&](double) { ++ends; });
        auto nodeSub = f.OnNodePassed.Subscribe([&](const std::vector<SplineTracer::PassedNode>& nodes) {
            passed += static_cast<int>(nodes.size());
            EXPECT_EQ(nodes.front().node.Get(), &node);
        });
        f.Move(130.0);
        EXPECT_EQ(f.Spline(), &b) << c.name;
        EXPECT_NEAR(f.GetPercent(), c.percent, 1e-9) << c.name;
        EXPECT_EQ(f.Direction(), c.direction) << c.name;
        EXPECT_LT(glm::length(f.transform().Position() - glm::vec3(30, 0, 100)), 1e-4f) << c.name;
        EXPECT_EQ(passed, 1) << c.name;
        EXPECT_EQ(ends, 0) << c.name << ": switching at the node is not reaching the end";
        // Each case gets its own scene, so splines and nodes of an earlier case are not around in
        // the next. The references made above must not be used past this point.
        SceneManager::UnloadAll();
        SceneManager::SetActiveScene(&SceneManager::CreateScene("SplineTest"));
    }
}

// The fifth step ends exactly on the node's point, at 50 of 100 units, and the sixth starts from
// there. That is the place where a node could be reported twice, once on arriving and once on
// leaving.
TEST_F(SplineFollowerTest, ReportsANodeOnceAndKeepsItPendingDuringTheMotionHandler) {
    auto& a = MakeSpline({{0, 0, 0}, {0, 0, 50}, {0, 0, 100}}, SplineType::Linear, false, "A");
    auto& side = MakeSpline({{0, 0, 50}, {40, 0, 50}}, SplineType::Linear, false, "Side");
    auto& node = MakeNode({0, 0, 50});
    node.AddConnection(a, 1);
    node.AddConnection(side, 0);

    auto& f = MakeFollower(a);
    f.SetFollowSpeed(10.0f);
    std::vector<bool> pendingDuringMotion;
    std::vector<int> passedPoints;
    // Records one entry for each step. The single true expected in the fifth place shows that a
    // passed node is already pending when the motion handler runs, and the false ones after it
    // show that it is cleared before the next step.
    auto motion = f.OnMotionApplied.Subscribe([&] { pendingDuringMotion.push_back(f.HasPendingNodes()); });
    auto passedSub = f.OnNodePassed.Subscribe([&](const std::vector<SplineTracer::PassedNode>& nodes) {
        for (auto& n : nodes) passedPoints.push_back(n.pointIndex);
    });
    for (int i = 0; i < 8; ++i) f.Step(1.0f);  // 80 units: passes z = 50 in the fifth step

    EXPECT_EQ(f.Spline(), &a);  // no switch: stays on its spline
    EXPECT_EQ(passedPoints, std::vector<int>{1});
    EXPECT_EQ(pendingDuringMotion, (std::vector<bool>{false, false, false, false, true, false, false, false}));
    EXPECT_FALSE(f.HasPendingNodes());
}

TEST_F(SplineFollowerTest, WrapModesAtTheEnds) {
    struct Case {
        const char* name;
        FollowerWrapMode mode;
        double start;
        SplineDirection direction;
        double distance;
        double percent;
        SplineDirection after;
        int ends, beginnings;
    };
    // The line is 10 units long, so the wraps can be followed by hand. Loop from 0.8 by 5 goes 8
    // to 13, one length is taken off, and 3 units or 0.3 remain. Ping-pong folds the same 3 units
    // back from the end to 7, now backward. The last case uses 5 units to the end, 10 back to the
    // beginning and the remaining 2 forward, giving 0.2 and one event at each end.
    for (const Case& c : std::initializer_list<Case>{
             {"clamp", FollowerWrapMode::Clamp, 0.8, SplineDirection::Forward, 5, 1.0, SplineDirection::Forward, 1, 0},
             {"loop", FollowerWrapMode::Loop, 0.8, SplineDirection::Forward, 5, 0.3, SplineDirection::Forward, 1, 0},
             {"loop twice", FollowerWrapMode::Loop, 0.0, SplineDirection::Forward, 25, 0.5, SplineDirection::Forward, 2, 0},
             {"loop backward", FollowerWrapMode::Loop, 0.2, SplineDirection::Backward, 5, 0.7, SplineDirection::Backward, 0, 1},
             {"ping-pong", FollowerWrapMode::PingPong, 0.8, SplineDirection::Forward, 5, 0.7, SplineDirection::Backward, 1, 0},
             {"ping-pong both ends", FollowerWrapMode::PingPong, 0.5, SplineDirection::Forward, 17, 0.2, SplineDirection::Forward, 1, 1},
         }) {
        auto& line = MakeSpline({{0, 0, 0}, {0, 0, 10}}, SplineType::Linear, false, c.name);
        auto& f = MakeFollower(line, c.start, c.name);
        f.WrapMode = c.mode;
        f.SetDirection(c.direction);
        int ends = 0, beginnings = 0;
        auto e = f.OnEndReached.Subscribe([&](double) { ++ends; });
        auto b = f.OnBeginningReached.Subscribe([&](double) { ++beginnings; });
        // A single Move has to deal with the whole distance, however many ends it crosses: the 25
        // units of "loop twice" raise the end event twice within this call.
        f.Move(c.distance);
        EXPECT_NEAR(f.GetPercent(), c.percent, 1e-9) << c.name;
        EXPECT_EQ(f.Direction(), c.after) << c.name;
        EXPECT_EQ(ends, c.ends) << c.name;
        EXPECT_EQ(beginnings, c.beginnings) << c.name;
    }
}

TEST_F(SplineFollowerTest, EndEventFiresOnceAndMayRestartTheFollower) {
    auto& line = MakeSpline({{0, 0, 0}, {0, 0, 10}}, SplineType::Linear);
    auto& f = MakeFollower(line, 0.5);
    f.SetFollowSpeed(4.0f);
    int ends = 0;
    std::vector<double> reached;
    auto sub = f.OnEndReached.Subscribe([&](double p) {
        ++ends;
        reached.push_back(p);
    });
    // At 4 units a step from 5, the first step reaches 9 and the second is cut off at 10. The
    // other three steps start at the end and must stay silent, or a waiting follower would report
    // its arrival every frame.
    for (int i = 0; i < 5; ++i) f.Step(1.0f);  // arrives in the second step, then sits at the end
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(reached, std::vector<double>{1.0});

    // A handler that starts the run again (a boat sailing its route anew) sees the move finished.
    sub = f.OnEndReached.Subscribe([&](double) { f.Restart(0.0); });
    // One unit before the end, so the next step arrives and runs the handler that restarts from 0.
    f.SetPercent(0.9);
    f.Step(1.0f);
    // Had the step written its own result after calling the handler, the percent would be back at
    // 1.0. The transform is checked too, because the restart must place the object and not just
    // change the number.
    EXPECT_DOUBLE_EQ(f.GetPercent(), 0.0);
    EXPECT_LT(glm::length(f.transform().Position()), 1e-5f);
}

TEST_F(SplineFollowerTest, SpeedSignSetsDirectionAndUpdateUsesScaledTime) {
    auto& line = MakeSpline({{0, 0, 0}, {0, 0, 100}}, SplineType::Linear);
    auto& f = MakeFollower(line, 0.5);
    f.SetFollowSpeed(-10.0f);
    EXPECT_EQ(f.Direction(), SplineDirection::Backward);
    f.Step(1.0f);
    EXPECT_NEAR(f.GetPercent(), 0.4, 1e-9);
    // Zero has no sign to take a direction from, so the follower keeps the backward direction it
    // had.
    f.SetFollowSpeed(0.0f);
    EXPECT_EQ(f.Direction(), SplineDirection::Backward);

    f.SetFollowSpeed(5.0f);
    f.AutoUpdate = true;
    // The time scale is global and does not belong to the scene, so it is put back to 1 after the
    // frames; otherwise later tests would run at half speed. Ten frames of 0.1 s at half scale
    // give 0.5 s, or 2.5 units, which moves 0.4 to 0.425.
    Time::SetTimeScale(0.5f);
    for (int i = 0; i < 10; ++i) FrameLoop::RunFrame(0.1f);
    Time::SetTimeScale(1.0f);
    EXPECT_NEAR(f.GetPercent(), 0.425, 1e-6);  // 0.5 s of game time at 5 units per second
    // AutoUpdate stays on here, so this shows that Follow alone is enough to hold the follower
    // still during a frame.
    f.Follow = false;
    FrameLoop::RunFrame(0.1f);
    EXPECT_NEAR(f.GetPercent(), 0.425, 1e-6);
}

// Compares two ways of keeping wagons 12 units apart on a curve: each follower moving by itself at
// the same speed, and each place found by travelling back from the one ahead. Gaps are measured by
// chord sums, which do not rely on the spline's own distance table.
TEST_F(SplineFollowerTest, FixedGapsHoldWithinACentimetreOverALongCurvyLine) {
    std::vector<glm::vec3> points;
    for (int i = 0; i <= 20; ++i) {
        const float z = 25.0f * i;
        points.push_back({20.0f * std::sin(z / 20.0f), 2.0f * std::sin(z / 55.0f), z});
    }
    auto& rail = MakeSpline(points);
    const double gap = 12.0;
    ASSERT_GT(rail.Length(), 500.0);

    // Five followers driven on their own, and five tracers placed behind a leader by travel.
    std::vector<SplineFollower*> driven;
    std::vector<double> placed(5);
    for (int i = 0; i < 5; ++i) {
        auto& f = MakeFollower(rail, 0.0, "Wagon" + std::to_string(i));
        // The leader starts at 60 and the others at 48, 36, 24 and 12, so the last one has room
        // behind it and nobody is held at the beginning, which would shorten a gap from the start.
        f.SetDistance(60.0 - gap * i);
        f.SetFollowSpeed(25.0f);
        driven.push_back(&f);
    }
    double worst = 0.0;
    auto check = [&] {
        placed[0] = driven[0]->GetPercent();
        // Each place is derived from the one before it, not from the leader, so the order of this
        // loop matters.
        for (int i = 1; i < 5; ++i) placed[i] = rail.Travel(placed[i - 1], gap, SplineDirection::Backward).percent;
        for (int i = 1; i < 5; ++i) {
            worst = std::max(worst, std::abs(ChordLength(rail, driven[i]->GetPercent(), driven[i - 1]->GetPercent(), 200) - gap));
            worst = std::max(worst, std::abs(ChordLength(rail, placed[i], placed[i - 1], 200) - gap));
        }
    };
    int frames = 0;
    // Stops short of the end, where the leader would be held while the others close up. The frame
    // limit keeps a follower that does not move from looping forever.
    while (driven[0]->GetPercent() < 0.99 && frames < 10000) {
        for (auto* f : driven) f->Step(1.0f / 60.0f);
        // A check evaluates the curve many times for each pair, so it runs on every 30th frame,
        // and once more after the loop for the final state.
        if (++frames % 30 == 0) check();
    }
    check();
    EXPECT_GT(frames, 1000);
    EXPECT_LT(worst, 0.01) << "largest gap error in metres";
}

TEST_F(SplineFollowerTest, NodeKeepsItsPointsInPlace) {
    auto& a = MakeSpline({{0, 0, 0}, {0, 0, 9}}, SplineType::Linear, false, "A");
    auto& b = MakeSpline({{1, 0, 10}, {10, 0, 10}}, SplineType::Linear, false, "B");
    auto& node = MakeNode({0, 0, 10});
    ASSERT_TRUE(node.AddConnection(a, 1));
    ASSERT_TRUE(node.AddConnection(b, 0));
    EXPECT_EQ(a.GetPointPosition(1), glm::vec3(0, 0, 10));  // joining snaps the point onto the node
    EXPECT_EQ(b.GetPointPosition(0), glm::vec3(0, 0, 10));
    EXPECT_EQ(a.GetNode(1), &node);

    node.transform().SetPosition({2, 0, 12});
    // The connected points are brought to the node during the scene's update, so it has to run
    // between moving the node and reading the points.
    SceneManager::RunStartAndUpdate();
    EXPECT_EQ(a.GetPointPosition(1), glm::vec3(2, 0, 12));
    EXPECT_EQ(b.GetPointPosition(0), glm::vec3(2, 0, 12));
    // The other end of A is still at the origin, so its length must now be the node's distance
    // from there, the square root of 148. This shows that the length follows a point moved by a
    // node.
    EXPECT_NEAR(a.Length(), glm::length(glm::vec3(2, 0, 12)), 1e-5);

    LogCapture log;
    EXPECT_FALSE(node.AddConnection(b, 5));
    EXPECT_TRUE(log.Contains("[Node] Node: spline B has no point 5"));

    // Connections must not outlive either side. Destroying a spline removes it from the node's
    // list, and destroying the node makes the remaining spline's point report no node. The
    // reference b is dead from here on.
    GameObject::DestroyImmediate(&b.gameObject());
    ASSERT_EQ(node.GetConnections().size(), 1u);
    EXPECT_EQ(node.GetConnections()[0].Spline(), &a);
    GameObject::DestroyImmediate(&node.gameObject());
    EXPECT_EQ(a.GetNode(1), nullptr);
}

TEST_F(SplineFollowerTest, PositionerHoldsDistanceOffsetAndRotation) {
    auto& line = MakeSpline({{0, 0, 0}, {0, 0, 100}}, SplineType::Linear);
    auto& p = GameObject::Create("Marker").AddComponent<SplinePositioner>();
    p.SetSpline(&line);
    p.MotionOffset = {1.0f, 2.0f};
    p.RotationOffset = {0.0f, 180.0f, 0.0f};
    p.SetDistance(30.0);
    // The line runs along +Z with +Y up, so the offset's first number goes to +X and its second to
    // +Y. The half turn changes where the object faces, not which way the offset points.
    EXPECT_LT(glm::length(p.transform().Position() - glm::vec3(1, 2, 30)), 1e-4f);
    EXPECT_LT(glm::length(p.transform().Forward() - glm::vec3(0, 0, -1)), 1e-4f);

    // The line grows: a distance stays a distance, a percent would have moved.
    line.SetPoints({SplinePoint::At({0, 0, 0}), SplinePoint::At({0, 0, 200})});
    // On the line of 200 units, 30 units are 30 / 200 = 0.15. A kept percent of 0.3 would have put
    // the object at 60.
    SceneManager::RunStartAndUpdate();
    EXPECT_LT(glm::length(p.transform().Position() - glm::vec3(1, 2, 30)), 1e-4f);
    EXPECT_NEAR(p.GetPercent(), 0.15, 1e-9);
    // Setting a percent also changes what is held from now on: the mode becomes Percent, and the
    // distance is derived from it, 0.5 of 200.
    p.SetPercent(0.5);
    EXPECT_EQ(p.PositionMode(), SplinePositioner::Mode::Percent);
    EXPECT_NEAR(p.Distance(), 100.0, 1e-6);
}

// A standing follower keeps its sample and skips placing an object that already stands where the
// placement would put it. After every kind of change that can alter either (moved along, the
// spline's points, the spline object with its points in its own space, another spline, the clip
// range, the object or its parent moved, turned or scaled by something else, another parent, the
// offsets and switches) a standing step must leave the sample and the object bit for bit as a
// placement worked out afresh does.
TEST_F(SplineFollowerTest, KeptSampleAndPlacementFollowEveryKindOfChange) {
    auto& curve = MakeSpline({{0, 0, 0}, {10, 0, 20}, {0, 3, 40}, {-10, 0, 60}});
    auto& local = MakeSpline({{0, 0, 0}, {5, 0, 20}, {0, 0, 40}}, SplineType::CatmullRom, false, "Local");
    local.SetSpace(SplineSpace::Local);
    auto& carrier = GameObject::Create("Carrier");
    carrier.transform().SetPosition({1, 2, 3});
    auto& otherCarrier = GameObject::Create("OtherCarrier");
    otherCarrier.transform().SetEulerAngles({0, 30, 0});
    auto& f = MakeFollower(curve, 0.25);
    f.transform().SetParent(&carrier.transform());
    f.RebuildImmediate();

    struct Step {
        const char* name;
        std::function<void()> change;
    };
    // The steps run in order on one follower and their effects add up. Moving "that spline's
    // object" matters only because the step before put the follower on that spline, and the steps
    // that switch something back on rely on the object having been displaced while it was off.
    const std::vector<Step> steps = {
        {"nothing changed", [] {}},
        {"moved along", [&] { f.Move(3.0); }},
        {"the spline's points changed", [&] { curve.SetPointPosition(2, {2, 5, 41}); }},
        {"the object moved by something else", [&] { f.transform().SetPosition({50, 0, 0}); }},
        {"the object turned by something else", [&] { f.transform().SetEulerAngles({0, 90, 0}); }},
        {"the parent moved", [&] { carrier.transform().SetPosition({4, 0, -2}); }},
        {"the parent moved twice between reads", [&] {
             // Nothing reads the transform between the two moves, so a follower that notices only
             // one change must still end up with the second position.
             carrier.transform().SetPosition({6, 0, -2});
             carrier.transform().SetPosition({7, 1, -2});
         }},
        {"the parent turned", [&] { carrier.transform().SetEulerAngles({0, 45, 0}); }},
        {"the parent scaled", [&] { carrier.transform().SetLocalScale({2, 2, 2}); }},
        {"another parent", [&] { f.transform().SetParent(&otherCarrier.transform(), false); }},
        {"the motion offset changed", [&] { f.MotionOffset = {0.5f, 1.0f}; }},
        {"the rotation offset changed", [&] { f.RotationOffset = {0, 180, 0}; }},
        {"the clip range changed", [&] { f.SetClipRange(0.1, 0.9); }},
        {"another spline", [&] { f.SetSpline(&local); }},
        {"that spline's object moved", [&] { local.transform().SetPosition({0, 0, 5}); }},
        {"that spline's object turned", [&] { local.transform().SetEulerAngles({0, 10, 0}); }},
        {"rotation no longer applied, the object turned", [&] {
             // With the switch off, the foreign turn has to survive the standing step. The next
             // step turns the switch on again without touching the object, so the placement must
             // notice that the rotation is no longer its own.
             f.ApplyRotation = false;
             f.transform().SetEulerAngles({0, 5, 0});
         }},
        {"rotation applied again", [&] { f.ApplyRotation = true; }},
        {"position no longer applied, the object moved", [&] {
             f.ApplyPosition = false;
             f.transform().SetPosition({9, 9, 9});
         }},
        {"position applied again", [&] { f.ApplyPosition = true; }},
    };
    // Compares bytes and not values, so even a difference in the last bit, or between 0.0 and
    // -0.0, counts.
    const auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    for (const Step& step : steps) {
        step.change();
        // A move of no distance takes the path where kept results may be reused, which is what the
        // step is meant to challenge.
        f.Move(0.0);  // a standing frame
        const SplineSample kept = f.Result();
        // Sample, position and rotation are copied before RebuildImmediate, which places the
        // object anew and would otherwise overwrite what is being compared.
        const glm::vec3 position = f.transform().LocalPosition();
        const glm::quat rotation = f.transform().LocalRotation();
        // The follower's percent counts within its clip range while Evaluate wants one of the
        // whole spline, so it is converted first. This matters from the step that narrows the
        // range to 0.1 to 0.9.
        const SplineSample fresh = f.Spline()->Evaluate(f.UnclipPercent(f.GetPercent()));
        EXPECT_TRUE(same(kept.position, fresh.position) && same(kept.forward, fresh.forward) && same(kept.up, fresh.up))
            << step.name;
        f.RebuildImmediate();
        EXPECT_TRUE(same(position, f.transform().LocalPosition())) << step.name;
        EXPECT_TRUE(same(rotation, f.transform().LocalRotation())) << step.name;

        // Turned to a new offset the same way a wagon turns round: only the turn is written.
        f.RotationOffset = f.RotationOffset.y == 0.0f ? glm::vec3(0, 180, 0) : glm::vec3(0.0f);
        f.ApplyRotationOffset();
        const glm::quat turned = f.transform().LocalRotation();
        f.RebuildImmediate();
        // Leaves out the one step during which rotation is not applied; there a rebuild is no
        // measure for the turned rotation.
        if (f.ApplyRotation) {
            EXPECT_TRUE(same(turned, f.transform().LocalRotation())) << step.name << ", turned";
        }
    }
}
