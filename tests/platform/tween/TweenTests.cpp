/*
 * Runs the tween engine in hand-fed time steps and compares the animated values with ones worked
 * out by hand. Tweens reach their values through a getter and setter on test locals, or through
 * shortcuts that write to a transform, and they sit in a process-wide list that Tween::UpdateAll
 * advances. A tween put into a sequence leaves that list and is driven by the sequence instead.
 * The tests on transforms first make a scene active and unload it at their end.
 */
#include "platform/core/Scene.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenShortcuts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {
class Tweens : public testing::Test {
protected:
    // The tweens hold references to a test's locals and live in a shared list, so one left over
    // would write to dead variables during the next test's steps.
    void TearDown() override { Tween::KillAll(); }
    // The getter is read when the tween starts, not when it is created, so a delayed tween picks
    // up a later change to x. The variable must outlive the tween, since both lambdas hold it by
    // reference.
    std::shared_ptr<Tweener<float>> Float(float& x, float end, float duration) {
        return Tween::To<float>([&x] { return x; }, [&x](float v) { x = v; }, end, duration);
    }
    // Passes the same dt as scaled and as real time. Step(0.5f, 3) is three updates of 0.5 s, not
    // one of 1.5 s.
    static void Step(float dt, int times = 1) {
        for (int i = 0; i < times; ++i) Tween::UpdateAll(dt, dt);
    }
};
}  // namespace

TEST(Easing, CurvesAtKnownPoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // InOutCubic at 0.25 is 4 * 0.25 * 0.25 * 0.25 = 0.0625. An In curve and its Out curve mirror
    // each other, so at 0.5 the two bounce values add up to 1. The Back curves run outside 0 to 1,
    // so a value below 0 or above 1 is right for them.
    for (auto [ease, t, expected] : std::initializer_list<Case>{
             {Ease::Linear, 0.3f, 0.3f},      {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},
             {Ease::InCubic, 0.5f, 0.125f},   {Ease::OutCubic, 0.5f, 0.875f},    {Ease::InOutCubic, 0.25f, 0.0625f},
             {Ease::InQuint, 0.5f, 0.03125f}, {Ease::OutQuint, 0.5f, 0.96875f},  {Ease::InSine, 0.5f, 0.29289f},
             {Ease::OutSine, 0.5f, 0.70711f}, {Ease::InOutSine, 0.25f, 0.14645f}, {Ease::OutBounce, 0.5f, 0.765625f},
             {Ease::InBounce, 0.5f, 0.234375f}, {Ease::InBack, 0.5f, -0.0876975f}, {Ease::OutBack, 0.5f, 1.0876975f}}) {
        EXPECT_NEAR(Easing::Evaluate(ease, t), expected, 1e-4f) << static_cast<int>(ease);
    }
    for (Ease e : {Ease::Linear, Ease::InOutQuad, Ease::OutBack, Ease::InOutBack, Ease::InOutBounce, Ease::InOutQuint}) {
        EXPECT_FLOAT_EQ(Easing::Evaluate(e, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(Easing::Evaluate(e, 1.0f), 1.0f);
    }
}

TEST_F(Tweens, ValueFollowsTimeAfterDelayFromTheValueAtStart) {
    float x = 0.0f;
    auto t = Float(x, 10.0f, 1.0f);
    t->SetEase(Ease::Linear)->SetDelay(0.5f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(x, 0.0f);
    x = 2.0f;  // changed while waiting: the tween starts from here
    Step(0.5f);
    // 0.75 s have passed and 0.5 s of that is delay, so the tween is a quarter of the way from 2
    // to 10, at 4.
    EXPECT_NEAR(x, 2.0f + 8.0f * 0.25f, 1e-5f);
    Step(1.0f);
    EXPECT_FLOAT_EQ(x, 10.0f);
    EXPECT_TRUE(t->IsComplete());
    EXPECT_FALSE(t->IsActive());
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(Tweens, LoopsRestartAndYoyo) {
    float a = 0.0f, b = 0.0f, c = 0.0f;
    int steps = 0, completes = 0;
    // The returned pointer is dropped at once; the shared list keeps the tween alive.
    Float(a, 1.0f, 1.0f)->SetEase(Ease::Linear)->SetLoops(3, LoopType::Restart)->OnStepComplete([&] { ++steps; });
    auto yoyo = Float(b, 1.0f, 1.0f);
    yoyo->SetEase(Ease::Linear)->SetLoops(2, LoopType::Yoyo)->OnComplete([&] { ++completes; });
    Float(c, 1.0f, 1.0f)->SetEase(Ease::Linear)->SetLoops(-1, LoopType::Yoyo);
    Step(0.5f, 3);  // 1.5 s
    // Halfway through the second loop: a has started again from 0, while b and c are running back
    // from 1.
    EXPECT_NEAR(a, 0.5f, 1e-5f);
    EXPECT_NEAR(b, 0.5f, 1e-5f);  // on its way back
    EXPECT_NEAR(c, 0.5f, 1e-5f);
    Step(0.5f, 4);  // 3.5 s
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_EQ(steps, 3);
    EXPECT_FLOAT_EQ(b, 0.0f);  // a yoyo of two loops ends where it began
    EXPECT_EQ(completes, 1);
    EXPECT_NEAR(c, 0.5f, 1e-5f);
    EXPECT_EQ(Tween::ActiveCount(), 1);  // the endless one
}

TEST_F(Tweens, CompleteAndKillRunTheRightCallbacks) {
    float x = 0.0f, y = 0.0f, z = 0.0f;
    std::vector<std::string> calls;
    auto t = Float(x, 5.0f, 1.0f);
    t->OnComplete([&] { calls.push_back("x complete"); })->OnKill([&] { calls.push_back("x kill"); });
    bool finishedAsComplete = false;
    t->AddFinishListener([&](bool completed) { finishedAsComplete = completed; });
    auto k = Float(y, 5.0f, 1.0f);
    k->OnComplete([&] { calls.push_back("y complete"); })->OnKill([&] { calls.push_back("y kill"); });
    auto endless = Float(z, 1.0f, 1.0f);
    endless->SetEase(Ease::Linear)->SetLoops(-1);
    Step(0.3f);
    t->Complete();
    k->Kill();
    endless->Complete();
    EXPECT_FLOAT_EQ(x, 5.0f);
    EXPECT_TRUE(finishedAsComplete);
    EXPECT_LT(y, 5.0f);
    EXPECT_FLOAT_EQ(z, 1.0f);  // an endless tween completes at the end of its loop
    // Complete runs the complete callback and then the kill callback; Kill runs the kill callback
    // alone.
    EXPECT_EQ(calls, (std::vector<std::string>{"x complete", "x kill", "y kill"}));
    Step(1.0f);
    EXPECT_LT(y, 5.0f);  // a killed tween no longer moves
}

TEST_F(Tweens, KillAllAndByTargetAndScaledTime) {
    float a = 0.0f, b = 0.0f, c = 0.0f;
    int mark = 0;
    Float(a, 1.0f, 1.0f)->SetTarget(&mark)->SetEase(Ease::Linear);
    Float(b, 1.0f, 1.0f)->SetUnscaled()->SetEase(Ease::Linear);
    Float(c, 1.0f, 1.0f)->SetEase(Ease::Linear);
    Tween::UpdateAll(0.0f, 0.5f);  // time scale 0: only real-time tweens move
    EXPECT_FLOAT_EQ(a, 0.0f);
    EXPECT_NEAR(b, 0.5f, 1e-5f);
    EXPECT_TRUE(Tween::IsTweening(&mark));
    // With true the tween is first brought to its end value, so a jumps to 1. The return value is
    // the number of tweens killed.
    EXPECT_EQ(Tween::KillTarget(&mark, true), 1);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_EQ(Tween::KillAll(), 2);
    Step(1.0f);
    EXPECT_NEAR(b, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(c, 0.0f);
}

TEST_F(Tweens, SequenceRunsAppendJoinInsertIntervalAndCallbacks) {
    float x = 0.0f, alpha = 0.0f, side = 0.0f;
    std::vector<std::string> calls;
    auto s = Tween::NewSequence();
    // The timeline: x moves from 0 to 1 s with alpha joined at 0, the wait runs to 1.5 s, then
    // come the callback and the second move, which ends at 2.5 s. Insert places its tween or
    // callback at an absolute time and does not shift the rest.
    s->Append(Float(x, 10.0f, 1.0f)->SetEase(Ease::Linear))
        ->Join(Float(alpha, 1.0f, 0.5f)->SetEase(Ease::Linear))
        ->AppendInterval(0.5f)
        ->AppendCallback([&] { calls.push_back("after wait"); })
        ->Append(Float(x, 20.0f, 1.0f)->SetEase(Ease::Linear))
        ->Insert(0.0f, Float(side, 3.0f, 0.25f)->SetEase(Ease::Linear))
        ->InsertCallback(0.0f, [&] { calls.push_back("start"); });
    s->OnComplete([&] { calls.push_back("done"); });
    EXPECT_FLOAT_EQ(s->Duration(), 2.5f);
    EXPECT_EQ(Tween::ActiveCount(), 1);  // the children belong to the sequence
    Step(0.25f);
    EXPECT_NEAR(x, 2.5f, 1e-4f);
    EXPECT_NEAR(alpha, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(side, 3.0f);
    Step(1.0f);  // 1.25: waiting
    EXPECT_FLOAT_EQ(x, 10.0f);
    EXPECT_FLOAT_EQ(alpha, 1.0f);
    Step(0.5f);  // 1.75: the second move starts from where the first ended
    EXPECT_NEAR(x, 12.5f, 1e-4f);
    Step(1.0f);
    EXPECT_FLOAT_EQ(x, 20.0f);
    // Time decides the order, not the sequence of the calls: "start" was added last but sits at 0.
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "after wait", "done"}));
}

TEST_F(Tweens, LoopingSequenceRewindsItsChildren) {
    float x = 0.0f;
    int starts = 0;
    auto s = Tween::NewSequence();
    s->AppendCallback([&] { ++starts; })
        ->Append(Float(x, 1.0f, 0.5f)->SetEase(Ease::Linear))
        ->Append(Float(x, 3.0f, 0.5f)->SetEase(Ease::Linear));
    s->SetLoops(2, LoopType::Restart);
    Step(0.25f, 3);
    EXPECT_NEAR(x, 2.0f, 1e-4f);
    Step(0.5f);  // second pass restarts from the first child's start
    // 1.25 s is 0.25 s into the second pass, halfway through the first child from its original
    // start of 0. Had it started from the 3 left by the first pass, x would be 2.
    EXPECT_NEAR(x, 0.5f, 1e-4f);
    EXPECT_EQ(starts, 2);
    Step(0.25f, 3);
    EXPECT_FLOAT_EQ(x, 3.0f);
    EXPECT_FALSE(s->IsActive());
}

TEST_F(Tweens, LinkedTweenDiesWithItsObjectWithoutTouchingIt) {
    SceneManager::SetActiveScene(&SceneManager::CreateScene("TweenLink"));
    auto& go = GameObject::Create("Icon");
    auto move = TweenShortcuts::LocalMove(go.transform(), {10, 0, 0}, 1.0f);
    // Starts as true, so the false checked below can only come from the listener.
    bool completed = true;
    move->AddFinishListener([&](bool c) { completed = c; });
    auto s = Tween::NewSequence();
    s->Append(TweenShortcuts::Scale(go.transform(), 2.0f, 1.0f));
    Step(0.1f);
    GameObject::DestroyImmediate(&go);
    Step(0.1f);  // would write through dangling pointers if it were still running
    EXPECT_FALSE(move->IsActive());
    EXPECT_FALSE(completed);
    // The sequence has no object of its own; it ends because its child's target is gone.
    EXPECT_FALSE(s->IsActive());
    SceneManager::UnloadAll();
}

TEST_F(Tweens, PunchSpeedAndShortestRotation) {
    SceneManager::SetActiveScene(&SceneManager::CreateScene("TweenShapes"));
    auto& go = GameObject::Create("Thing");
    auto& t = go.transform();
    auto punch = TweenShortcuts::PunchScale(t, {0.5f, 0.0f, 0.0f}, 1.0f, 4, 1.0f);
    Step(0.125f);  // the first swing peaks
    EXPECT_GT(t.LocalScale().x, 1.2f);
    EXPECT_FLOAT_EQ(t.LocalScale().y, 1.0f);
    Step(0.25f);
    EXPECT_LT(t.LocalScale().x, 1.0f);  // elastic: past the start
    Step(0.625f);
    EXPECT_FLOAT_EQ(t.LocalScale().x, 1.0f);

    auto& mover = GameObject::Create("Mover");
    auto fast = TweenShortcuts::MoveAtSpeed(mover.transform(), {10, 0, 0}, 5.0f);
    Step(0.0f);
    Step(1.0f);
    // 10 units at 5 units per second take 2 s, so 1 s covers half the distance.
    EXPECT_FLOAT_EQ(fast->CycleDuration(), 2.0f);
    EXPECT_NEAR(mover.transform().Position().x, 5.0f, 1e-4f);

    auto& spinner = GameObject::Create("Spinner");
    spinner.transform().SetLocalEulerAngles({0, 350, 0});
    TweenShortcuts::LocalRotate(spinner.transform(), {0, 10, 0}, 1.0f)->SetEase(Ease::Linear);
    Step(0.5f);
    // The turn from 350 to 10 is 20 degrees and its middle is 0, which may read as just above 0 or
    // just below 360.
    const float y = spinner.transform().LocalEulerAngles().y;
    EXPECT_TRUE(y < 0.5f || y > 359.5f) << y;  // through 0, not through 180
    SceneManager::UnloadAll();
}

TEST_F(Tweens, ShakesStayWithinTheirStrengthDieDownAndEndAtTheStart) {
    SceneManager::SetActiveScene(&SceneManager::CreateScene("Shakes"));
    auto& go = GameObject::Create("Shaken");
    auto& t = go.transform();
    t.SetLocalPosition({1, 2, 3});
    t.SetLocalScale(glm::vec3(2.0f));
    const glm::quat rest = t.LocalRotation();
    TweenShortcuts::ShakePosition(t, {0.5f, 0.5f, 0.0f}, 1.0f, 10);
    TweenShortcuts::ShakeScale(t, glm::vec3(0.3f), 1.0f, 10);
    TweenShortcuts::ShakeRotation(t, {0, 0, 20}, 1.0f, 10);
    float early = 0.0f, late = 0.0f;
    bool moved = false;
    // 49 steps of 0.02 s stop at 0.98 s, before the shakes end, so the loop sees them moving and
    // the 0.1 s step after it crosses the end.
    for (int i = 1; i < 50; ++i) {
        Step(0.02f);
        const glm::vec3 off = t.LocalPosition() - glm::vec3(1, 2, 3);
        EXPECT_LE(std::fabs(off.x), 0.5f + 1e-4f) << i;
        EXPECT_LE(std::fabs(off.y), 0.5f + 1e-4f) << i;
        EXPECT_FLOAT_EQ(off.z, 0.0f) << "no strength on z: no shake on z";
        // Each axis may reach 0.3, so the length of the three together may reach 0.3 * sqrt(3),
        // about 0.52.
        EXPECT_LE(glm::length(t.LocalScale() - glm::vec3(2.0f)), 0.3f * std::sqrt(3.0f) + 1e-4f) << i;
        moved = moved || glm::length(off) > 0.2f;
        (i < 15 ? early : late) = std::max(i < 15 ? early : late, glm::length(off));
    }
    EXPECT_TRUE(moved);
    EXPECT_LT(late, early) << "the shakes die down";
    Step(0.1f);
    EXPECT_EQ(t.LocalPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(t.LocalScale(), glm::vec3(2.0f));
    EXPECT_NEAR(glm::dot(t.LocalRotation(), rest), 1.0f, 1e-5f);

    // The same seed gives the same shake; the offsets come from the tween alone.
    for (float k : {0.1f, 0.37f, 0.8f})
        EXPECT_EQ(TweenShortcuts::ShakeOffset(k, glm::vec3(1), 8, 90, true, 42),
                  TweenShortcuts::ShakeOffset(k, glm::vec3(1), 8, 90, true, 42));
    SceneManager::UnloadAll();
}

TEST_F(Tweens, JumpsPathsAndPunchedRotations) {
    SceneManager::SetActiveScene(&SceneManager::CreateScene("Moves"));
    // Two hops of 2 units from 0 to 10 along x: up at each hop's middle, down between them.
    auto& jumper = GameObject::Create("Jumper");
    TweenShortcuts::LocalJump(jumper.transform(), {10, 0, 0}, 2.0f, 2, 1.0f);
    struct Sample {
        float at;
        glm::vec3 want;
    } hops[] = {{0.25f, {2.5f, 2.0f, 0}}, {0.5f, {5.0f, 0.0f, 0}}, {0.75f, {7.5f, 2.0f, 0}}, {1.0f, {10, 0, 0}}};
    float clock = 0.0f;
    for (const auto& s : hops) {
        Step(s.at - clock);
        clock = s.at;
        EXPECT_NEAR(glm::length(jumper.transform().LocalPosition() - s.want), 0.0f, 1e-3f) << s.at;
    }

    // A path through three corners at an even speed: halfway along its 20 units is the corner at 10.
    auto& walker = GameObject::Create("Walker");
    // The start is not listed: the path runs from the walker's own position at the origin through
    // 10 + 10 = 20 units. Over 2 s that is 10 units per second, so 1.5 s is 5 units into the
    // second leg.
    const std::vector<glm::vec3> corners{{10, 0, 0}, {10, 0, 10}};
    TweenShortcuts::Path(walker.transform(), corners, 2.0f)->SetEase(Ease::Linear);
    Step(0.0f);
    Step(1.0f);
    EXPECT_NEAR(glm::length(walker.transform().Position() - glm::vec3(10, 0, 0)), 0.0f, 1e-3f);
    Step(0.5f);
    EXPECT_NEAR(glm::length(walker.transform().Position() - glm::vec3(10, 0, 5)), 0.0f, 1e-3f);
    Step(0.5f);
    EXPECT_NEAR(glm::length(walker.transform().Position() - glm::vec3(10, 0, 10)), 0.0f, 1e-3f);
    // Curved, the path still passes through its points.
    for (float k : {0.0f, 0.5f, 1.0f})
        EXPECT_NEAR(glm::length(TweenShortcuts::PathPoint({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}}, k, true) -
                                TweenShortcuts::PathPoint({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}}, k, false)),
                    0.0f, 1e-3f)
            << k;

    // A punched rotation swings about the z axis and settles back.
    auto& bell = GameObject::Create("Bell");
    TweenShortcuts::PunchRotation(bell.transform(), {0, 0, 30}, 1.0f, 4);
    Step(0.125f);
    EXPECT_GT(bell.transform().LocalEulerAngles().z, 20.0f);
    Step(0.875f);
    // glm's constructor takes w first, so this is the identity, no rotation; a dot product of 1
    // means the two rotations are equal.
    EXPECT_NEAR(glm::dot(bell.transform().LocalRotation(), glm::quat(1, 0, 0, 0)), 1.0f, 1e-5f);
    SceneManager::UnloadAll();
}
