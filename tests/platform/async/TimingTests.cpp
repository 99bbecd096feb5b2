/*
 * Measures in which frame delays, frame waits and predicate waits end, under different time scales
 * and step lengths. Each test starts a detached routine, steps frames with a fixed dt and compares
 * Time::FrameCount() or a counter with the expected value. Waits are resumed by a pump in the
 * Routines phase, after the Update hooks, and that order decides whether a change is seen in the
 * same frame.
 */
#include "AsyncFixture.h"

#include <stdexcept>

using namespace Engine;
using namespace AsyncTesting;

namespace {
class Timing : public AsyncTest {};

Task<void> CountZeroDelays(int* count) {
    // The bound makes a zero delay that never suspends show up as a wrong count instead of a hang.
    while (*count < 1000) {
        ++*count;
        co_await Async::Delay(0.0f);
    }
}

// Runs until the scheduler is uninstalled, by which time the caller's counter is out of scope. The
// wait then ends with an exception, which skips the increment, so the pointer is not used again.
Task<void> CountFrames(int* count) {
    for (;;) {
        co_await Async::NextFrame();
        ++*count;
    }
}
}  // namespace

TEST_F(Timing, DelaysEndInTheFrameTheirClockReachesTheTarget) {
    struct Case {
        const char* name;
        float seconds;
        bool realtime;
        float timeScale;
        float dt;
        int64_t frame;  // -1: still waiting after 200 frames
    };
    // Game time advances by dt times the scale: at half speed a step of 0.25 adds 0.125, so one
    // second takes 8 frames. The row with hundredths must end in frame 100 even though the float
    // steps add up to slightly less than 1.
    for (auto c : std::initializer_list<Case>{
             {"game time", 1.0f, false, 1.0f, 0.25f, 4},
             {"half speed doubles it", 1.0f, false, 0.5f, 0.25f, 8},
             {"double speed halves it", 1.0f, false, 2.0f, 0.25f, 2},
             {"paused game never ends it", 1.0f, false, 0.0f, 0.25f, -1},
             {"realtime ignores half speed", 1.0f, true, 0.5f, 0.25f, 4},
             {"realtime runs while paused", 1.0f, true, 0.0f, 0.25f, 4},
             {"hundredths fall short of a second as floats", 1.0f, false, 1.0f, 0.01f, 100},
             {"sixtieths add up without drift", 0.5f, false, 1.0f, 1.0f / 60.0f, 30},
             {"zero waits for the next pump", 0.0f, false, 1.0f, 0.25f, 1},
         }) {
        Time::Reset();
        // With the clock already running, a target counted from zero instead of from the call
        // would end too early and be noticed.
        Frames(3, c.dt);  // start away from zero
        Time::SetTimeScale(c.timeScale);
        const int64_t start = Time::FrameCount();
        Done out;
        Observe(c.realtime ? Async::DelayRealtime(c.seconds) : Async::Delay(c.seconds), &out).Forget();
        for (int i = 0; i < 200 && !out.done; ++i) Frames(1, c.dt);
        EXPECT_EQ(out.done ? out.frame - start : -1, c.frame) << c.name;
        EXPECT_FALSE(out.error) << c.name;
        Time::SetTimeScale(1.0f);
        // The outcome belongs to this pass of the loop, so a wait still pending must end before it
        // goes out of scope.
        Async::Uninstall();  // ends the paused case's wait
        Async::Install();
    }
}

TEST_F(Timing, AZeroDelayLoopTakesOneStepPerFrame) {
    int count = 0;
    CountZeroDelays(&count).Forget();
    // The first step runs inside the call, and each pump adds one more: 1, then 2, then 5 after
    // three further frames.
    EXPECT_EQ(count, 1);
    Frames(1);
    EXPECT_EQ(count, 2);
    Frames(3);
    EXPECT_EQ(count, 5);
}

TEST_F(Timing, NextFrameResumesInALaterFrameThanItWasCalledIn) {
    Done fromUpdate;
    int64_t calledIn = -1;
    // Update runs before the Routines pump of the same frame; it must still wait a frame.
    const int hook = FrameLoop::AddHook(FramePhase::Update, [&] {
        if (Time::FrameCount() == 2) {
            calledIn = Time::FrameCount();
            Observe(Async::NextFrame(), &fromUpdate).Forget();
        }
    });
    Frames(2);
    // The wait began in the Update phase of frame 2, so the pump later in that frame has to pass
    // it over; it ends in frame 3.
    EXPECT_EQ(calledIn, 2);
    EXPECT_FALSE(fromUpdate.done);
    Frames(1);
    EXPECT_EQ(fromUpdate.frame, 3);
    // The hook captures locals of this test by reference and must not outlive them.
    FrameLoop::RemoveHook(hook);

    int count = 0;
    CountFrames(&count).Forget();
    Frames(5);
    EXPECT_EQ(count, 5);
}

TEST_F(Timing, WaitUntilAndWaitWhileCheckOncePerFrame) {
    bool open = true;
    int checks = 0;
    Done atOnce;
    Observe(Async::WaitUntil([&] { ++checks; return open; }), &atOnce).Forget();
    EXPECT_TRUE(atOnce.done);
    EXPECT_EQ(checks, 1);

    open = false;
    checks = 0;
    Done until, whileClosed;
    Observe(Async::WaitUntil([&] { ++checks; return open; }), &until).Forget();
    Observe(Async::WaitWhile([&] { return !open; }), &whileClosed).Forget();
    const int hook = FrameLoop::AddHook(FramePhase::Update, [&] {
        // Opened before the pump of frame 3, so both waits see the change in that very frame.
        if (Time::FrameCount() == 3) open = true;
    });
    Frames(2);
    EXPECT_FALSE(until.done);
    EXPECT_EQ(checks, 3);  // once when called, once per frame
    Frames(1);
    EXPECT_EQ(until.frame, 3);
    EXPECT_EQ(whileClosed.frame, 3);
    FrameLoop::RemoveHook(hook);

    Done throwing;
    bool armed = false;
    // The predicate is tried once during the call, while armed is still false. The throw therefore
    // comes from the pump, which must pass it to the awaiter instead of letting it escape from the
    // frame.
    Observe(Async::WaitUntil([&]() -> bool {
                if (armed) throw std::runtime_error("signal fault");
                return false;
            }),
            &throwing)
        .Forget();
    armed = true;
    Frames(1);
    EXPECT_EQ(throwing.ErrorText(), "signal fault");
}

TEST_F(Timing, InstallingAgainAfterTheHooksWereClearedStillPumps) {
    FrameLoop::ClearHooks();  // another fixture's teardown, without Uninstall
    // The scheduler was never uninstalled, yet its hook is gone, so Install has to add the pump
    // again instead of taking it as present.
    Async::Install();
    Async::Install();  // and twice: still one pump per frame
    int count = 0;
    CountFrames(&count).Forget();
    Frames(2);
    EXPECT_EQ(count, 2);
}
