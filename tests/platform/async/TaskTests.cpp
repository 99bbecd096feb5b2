/*
 * Runs single tasks through their life: eager start, handing over a result or an exception, being
 * forgotten or dropped, and being awaited twice or while empty. A routine runs inside the call up
 * to its first unfinished wait, and FrameLoop frames carry it on from there. Failures go either to
 * an awaiter or to the log, so the tests count log entries as well as outcomes.
 */
#include "AsyncFixture.h"

#include "platform/core/Log.h"

#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;
using namespace AsyncTesting;

namespace {
class Tasks : public AsyncTest {};

Task<int> StepThenAnswer(std::vector<std::string>* steps) {
    steps->push_back("before");
    co_await Async::NextFrame();
    steps->push_back("after");
    co_return 42;
}

Task<int> Doubled(std::vector<std::string>* steps) {
    const int v = co_await StepThenAnswer(steps);
    steps->push_back("outer");
    co_return v * 2;
}

Task<void> FailAfterFrames(int frames, std::string message) {
    for (int i = 0; i < frames; ++i) co_await Async::NextFrame();
    throw std::runtime_error(message);
}

Task<void> FailNow(std::string message) {
    throw std::runtime_error(message);
    // Never reached, but its presence makes the function a coroutine, so the throw is stored in
    // the returned task instead of leaving the call.
    co_return;
}

// The values run 0, 1, 2 over and over, adding 3 for each three steps. For 100000 steps that is
// 33333 full rounds, or 99999, and a last value of 0.
Task<int> SumOfFinished(int count) {
    int sum = 0;
    for (int i = 0; i < count; ++i) sum += co_await Async::FromResult(i % 3);
    for (int i = 0; i < count; ++i) co_await Async::Completed();
    co_return sum;
}

Task<void> TrackedDelay(float seconds, bool* finished) {
    // Lives in the routine's frame, so the live count stays at 1 while the delay is pending.
    Tracker tracker;
    co_await Async::Delay(seconds);
    *finished = true;
}

// Moves the task out of the caller's variable, whereas AwaitRef awaits it in place and leaves it
// with its owner, so that two routines can wait on the same one.
Task<void> AwaitShared(Task<void>* shared, Done* out) { co_await Observe(std::move(*shared), out); }

Task<void> AwaitRef(Task<void>* shared) { co_await *shared; }
}  // namespace

TEST_F(Tasks, StartsAtOnceAndHandsTheResultToTheAwaiter) {
    std::vector<std::string> steps;
    Outcome<int> out;
    Observe(Doubled(&steps), &out).Forget();
    EXPECT_EQ(steps, (std::vector<std::string>{"before"}));  // ran up to its first wait, no further
    EXPECT_FALSE(out.done);

    Frames(1);
    ASSERT_TRUE(out.done);
    EXPECT_EQ(out.value, 84);
    EXPECT_EQ(steps, (std::vector<std::string>{"before", "after", "outer"}));
}

TEST_F(Tasks, AwaitingFinishedTasksContinuesWithoutAFrame) {
    // Many finished awaits in a row must neither suspend nor grow the stack.
    auto task = SumOfFinished(100000);
    // The whole sum was worked out inside the call, before anyone awaited it.
    ASSERT_TRUE(task.IsCompleted());
    Outcome<int> out;
    Observe(std::move(task), &out).Forget();
    EXPECT_EQ(out.value, 99999);
}

TEST_F(Tasks, ExceptionsReachTheAwaiterAndAreNotLoggedThen) {
    LogCapture log;
    Done out;
    Observe(FailAfterFrames(2, "track blocked"), &out).Forget();
    Frames(1);
    EXPECT_FALSE(out.done);
    Frames(1);
    ASSERT_TRUE(out.done);
    EXPECT_EQ(out.ErrorText(), "track blocked");
    // The observer caught the exception, so it counts as handled and must not be reported a second
    // time.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(Tasks, AFailureNobodyAwaitsIsLoggedOnce) {
    struct Case {
        const char* name;
        bool failsAtOnce;
        bool callForget;
    };
    // The rows pair failing before or after the task is let go with calling Forget or just
    // destroying it. Each way must give exactly one entry, neither none nor one from each path.
    for (auto c : std::initializer_list<Case>{{"forgotten, fails later", false, true},
                                              {"forgotten, failed already", true, true},
                                              {"dropped, fails later", false, false},
                                              {"dropped, failed already", true, false}}) {
        LogCapture log;
        {
            auto task = c.failsAtOnce ? FailNow("boiler burst") : FailAfterFrames(1, "boiler burst");
            if (c.callForget) task.Forget();
        }
        // The task object is gone by now; the late failure happens in the first of these frames,
        // and the second would reveal a repeated entry.
        Frames(2);
        EXPECT_EQ(log.Count(LogLevel::Error), 1u) << c.name;
        EXPECT_EQ(log.CountContaining("boiler burst"), 1u) << c.name;
    }
}

TEST_F(Tasks, ACancelledForgottenTaskIsNotAnError) {
    LogCapture log;
    CancellationTokenSource cts;
    Async::Delay(5.0f, cts.Token()).Forget();
    cts.Cancel();
    Frames(1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    // The cancellation still leaves a trace, but at debug level.
    EXPECT_EQ(log.Count(LogLevel::Debug), 1u);
}

TEST_F(Tasks, ADroppedSuspendedTaskRunsToTheEndAndIsFreed) {
    bool finished = false;
    { auto dropped = TrackedDelay(0.5f, &finished); }
    // Leaving the scope destroyed the task object without stopping its routine. Two frames of 0.25
    // then complete the half second.
    EXPECT_EQ(Tracker::live, 1);  // still waiting, still alive
    Frames(2);
    EXPECT_TRUE(finished);
    EXPECT_EQ(Tracker::live, 0);
}

TEST_F(Tasks, ASecondConcurrentAwaiterFailsInsteadOfHanging) {
    auto shared = Async::Delay(0.25f);
    Done first;
    Observe(AwaitRef(&shared), &first).Forget();
    Done second;
    // The first observer already waits on this task, which takes one awaiter at a time. The second
    // is refused at once, and the first must still be resumed normally.
    Observe(AwaitRef(&shared), &second).Forget();
    EXPECT_TRUE(second.FailedWith<std::logic_error>());
    Frames(1);
    EXPECT_TRUE(first.done);
    EXPECT_FALSE(first.error);
}

TEST_F(Tasks, EmptyTasks) {
    Task<void> none;
    EXPECT_TRUE(none.IsCompleted());
    Done out;
    // An empty task without a result counts as finished and is awaited without error. An empty
    // Task<int> has no value to hand over, so awaiting it fails.
    AwaitShared(&none, &out).Forget();
    EXPECT_TRUE(out.done);
    EXPECT_FALSE(out.error);

    Outcome<int> valueOut;
    Observe(Task<int>(), &valueOut).Forget();
    EXPECT_TRUE(valueOut.FailedWith<std::logic_error>());
}
