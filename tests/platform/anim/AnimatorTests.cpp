/*
 * Drives a small state machine by hand and checks which state it is in and which pose it leaves on
 * a body. The clips hold a fixed height, so the body's height tells which clip is playing, or how
 * far two are blended. Parameters, transitions and cross-fades take effect when Evaluate moves
 * time forward, so a test sets its input first, then evaluates, then looks. The last test samples
 * a clip directly, with no state machine.
 */
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// A clip that lifts the body to a fixed height (and optionally squashes it).
AnimationClip Hold(Transform& body, float height, float length = 1.0f, bool loop = true, bool squash = false) {
    AnimationClip clip;
    clip.Length = length;
    clip.Loop = loop;
    // The sampling function outlives this call, so it keeps a pointer to the transform. The
    // transform in turn has to outlive the clip.
    Transform* t = &body;
    // The time is ignored, so the clip gives the same pose at any moment and a measured height
    // depends only on the blend weight.
    clip.Sample = [t, height, squash](AnimationPose& pose, float) {
        pose.SetLocalPosition(*t, {0, height, 0});
        // Scale is written only on request, which lets a test follow a channel that just one of
        // two clips drives.
        if (squash) pose.SetLocalScale(*t, {2, 0.5f, 2});
    };
    return clip;
}

// Builds a parent with the animator and a child that the clips move. The pointers refer to objects
// of the scene, so they are no longer valid once TearDown has unloaded it.
class AnimatorTest : public testing::Test {
protected:
    void SetUp() override {
        scene = &SceneManager::CreateScene("Anim");
        SceneManager::SetActiveScene(scene);
        root = &GameObject::Create("Camel");
        body = &GameObject::Create("Body", &root->transform()).transform();
        animator = &root->AddComponent<Animator>();
    }
    void TearDown() override { SceneManager::UnloadAll(); }
    void Run(float seconds, float step = 0.05f) {
        // Stops slightly short of the end because float steps do not add up exactly; without the
        // margin a sum just below the target would run one step too many.
        for (float t = 0; t < seconds - 1e-4f; t += step) animator->Evaluate(step);
    }
    Scene* scene = nullptr;
    GameObject* root = nullptr;
    Transform* body = nullptr;
    Animator* animator = nullptr;
};

}  // namespace

// Covers the four ways to leave a state: on several conditions together, on a flag being off, from
// any state by trigger, and at the end of a clip.
TEST_F(AnimatorTest, ParametersDriveTransitionsAndTriggersAreSpent) {
    animator->AddState("IDLE", Hold(*body, 0));
    animator->AddState("MOVE", Hold(*body, 1));
    animator->AddState("JUMP", Hold(*body, 2, 0.5f, false));
    animator->AddParameter("moving", AnimatorParameterType::Bool);
    animator->AddParameter("speed", AnimatorParameterType::Float);
    animator->AddParameter("jump", AnimatorParameterType::Trigger);
    // Both conditions must hold, so moving alone, with speed still 0, does not leave IDLE.
    animator->AddTransition({"IDLE", "MOVE", {{"moving", AnimatorCondition::Mode::If}, {"speed", AnimatorCondition::Mode::Greater, 0.5f}}, 0.0f});
    animator->AddTransition({"MOVE", "IDLE", {{"moving", AnimatorCondition::Mode::IfNot}}, 0.0f});
    // An empty source name means the transition can start from any state.
    animator->AddTransition({"", "JUMP", {{"jump", AnimatorCondition::Mode::If}}, 0.0f});
    // No conditions, only an exit time of 1.0: JUMP is left once its clip has played through,
    // which takes 0.5 s.
    animator->AddTransition({"JUMP", "IDLE", {}, 0.0f, true, 1.0f});

    struct Step {
        const char* action;
        void (*apply)(Animator&);
        const char* state;
    };
    for (auto s : std::initializer_list<Step>{
             {"start", [](Animator&) {}, "IDLE"},
             {"moving but slow", [](Animator& a) { a.SetBool("moving", true); }, "IDLE"},
             {"fast enough", [](Animator& a) { a.SetFloat("speed", 1.0f); }, "MOVE"},
             {"jump from anywhere", [](Animator& a) { a.SetTrigger("jump"); }, "JUMP"},
             {"trigger spent, clip not over", [](Animator&) {}, "JUMP"},
         }) {
        s.apply(*animator);
        Run(0.1f);
        EXPECT_EQ(animator->GetCurrentState().Name, s.state) << s.action;
    }
    // Taking the transition resets the trigger; otherwise the any-state transition could start the
    // jump over and over.
    EXPECT_FALSE(animator->GetBool("jump"));
    // About 0.2 s of the jump have passed, so 0.45 s more go beyond its 0.5 s. The animator
    // returns to IDLE and, with moving and speed still set, goes straight on to MOVE.
    Run(0.45f);  // the jump clip ends, then idle leads on to the walk again
    EXPECT_EQ(animator->GetCurrentState().Name, "MOVE");
    EXPECT_FLOAT_EQ(body->LocalPosition().y, 1.0f);
}

TEST_F(AnimatorTest, CrossFadeBlendsBothClipsByItsProgress) {
    animator->AddState("WAIT", Hold(*body, 0, 1.0f, true, true));
    animator->AddState("MOVE", Hold(*body, 10));
    // Evaluating with no time applies the pose of the first state without moving its clock.
    animator->Evaluate(0.0f);
    EXPECT_EQ(body->LocalScale(), glm::vec3(2, 0.5f, 2));

    animator->CrossFade("MOVE", 0.5f);
    // 0.125 of 0.5 s is a weight of 0.25, so the height is a quarter of the way from 0 to 10,
    // which is 2.5.
    animator->Evaluate(0.125f);
    EXPECT_TRUE(animator->IsInTransition());
    // During a fade the old state stays the current one and the target is the next one; they
    // change over only when the fade is complete.
    EXPECT_EQ(animator->GetCurrentState().Name, "WAIT");
    EXPECT_EQ(animator->GetNextState()->Name, "MOVE");
    EXPECT_FLOAT_EQ(animator->TransitionWeight(), 0.25f);
    EXPECT_FLOAT_EQ(body->LocalPosition().y, 2.5f);
    // A channel only the old clip sets fades back to the pose the object had before.
    EXPECT_FLOAT_EQ(body->LocalScale().y, 0.5f + 0.25f * 0.5f);

    animator->Evaluate(0.125f);
    EXPECT_FLOAT_EQ(body->LocalPosition().y, 5.0f);
    animator->Evaluate(0.25f);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_EQ(animator->GetCurrentState().Name, "MOVE");
    EXPECT_FLOAT_EQ(body->LocalPosition().y, 10.0f);
    // MOVE never sets the scale, so once WAIT is gone the body is back at its own scale of 1.
    EXPECT_EQ(body->LocalScale(), glm::vec3(1.0f));
    // The new state has run since the fade began.
    EXPECT_NEAR(animator->GetCurrentState().NormalizedTime, 0.5f, 1e-5f);

    // Speed scales the clock; a zero-length fade switches at once.
    animator->Speed = 2.0f;
    animator->CrossFade("WAIT", 0.0f);
    // At double speed 0.25 s move the clip by 0.5, which is half of its length of 1.
    animator->Evaluate(0.25f);
    EXPECT_NEAR(animator->GetCurrentState().NormalizedTime, 0.5f, 1e-5f);
}

TEST_F(AnimatorTest, EventsFireEachTimeTheClipPassesThem) {
    AnimationClip step = Hold(*body, 0);
    step.Events = {{0.5f, "footstep"}, {0.0f, "loop"}};
    animator->AddState("WALK", step);
    AnimationClip once = Hold(*body, 0, 1.0f, false);
    once.Events = {{0.75f, "landed"}};
    animator->AddState("JUMP", once);
    std::vector<std::string> heard;
    auto sub = animator->AnimationEventRaised.Subscribe([&](const std::string& n) { heard.push_back(n); });

    Run(2.6f, 0.1f);
    EXPECT_EQ(heard, (std::vector<std::string>{"footstep", "loop", "footstep", "loop", "footstep"}));
    // The normalized time keeps counting whole loops instead of wrapping, so it reads 2.6 and not
    // 0.6.
    EXPECT_NEAR(animator->GetCurrentState().NormalizedTime, 2.6f, 1e-4f);

    heard.clear();
    animator->Play("JUMP");
    // The event at 0.75 falls inside the step from 0.5 to 1.0. The clip does not loop, so the
    // remaining time fires nothing more.
    Run(3.0f, 0.5f);
    EXPECT_EQ(heard, (std::vector<std::string>{"landed"}));
}

// The calls repeat as they would in every frame, yet each unknown name may be logged once only.
// Setting an unknown parameter does not create it, so it reads false afterwards.
TEST_F(AnimatorTest, UnknownNamesAreLoggedOnceAndIgnored) {
    animator->AddState("IDLE", Hold(*body, 3));
    LogCapture capture;
    for (int i = 0; i < 3; ++i) {
        animator->SetBool("missing", true);
        animator->CrossFade("NOPE", 0.1f);
    }
    EXPECT_EQ(capture.CountContaining("'missing'"), 1u);
    EXPECT_EQ(capture.CountContaining("'NOPE'"), 1u);
    EXPECT_EQ(animator->GetCurrentState().Name, "IDLE");
    EXPECT_FALSE(animator->GetBool("missing"));
}

TEST(AnimationClipTest, SampledByHandAtAGivenTime) {
    auto& scene = SceneManager::CreateScene("Crane");
    SceneManager::SetActiveScene(&scene);
    auto& crane = GameObject::Create("Crane");
    AnimationClip lift;
    lift.Length = 2.0f;
    lift.Loop = false;
    // The angle is 90 x t / 2, so t = 1 gives 45 degrees. A clip that does not loop holds its last
    // moment, so sampling at 5 uses t = 2 and gives 90 instead of 225.
    lift.Sample = [](AnimationPose& pose, float t) { pose.SetLocalEulerAngles(pose.Root(), {0, 90.0f * t / 2.0f, 0}); };
    lift.SampleAnimation(crane, 1.0f);
    EXPECT_NEAR(crane.transform().LocalEulerAngles().y, 45.0f, 1e-3f);
    lift.SampleAnimation(crane, 5.0f);  // held at the end
    EXPECT_NEAR(crane.transform().LocalEulerAngles().y, 90.0f, 1e-3f);
    // This test has no fixture to clean up after it, so it unloads its scene itself.
    SceneManager::UnloadAll();
}
