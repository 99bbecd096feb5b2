/*
 * Steps virtual cameras and the brain that films them by fixed amounts of time and compares the
 * resulting position and field of view with numbers worked out by hand. The scene tests build
 * cameras and usually a brain in a fresh active scene, change a priority, a target or a setting,
 * then update and read the result. Mostly the brain is advanced by hand, so a blend's age is the
 * sum of the steps passed to it; one test lets the frame loop drive it instead. The damping and
 * noise functions underneath are tested on their own, without a scene.
 */
#include "platform/camera/CameraBrain.h"
#include "platform/camera/PerlinNoise.h"
#include "platform/camera/SmoothDamp.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>

using namespace Engine;

namespace {
class CameraRig : public testing::Test {
protected:
    void SetUp() override { SceneManager::SetActiveScene(&SceneManager::CreateScene("CameraTest")); }
    void TearDown() override {
        SceneManager::UnloadAll();
        FrameLoop::ClearHooks();
    }
    VirtualCamera& MakeCamera(const std::string& name, const glm::vec3& position, float fov, int priority) {
        auto& go = GameObject::Create(name);
        go.transform().SetPosition(position);
        auto& cam = go.AddComponent<VirtualCamera>();
        cam.FieldOfView = fov;
        cam.Priority = priority;
        return cam;
    }
    // Camera and brain share one object, so the brain's transform is the filmed position and the
    // field of view is read from `camera`. That pointer follows the latest call, so a test that
    // rebuilds the scene must call this again before reading it.
    CameraBrain& MakeBrain(CameraBlendDefinition blend) {
        auto& go = GameObject::Create("Main Camera");
        camera = &go.AddComponent<Camera>();
        auto& brain = go.AddComponent<CameraBrain>();
        brain.UpdateInLateUpdate = false;
        brain.DefaultBlend = blend;
        return brain;
    }
    Camera* camera = nullptr;
};

float Near(const glm::vec3& a, const glm::vec3& b) { return glm::length(a - b); }
}  // namespace

TEST_F(CameraRig, BlendReachesHalfwayAtHalfTimeAndEndsAtBlendTime) {
    struct Case {
        BlendStyle style;
        float halfwayX;
    };
    // One second into a two second blend is t = 0.5, over a distance of 10. Linear gives 5, easing
    // in gives a quarter of the way (0.5 squared), easing out the remaining three quarters, and
    // easing both ways is symmetric, so it is back at 5.
    for (auto c : std::initializer_list<Case>{{BlendStyle::Linear, 5.0f},
                                              {BlendStyle::EaseIn, 2.5f},
                                              {BlendStyle::EaseOut, 7.5f},
                                              {BlendStyle::EaseInOut, 5.0f}}) {
        auto& a = MakeCamera("A", {0, 0, 0}, 40.0f, 10);
        auto& b = MakeCamera("B", {10, 0, 0}, 60.0f, 5);
        auto& brain = MakeBrain({c.style, 2.0f});
        std::vector<std::pair<VirtualCamera*, VirtualCamera*>> activations;
        // The handle has to stay in scope, because dropping a subscription removes its handler.
        auto sub = brain.OnCameraActivated.Subscribe([&](VirtualCamera* to, VirtualCamera* from) { activations.push_back({to, from}); });

        brain.ManualUpdate(0.1f);  // the first live camera is cut to
        EXPECT_FALSE(brain.IsBlending());
        EXPECT_LT(Near(brain.transform().Position(), {0, 0, 0}), 1e-5f);
        EXPECT_FLOAT_EQ(camera->FieldOfView, 40.0f);

        // Priority 20 now beats A's 10. The update with a zero step starts the blend without using
        // up any of its time, so the next second lands exactly on the halfway point.
        b.Priority = 20;
        brain.ManualUpdate(0.0f);
        EXPECT_TRUE(brain.IsBlending());
        EXPECT_EQ(brain.ActiveVirtualCamera(), &b);
        brain.ManualUpdate(1.0f);
        EXPECT_NEAR(brain.transform().Position().x, c.halfwayX, 1e-4f);
        // The lens blends with the same weight as the position: halfway from 40 to 60 is 50. The
        // other styles are checked by position alone.
        if (c.style == BlendStyle::Linear) {
            EXPECT_NEAR(camera->FieldOfView, 50.0f, 1e-4f);
        }
        brain.ManualUpdate(1.0f);
        EXPECT_FALSE(brain.IsBlending());
        EXPECT_LT(Near(brain.transform().Position(), {10, 0, 0}), 1e-5f);
        EXPECT_FLOAT_EQ(camera->FieldOfView, 60.0f);
        // The first cut reports no previous camera, and the switch is reported once, when it
        // starts and not again when the blend ends.
        EXPECT_EQ(activations, (std::vector<std::pair<VirtualCamera*, VirtualCamera*>>{{&a, nullptr}, {&b, &a}}));
        // The next style needs an empty scene: this B, left at priority 20, would win over the new
        // A at 10.
        SceneManager::UnloadAll();
        SceneManager::SetActiveScene(&SceneManager::CreateScene("CameraTest"));
    }
}

TEST_F(CameraRig, PrioritySwitchMidBlendStartsFromThePictureOnScreen) {
    MakeCamera("A", {0, 0, 0}, 40.0f, 10);
    auto& b = MakeCamera("B", {10, 0, 0}, 60.0f, 5);
    auto& c = MakeCamera("C", {0, 10, 0}, 90.0f, 1);
    auto& brain = MakeBrain({BlendStyle::Linear, 2.0f});
    brain.ManualUpdate(0.0f);
    b.Priority = 20;
    brain.ManualUpdate(0.0f);
    brain.ManualUpdate(1.0f);
    ASSERT_NEAR(brain.transform().Position().x, 5.0f, 1e-4f);

    c.Priority = 30;
    brain.ManualUpdate(0.0f);
    EXPECT_LT(Near(brain.transform().Position(), {5, 0, 0}), 1e-4f) << "no jump at the switch";
    brain.ManualUpdate(1.0f);  // the cut-short blend has arrived at B underneath
    // The A to B blend had one second left, so its end is now (10, 0, 0), and halfway from there
    // to C is (5, 5, 0). A start frozen at the switch would give (2.5, 5, 0). The lens agrees:
    // halfway from 60 to 90 is 75.
    EXPECT_LT(Near(brain.transform().Position(), {5, 5, 0}), 1e-4f);
    EXPECT_NEAR(camera->FieldOfView, 75.0f, 1e-3f);
    EXPECT_TRUE(brain.IsBlending());
    brain.ManualUpdate(1.0f);
    EXPECT_FALSE(brain.IsBlending());
    EXPECT_LT(Near(brain.transform().Position(), {0, 10, 0}), 1e-5f);

    // A switch with a cut blend jumps at once.
    brain.CustomBlends.push_back({"C", "A", {BlendStyle::Cut, 3.0f}});
    // Both go before the next update, so the brain sees a single change from C to A and finds the
    // custom entry. An update in between would have begun a default blend from C to B.
    c.SetEnabled(false);
    b.SetEnabled(false);
    brain.ManualUpdate(0.0f);
    EXPECT_FALSE(brain.IsBlending());
    EXPECT_LT(Near(brain.transform().Position(), {0, 0, 0}), 1e-5f);
}

TEST_F(CameraRig, CustomBlendsByCameraName) {
    auto& a = MakeCamera("A", {}, 60, 1);
    auto& b = MakeCamera("B", {}, 60, 1);
    auto& c = MakeCamera("C", {}, 60, 1);
    auto& brain = MakeBrain({BlendStyle::EaseInOut, 1.0f});
    // The order matters: B to C fits both the first and the last entry. C to A fits none of them,
    // so it gets the default blend.
    brain.CustomBlends = {{"*", "C", {BlendStyle::Linear, 4.0f}}, {"A", "B", {BlendStyle::Cut, 0.0f}}, {"B", "*", {BlendStyle::EaseIn, 0.5f}}};
    struct Case {
        VirtualCamera* from;
        VirtualCamera* to;
        BlendStyle style;
        float duration;
    };
    for (auto k : std::initializer_list<Case>{{&a, &b, BlendStyle::Cut, 0.0f},
                                              {&a, &c, BlendStyle::Linear, 4.0f},
                                              {&b, &a, BlendStyle::EaseIn, 0.5f},
                                              {&b, &c, BlendStyle::Linear, 4.0f},  // the first match in the list wins
                                              {&c, &a, BlendStyle::EaseInOut, 1.0f}}) {
        const CameraBlendDefinition d = brain.FindBlend(k.from, k.to);
        EXPECT_EQ(d.Style, k.style) << k.from->gameObject().Name() << " to " << k.to->gameObject().Name();
        EXPECT_FLOAT_EQ(d.Duration(), k.duration) << k.from->gameObject().Name() << " to " << k.to->gameObject().Name();
    }
}

TEST_F(CameraRig, NoiseIsRepeatableWithTheSeedAndSilentAtZeroGain) {
    auto run = [&](uint64_t seed, float amplitude) {
        // Seeding comes before the camera is made, so random numbers drawn by the new camera or
        // its updates start from the same point in each run.
        Random::Seed(seed);
        auto& cam = MakeCamera("Shaky", {0, 5, 0}, 60, 1);
        cam.Noise.AmplitudeGain = amplitude;
        cam.Noise.FrequencyGain = 1.0f;
        std::vector<glm::vec3> path;
        for (int i = 0; i < 30; ++i) {
            cam.UpdateCameraState(1.0f / 30.0f);
            path.push_back(cam.State().position);
        }
        EXPECT_EQ(cam.transform().Position(), glm::vec3(0, 5, 0)) << "noise never moves the object itself";
        // Removed at once so that the next run starts with a new camera and no noise time left
        // over.
        GameObject::DestroyImmediate(&cam.gameObject());
        return path;
    };
    const auto first = run(7, 2.0f);
    EXPECT_EQ(run(7, 2.0f), first);
    EXPECT_NE(run(8, 2.0f), first);
    float largest = 0.0f;
    for (auto& p : first) largest = std::max(largest, Near(p, {0, 5, 0}));
    EXPECT_GT(largest, 0.01f);
    // Each axis can move by at most its amplitude times the gain, so the farthest point is the
    // corner of that box: the gain of 2 times the length of the amplitude vector.
    EXPECT_LE(largest, 2.0f * glm::length(VirtualCamera::NoiseSettings{}.PositionAmplitude) + 1e-4f);
    for (auto& p : run(7, 0.0f)) EXPECT_EQ(p, glm::vec3(0, 5, 0));
}

TEST_F(CameraRig, FollowBodyKeepsOffsetInTheTargetsHeadingWithDamping) {
    auto& target = GameObject::Create("Train");
    target.transform().SetEulerAngles({0, 90, 0});  // facing +X
    auto& cam = MakeCamera("Follow", {}, 60, 1);
    cam.SetFollow(&target.transform());
    cam.SetLookAt(&target.transform());
    cam.FollowOffset = {0, 5, -10};
    cam.Damping = {1, 1, 1};
    cam.UpdateCameraState(1.0f / 60.0f);  // no previous state: straight to its place
    // With the target turned 90 degrees, the 10 units behind it lie along -X, while the height of
    // 5 is unaffected by the heading.
    EXPECT_LT(Near(cam.State().position, {-10, 5, 0}), 1e-4f);
    EXPECT_LT(Near(cam.transform().Forward(), glm::normalize(glm::vec3(10, -5, 0))), 1e-4f);

    target.transform().SetPosition({20, 0, 0});
    // The target's jump leaves the camera 20 units behind. One second of damping keeps about 1% of
    // that, roughly 0.2, which is why the bounds are 0.1 and 0.3.
    for (int i = 0; i < 60; ++i) cam.UpdateCameraState(1.0f / 60.0f);
    const float lag = Near(cam.State().position, {10, 5, 0});
    EXPECT_GT(lag, 0.1f);   // damping 1 s leaves about 1% after a second
    EXPECT_LT(lag, 0.3f);
    for (int i = 0; i < 120; ++i) cam.UpdateCameraState(1.0f / 60.0f);
    EXPECT_LT(Near(cam.State().position, {10, 5, 0}), 0.01f);

    target.transform().SetPosition({100, 0, 0});
    // Without this the camera would be damped from its old place and cover only about 7% of the 80
    // units in one step.
    cam.ForgetPreviousState();
    cam.UpdateCameraState(1.0f / 60.0f);
    EXPECT_LT(Near(cam.State().position, {90, 5, 0}), 1e-4f);
}

TEST_F(CameraRig, BrainFilmsTheFramesFinalPoseInTheLateUpdatePhase) {
    auto& target = GameObject::Create("Train");
    auto& cam = MakeCamera("Follow", {}, 60, 1);
    cam.SetFollow(&target.transform());
    cam.FollowOffset = {0, 2, -4};
    cam.Damping = {0, 0, 0};
    auto& brain = MakeBrain({BlendStyle::Linear, 1.0f});
    brain.UpdateInLateUpdate = true;
    // A late tick of a scene service moves the target; the brain still sees it this frame.
    const int hook = FrameLoop::AddHook(FramePhase::LateUpdate, [&] { target.transform().Translate({0, 0, 1}, Space::World); });
    FrameLoop::RunFrame(0.02f);
    FrameLoop::RunFrame(0.02f);
    FrameLoop::RemoveHook(hook);
    // Two frames put the target at z = 2, and the offset of -4 gives -2. A brain that ran before
    // the hook would still have seen z = 1 and stand at -3.
    EXPECT_LT(Near(brain.transform().Position(), {0, 2, -2}), 1e-5f);
}

TEST(SmoothDamp, ConvergesWithoutOvershoot) {
    struct Case {
        float smoothTime, dt;
    };
    // Besides ordinary steps, the cases cover a step five times longer than the smoothing time and
    // a smoothing time of zero.
    for (auto c : std::initializer_list<Case>{{0.3f, 1.0f / 60.0f}, {0.1f, 0.5f}, {1.0f, 1.0f / 30.0f}, {0.0f, 0.02f}}) {
        float x = 0.0f, v = 0.0f;
        glm::vec3 p(0.0f), pv(0.0f);
        float previous = 0.0f;
        // Ten smoothing times are enough to settle within 0.01; the floor of 0.1 keeps the loop
        // running when the smoothing time is zero.
        for (float t = 0.0f; t < 10.0f * std::max(c.smoothTime, 0.1f); t += c.dt) {
            // The velocity is carried from step to step through the reference, so the scalar and
            // the vector each need their own.
            x = SmoothDamp(x, 10.0f, v, c.smoothTime, c.dt);
            p = SmoothDamp(p, glm::vec3(0, 0, 10), pv, c.smoothTime, c.dt);
            ASSERT_LE(x, 10.0f) << c.smoothTime << "/" << c.dt;
            ASSERT_LE(p.z, 10.0f) << c.smoothTime << "/" << c.dt;
            ASSERT_GE(x, previous) << "never turns back";
            previous = x;
        }
        EXPECT_NEAR(x, 10.0f, 0.01f) << c.smoothTime << "/" << c.dt;
        EXPECT_NEAR(p.z, 10.0f, 0.01f) << c.smoothTime << "/" << c.dt;
    }
    // A speed limit holds, and a zero step changes nothing.
    float v = 0.0f;
    // A top speed of 5 over a step of 0.1 allows at most 0.5 of movement, however far away the
    // goal is.
    const float x = SmoothDamp(0.0f, 100.0f, v, 0.1f, 0.1f, 5.0f);
    EXPECT_LE(x, 0.5f + 1e-4f);
    EXPECT_EQ(SmoothDamp(3.0f, 10.0f, v, 0.3f, 0.0f), 3.0f);
    EXPECT_EQ(DampFraction(0.0f, 0.016f), 1.0f);
    // A damping of 1 means that 99% of the distance is covered in one second; zero damping covers
    // it all at once.
    EXPECT_NEAR(DampFraction(1.0f, 1.0f), 0.99f, 1e-5f);
}

TEST(PerlinNoise, SmoothAndInRange) {
    float previous = PerlinNoise::Sample(3.3f, 0.0f);
    // The walk goes from 0 to almost 20 in steps of 0.01, so it crosses many whole-number cell
    // borders, where a badly joined pattern would show as a jump.
    for (int i = 1; i < 2000; ++i) {
        const float n = PerlinNoise::Sample(3.3f, i * 0.01f);
        ASSERT_GE(n, 0.0f);
        ASSERT_LE(n, 1.0f);
        ASSERT_LT(std::abs(n - previous), 0.05f) << "at " << i;
        previous = n;
    }
    // Gradient noise is zero at whole-number points, which is the middle of the 0 to 1 range.
    EXPECT_FLOAT_EQ(PerlinNoise::Sample(4.0f, 7.0f), 0.5f);
    EXPECT_NE(PerlinNoise::Sample(0.5f, 0.25f), PerlinNoise::Sample(100.5f, 0.25f));
}

// A kept damping fraction answers what DampFraction answers, to the bit, after every kind of
// change to what it is asked with: the damping, the step, both, back to earlier numbers, zeros
// and a NaN (never the same as itself, so it is worked out again).
TEST(SmoothDamp, AKeptFractionFollowsEveryChangeOfItsNumbers) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Ask {
        float damp, dt;
    };
    // One object answers all the rows in turn, so each row tests the change from the row before.
    // The repeated row may reuse the kept value, and -0 compares equal to 0, so reuse there must
    // still give the right bits.
    KeptDampFraction kept;
    for (auto a : std::initializer_list<Ask>{{0.5f, 1.0f / 60.0f},
                                             {0.5f, 1.0f / 60.0f},
                                             {0.7f, 1.0f / 60.0f},
                                             {0.7f, 1.0f / 30.0f},
                                             {0.5f, 1.0f / 60.0f},
                                             {0.0f, 1.0f / 60.0f},
                                             {-0.0f, 1.0f / 60.0f},
                                             {0.5f, 0.0f},
                                             {nan, 1.0f / 60.0f},
                                             {0.5f, nan},
                                             {0.5f, 1.0f / 60.0f}}) {
        const float got = kept(a.damp, a.dt), want = DampFraction(a.damp, a.dt);
        // Bits are compared because a NaN result would not equal itself, and an ordinary
        // comparison would not tell 0 from -0.
        EXPECT_EQ(std::bit_cast<uint32_t>(got), std::bit_cast<uint32_t>(want)) << a.damp << "/" << a.dt;
    }
}
