/*
 * Drives the shared Input state from two sources and checks the touches seen in each frame.
 * Scripted touches advance by a time step, called directly or through a FrameLoop hook. The SDL
 * backend collects events between BeginFrame and EndFrame, then publishes the frame. Input and
 * FrameLoop are static and outlast a test, so tests that install hooks clear them at the end.
 */
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/input/ScriptedTouches.h"
#include "platform/input/SdlTouchInput.h"

#include <SDL.h>
#include <gtest/gtest.h>

using namespace Engine;

namespace {

// Frames in which the finger is absent add nothing, so the result shows the order of phases but
// not when they began. That is why a tap after a wait expects the same list as a plain tap.
std::vector<TouchPhase> PhasesOfFinger(ScriptedTouches& script, int finger, int frames, float delta) {
    std::vector<TouchPhase> phases;
    for (int i = 0; i < frames; ++i) {
        script.Step(delta);
        const Touch* t = Input::GetTouch(finger);
        if (t) phases.push_back(t->Phase);
    }
    return phases;
}

using P = TouchPhase;

TEST(ScriptedTouches, GivesScreenPhasesFrameByFrame) {
    struct Case {
        const char* name;
        std::function<void(ScriptedTouches&)> script;
        std::vector<TouchPhase> phases;
    };
    // Each case runs six frames of 0.1 s. The press takes a frame of its own, so a hold of 0.3 s
    // gives Began, three Stationary frames and then Ended. A drag of 0.2 s likewise gives two
    // Moved frames between press and release.
    for (const Case& c : std::initializer_list<Case>{
             {"tap", [](auto& s) { s.Tap({10, 10}); }, {P::Began, P::Ended}},
             {"hold 0.3 s at 0.1 s a frame", [](auto& s) { s.HoldAt({10, 10}, 0.3f); },
              {P::Began, P::Stationary, P::Stationary, P::Stationary, P::Ended}},
             {"drag over two frames", [](auto& s) { s.Press({0, 0}).MoveTo({100, 0}, 0.2f).Release(); },
              {P::Began, P::Moved, P::Moved, P::Ended}},
             {"pressed and left down", [](auto& s) { s.Press({5, 5}); },
              {P::Began, P::Stationary, P::Stationary, P::Stationary, P::Stationary, P::Stationary}},
             {"wait first", [](auto& s) { s.Wait(0.2f).Tap({1, 1}); }, {P::Began, P::Ended}},
         }) {
        ScriptedTouches script;
        c.script(script);
        EXPECT_EQ(PhasesOfFinger(script, 0, 6, 0.1f), c.phases) << c.name;
    }
}

TEST(ScriptedTouches, MovesInterpolateAndReportDeltas) {
    ScriptedTouches script;
    // The first step only presses. The second is a quarter of the way through the 0.4 s move,
    // hence (25, 12.5), and the fifth reaches the target. The release takes the sixth step and
    // stays at that position; the seventh has no touch left.
    script.Press({0, 0}).MoveTo({100, 50}, 0.4f).Release();
    script.Step(0.1f);
    script.Step(0.1f);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::Touches()[0].Position, glm::vec2(25, 12.5f));
    EXPECT_EQ(Input::Touches()[0].DeltaPosition, glm::vec2(25, 12.5f));
    script.Step(0.1f);
    script.Step(0.1f);
    script.Step(0.1f);
    EXPECT_EQ(Input::Touches()[0].Position, glm::vec2(100, 50));
    script.Step(0.1f);
    EXPECT_EQ(Input::Touches()[0].Phase, TouchPhase::Ended);
    EXPECT_EQ(Input::Touches()[0].Position, glm::vec2(100, 50));
    script.Step(0.1f);
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_TRUE(script.Done());
}

TEST(ScriptedTouches, FingersRunSideBySideAndBadStepsAreSkipped) {
    ScriptedTouches script;
    // Each finger has its own timeline: the wait on finger 1 does not hold up finger 0, which is
    // down from the first step. Finger 1 spends that step waiting and begins in the second.
    script.Press({0, 0}, 0).Hold(1.0f, 0).Release(0);
    script.Wait(0.1f, 1).Press({50, 50}, 1).Release(1);
    // Capturing starts ahead of the bad release so that its warning is caught. The skipped step
    // must not add a touch either, so the counts below stay at one and two.
    LogCapture log;
    script.Release(2);  // never pressed
    script.Step(0.1f);
    EXPECT_EQ(Input::TouchCount(), 1);
    script.Step(0.1f);
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1)->Phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0)->Phase, TouchPhase::Stationary);
    EXPECT_EQ(log.CountContaining("[ScriptedTouches] Finger 2 is not down"), 1u);
}

TEST(ScriptedTouches, InstalledItStepsInTheFrameLoop) {
    {
        ScriptedTouches script;
        script.HoldAt({20, 30}, 0.05f);
        script.Install();
        FrameLoop::RunFrame(0.02f);
        ASSERT_NE(Input::GetTouch(0), nullptr);
        EXPECT_EQ(Input::GetTouch(0)->Phase, TouchPhase::Began);
        // The hold of 0.05 s needs three frames of 0.02 s, and the fourth of these frames
        // releases.
        for (int i = 0; i < 4; ++i) FrameLoop::RunFrame(0.02f);
        EXPECT_EQ(Input::GetTouch(0)->Phase, TouchPhase::Ended);
    }
    // Gone with the script: the next frames no longer touch Input.
    Input::SetFrame({});
    FrameLoop::RunFrame(0.02f);
    EXPECT_EQ(Input::TouchCount(), 0);
    FrameLoop::ClearHooks();
}

// Positions are in window points, not pixels. The last argument tells a real mouse from the one
// SDL imitates for touches.
SDL_Event MouseButton(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}
SDL_Event MouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}
// SDL gives finger positions as fractions of the window from 0 to 1, so tests using this set a
// screen size to get pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// One frame of the backend with these events.
void Frame(SdlTouchInput& input, std::initializer_list<SDL_Event> events) {
    // The order matters: events belong to the frame opened here, and Input is read after EndFrame.
    // An empty list is still a frame, which lets a held touch turn Stationary or an ended one
    // disappear.
    input.BeginFrame();
    for (auto& e : events) input.HandleEvent(e);
    input.EndFrame();
}

TEST(SdlTouchInput, MouseIsFingerZeroInPixels) {
    SdlTouchInput input;
    input.SetWindowScale({2.0f, 2.0f});  // a high-density window: points are two pixels
    Frame(input, {MouseButton(true, 10, 20)});
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::Touches()[0].FingerId, 0);
    EXPECT_EQ(Input::Touches()[0].Phase, TouchPhase::Began);
    EXPECT_EQ(Input::Touches()[0].Position, glm::vec2(20, 40));
    Frame(input, {});
    EXPECT_EQ(Input::Touches()[0].Phase, TouchPhase::Stationary);
    // Both motions count toward one delta: from (10, 20) to (20, 25) is (10, 5) points, or (20,
    // 10) pixels. The last motion alone would give (10, 10).
    Frame(input, {MouseMotion(15, 20), MouseMotion(20, 25)});
    EXPECT_EQ(Input::Touches()[0].Phase, TouchPhase::Moved);
    EXPECT_EQ(Input::Touches()[0].DeltaPosition, glm::vec2(20, 10));
    // The ended touch stays visible for this one frame and is gone in the next.
    Frame(input, {MouseButton(false, 20, 25)});
    EXPECT_EQ(Input::Touches()[0].Phase, TouchPhase::Ended);
    Frame(input, {});
    EXPECT_EQ(Input::TouchCount(), 0);
    // Motion without a button, the right button and mouse events made from touches are no finger.
    Frame(input, {MouseMotion(1, 1), MouseButton(true, 1, 1, SDL_BUTTON_RIGHT), MouseButton(true, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)});
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST(SdlTouchInput, AClickInsideOneFrameIsStillATap) {
    SdlTouchInput input;
    // A frame shows one phase per touch, so the release is held back: Began now, Ended in the next
    // frame even though it brings no events.
    Frame(input, {MouseButton(true, 5, 5), MouseButton(false, 5, 5)});
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::Touches()[0].Phase, TouchPhase::Began);
    Frame(input, {});
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::Touches()[0].Phase, TouchPhase::Ended);
    Frame(input, {});
    EXPECT_EQ(Input::TouchCount(), 0);
}

// The window's events wait in its queue until a step of the simulation reads them: a click that
// comes while the display draws between two steps reaches the next step, once, as a tap.
TEST(SdlTouchInput, AClickBetweenSimulationStepsReachesTheNextStepOnce) {
    SdlTouchInput input;
    std::vector<SDL_Event> queue;
    // Stands in for the window's event pump. It runs once per simulation step, and clearing the
    // queue keeps the second step of a long frame from replaying the click. The hooks capture
    // locals by reference, so they must be cleared before the test returns.
    FrameLoop::AddHook(FramePhase::Input, [&] {
        input.BeginFrame();
        for (auto& e : queue) input.HandleEvent(e);
        queue.clear();
        input.EndFrame();
    });
    int steps = 0;
    std::vector<std::pair<int, TouchPhase>> seen;  // step, phase
    FrameLoop::AddHook(FramePhase::Update, [&] {
        ++steps;
        for (const Touch& t : Input::Touches()) seen.emplace_back(steps, t.Phase);
    });
    // The times are binary fractions, so their sums are exact. After step 1, 0.0625 and 0.03125
    // leave 0.09375 waiting; adding 0.15625 makes 0.25, which is two steps of 0.125.
    FrameLoop::SetSimulationStep(0.125f);
    FrameLoop::RunFrame(0.125f);   // step 1
    FrameLoop::RunFrame(0.0625f);  // drawn only
    queue = {MouseButton(true, 5, 5), MouseButton(false, 5, 5)};
    FrameLoop::RunFrame(0.03125f);  // drawn only: the click waits
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(seen.empty());
    FrameLoop::RunFrame(0.15625f);  // steps 2 and 3 in one frame
    FrameLoop::RunFrame(0.125f);    // step 4
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(seen, (std::vector<std::pair<int, TouchPhase>>{{2, TouchPhase::Began}, {3, TouchPhase::Ended}}));
    // The step length is shared by later tests too, so it is reset along with the hooks and the
    // touches.
    FrameLoop::SetSimulationStep(0.0f);
    FrameLoop::ClearHooks();
    Input::SetFrame({});
}

TEST(SdlTouchInput, FingersTakeTheLowestFreeIdsAndPinch) {
    SdlTouchInput input;
    input.SetScreenSize({500, 1000});
    // SDL's ids 77 and 78 become 0 and 1 in order of arrival. On a width of 500, 0.2 and 0.6 land
    // at 100 and 300, a distance of 200. The motion below moves them to 50 and 350, a distance of
    // 300, so the pinch is 100.
    Frame(input, {Finger(SDL_FINGERDOWN, 77, 0.2f, 0.5f), Finger(SDL_FINGERDOWN, 78, 0.6f, 0.5f)});
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0)->Position, glm::vec2(100, 500));
    EXPECT_EQ(Input::GetTouch(1)->Position, glm::vec2(300, 500));
    // Spreading apart by 100 pixels.
    Frame(input, {Finger(SDL_FINGERMOTION, 77, 0.1f, 0.5f), Finger(SDL_FINGERMOTION, 78, 0.7f, 0.5f)});
    EXPECT_NEAR(Input::PinchDelta(), 100.0f, 1e-3f);
    // The release gets a frame of its own, after which id 0 is free. Finger 79 takes it while 78
    // still holds id 1.
    Frame(input, {Finger(SDL_FINGERUP, 77, 0.1f, 0.5f)});
    Frame(input, {Finger(SDL_FINGERDOWN, 79, 0.5f, 0.1f)});
    EXPECT_EQ(Input::GetTouch(0)->Phase, TouchPhase::Began);  // id 0 was free again
    EXPECT_EQ(Input::GetTouch(0)->Position, glm::vec2(250, 100));

    // The wheel acts as a pinch, with its sign kept. The two fingers still down do not move, so
    // the wheel is the sole source of the delta, and it lasts for one frame.
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = -2.0f;
    Frame(input, {wheel});
    EXPECT_NEAR(Input::PinchDelta(), -2.0f * SdlTouchInput::kWheelPinchPixels, 1e-3f);
    Frame(input, {});
    EXPECT_EQ(Input::PinchDelta(), 0.0f);
}

TEST(SdlTouchInput, CancelEndsHeldTouches) {
    SdlTouchInput input;
    Frame(input, {MouseButton(true, 5, 5)});
    // Written out instead of using the helper because the cancel has to fall between the start and
    // end of a frame. The touch is reported as Canceled once, then dropped.
    input.BeginFrame();
    input.CancelAll();
    input.EndFrame();
    EXPECT_EQ(Input::Touches()[0].Phase, TouchPhase::Canceled);
    Frame(input, {MouseButton(false, 5, 5)});  // the late release changes nothing
    EXPECT_EQ(Input::TouchCount(), 0);
}

}  // namespace
