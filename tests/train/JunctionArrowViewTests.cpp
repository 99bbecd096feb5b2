// The junction's curved arrows: each curve starts at the arrow, rises along its facing and ends a
// fixed length away, turned toward the target but never more than the clamp angle; the fan puts
// one arrow per offered way and keeps only the selected ones after a choice.
#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"
#include "train/junction/FlexibleArrowView.h"
#include "train/junction/TrainPathArrowView.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <cmath>

using Game::Runtime::Gameplay::Train::FlexibleArrowView;
using Game::Runtime::Gameplay::Train::TrainPathArrowView;

namespace {
// Measures the heading of the curve's last point against the arrow's forward, in degrees. Height
// is dropped first, so the curve's rise does not count as turning. The clamp matters because
// rounding can push the dot product just past 1, where acos gives NaN. The result has no sign, so
// left and right look alike, and a curve must have been built before the call.
float AngleOffForward(const FlexibleArrowView& arrow) {
    const glm::vec3 own = arrow.transform().Position();
    const glm::vec3 end = arrow.LineRenderer().Points.back() - own;
    const glm::vec3 flat = glm::normalize(glm::vec3(end.x, 0.0f, end.z));
    return glm::degrees(std::acos(std::clamp(glm::dot(flat, arrow.transform().Forward()), -1.0f, 1.0f)));
}
}  // namespace

TEST(FlexibleArrowView, TheCurveBendsTowardTheTargetUpToTheClampAngle) {
    auto& object = Engine::GameObject::Create("Arrow");
    object.transform().SetPosition({10.0f, 0.0f, 5.0f});
    auto& arrow = object.AddComponent<FlexibleArrowView>();
    arrow.Construct();
    // Targets are laid out from the arrow's own place and axes, so the expected angles do not
    // depend on where it stands or which way the engine calls forward.
    const glm::vec3 own = object.transform().Position();
    const glm::vec3 forward = object.transform().Forward();
    const glm::vec3 right = object.transform().Right();
    struct Case {
        const char* what;
        glm::vec3 target;
        float angle;  // expected angle off forward, degrees
        float side;   // sign along the arrow's right, 0 for straight
    };
    // The second case turns by atan(3 / 20), about 8.5 degrees, which is under the clamp and so
    // comes through unchanged. The last three lie about 90, 87 and 166 degrees off forward and all
    // end at 25, on the side the target is on.
    for (const auto& c : std::initializer_list<Case>{
             {"straight ahead", own + forward * 20.0f, 0.0f, 0.0f},
             {"a little to the right", own + forward * 20.0f + right * 3.0f, glm::degrees(std::atan(3.0f / 20.0f)), 1.0f},
             {"far to the right", own + right * 20.0f, 25.0f, 1.0f},
             {"far to the left", own - right * 20.0f + forward, 25.0f, -1.0f},
             {"behind and left", own - forward * 20.0f - right * 5.0f, 25.0f, -1.0f},
         }) {
        arrow.BuildCurve(c.target);
        const auto& points = arrow.LineRenderer().Points;
        // This one is an assert because the checks below read back() and points[25], which a
        // shorter list would not have.
        ASSERT_EQ(points.size(), 50u) << c.what;
        EXPECT_NEAR(glm::distance(points.front(), own), 0.0f, 1e-4f) << c.what;
        EXPECT_NEAR(glm::distance(points.back(), arrow.Follower()->Position()), 0.0f, 1e-4f) << c.what;
        // The targets lie roughly 20 units away, yet the end stays 6 units from the arrow: the
        // target sets the direction and not the reach.
        EXPECT_NEAR(glm::length(points.back() - own), 6.0f, 1e-3f) << c.what;
        EXPECT_NEAR(AngleOffForward(arrow), c.angle, 0.05f) << c.what;
        // AngleOffForward cannot tell left from right, so the side is checked here. Multiplying by
        // the expected sign makes a left bend positive too: an offset of -2.5 with side -1 gives
        // 2.5.
        const float along = glm::dot(points.back() - own, right);
        if (c.side == 0.0f) EXPECT_NEAR(along, 0.0f, 1e-3f) << c.what;
        else EXPECT_GT(along * c.side, 0.0f) << c.what;
        // The middle of the curve is pulled forward by the control point.
        EXPECT_GT(glm::dot(points[25] - own, forward), 0.0f) << c.what;
    }
    Engine::GameObject::DestroyImmediate(&object);
}

TEST(TrainPathArrowView, OneArrowPerWayTheSelectedOneLiftedAndRedThenOnlyItStaysUntilTheDelay) {
    auto& object = Engine::GameObject::Create("Arrows");
    auto& fan = object.AddComponent<TrainPathArrowView>();
    for (int i = 0; i < 3; ++i) {
        auto& child = Engine::GameObject::Create("Arrow", &object.transform());
        auto& arrow = child.AddComponent<FlexibleArrowView>();
        arrow.Construct();
        // The arrows are handed to the fan directly, and their order here is what pairs them with
        // the ways: the first way takes the first arrow.
        fan._arrows.push_back(&arrow);
    }
    // Two ways for three arrows, the second way selected, so one call covers a plain arrow, a
    // selected one and one left over.
    fan.Show({{{0.0f, 0.0f, 10.0f}, false}, {{5.0f, 0.0f, 10.0f}, true}});
    // These are references, so the checks further down read the renderers' current state after
    // each later call.
    const auto& a = fan._arrows[0]->LineRenderer();
    const auto& b = fan._arrows[1]->LineRenderer();
    EXPECT_TRUE(a.Enabled);
    EXPECT_TRUE(b.Enabled);
    EXPECT_FALSE(fan._arrows[2]->LineRenderer().Enabled) << "an arrow without a way stays as it was";
    EXPECT_EQ(fan._arrows[0]->transform().LocalPosition(), glm::vec3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(fan._arrows[1]->transform().LocalPosition(), glm::vec3(0.5f, 0.0f, 0.02f));
    EXPECT_EQ(a.SortingOrder, 0);
    EXPECT_EQ(b.SortingOrder, 1);
    EXPECT_EQ(a.EndColor, glm::vec4(1.0f));
    EXPECT_EQ(b.EndColor, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(fan._arrows[1]->CurrentPoint(), glm::vec3(5.0f, 0.0f, 10.0f)) << "shown at once, not followed";

    // Four ways do not fit three arrows. The call must leave the earlier display standing instead
    // of filling the arrows it has.
    fan.Show(std::vector<TrainPathArrowView::PathPoint>(4, {glm::vec3(1.0f), false}));
    EXPECT_TRUE(a.Enabled) << "more ways than arrows change nothing";

    fan.Show({{{0.0f, 0.0f, 10.0f}, false}, {{5.0f, 0.0f, 10.0f}, true}});
    fan.HideAndShowSelected(1.0f);
    EXPECT_FALSE(a.Enabled);
    EXPECT_TRUE(b.Enabled) << "the selected way stays for the delay";
    // The delay is 1.0, so 0.6 falls short of it and the second step, 1.2 in total, passes it.
    Engine::Tween::UpdateAll(0.6f, 0.6f);
    EXPECT_TRUE(b.Enabled);
    Engine::Tween::UpdateAll(0.6f, 0.6f);
    EXPECT_FALSE(b.Enabled) << "then every arrow goes";
    Engine::GameObject::DestroyImmediate(&object);
}
