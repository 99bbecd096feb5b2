/*
 * Combines tasks with WhenAll and WhenAny and settles CompletionSource by hand, checking the order
 * of results, which failure is rethrown and what happens to the others. The helper routines finish
 * or fail after a given number of frames, so each test can lay out the order of endings and step
 * to the frame where it matters. Outcomes are filled by detached observers and must stay alive
 * until those have ended.
 */
#include "AsyncFixture.h"

#include "platform/core/Log.h"

#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

using namespace Engine;
using namespace AsyncTesting;

namespace {
class Combinators : public AsyncTest {};

// With frames at 0 the loop never suspends and the task is already finished when the call returns.
Task<int> ValueAfterFrames(int value, int frames) {
    for (int i = 0; i < frames; ++i) co_await Async::NextFrame();
    co_return value;
}

// The message is taken by value so that the routine owns a copy, since the caller's temporary is
// gone long before the throw.
Task<void> FailAfterFrames(int frames, std::string message) {
    for (int i = 0; i < frames; ++i) co_await Async::NextFrame();
    throw std::runtime_error(message);
}

Task<std::string> Text(std::string text) {
    co_await Async::NextFrame();
    co_return text;
}

Task<void> FlagAfterFrames(int frames, bool* flag) {
    for (int i = 0; i < frames; ++i) co_await Async::NextFrame();
    *flag = true;
}
}  // namespace

TEST_F(Combinators, WhenAllWaitsForTheSlowestAndKeepsResultsInOrder) {
    std::vector<Task<int>> tasks;
    tasks.push_back(ValueAfterFrames(1, 3));
    tasks.push_back(ValueAfterFrames(2, 1));
    tasks.push_back(ValueAfterFrames(3, 0));
    Outcome<std::vector<int>> out;
    Observe(Async::WhenAll(std::move(tasks)), &out).Forget();
    Frames(2);
    EXPECT_FALSE(out.done);
    Frames(1);
    ASSERT_TRUE(out.done);
    // The tasks end after 3, 1 and 0 frames, so in order of time the list would read 3, 2, 1;
    // results are placed by position instead.
    EXPECT_EQ(out.value, (std::vector<int>{1, 2, 3}));

    using Mixed = std::tuple<int, std::monostate, std::string>;
    Outcome<Mixed> mixed;
    // The delay has no value, so it fills its slot with std::monostate and later results keep the
    // index of their argument.
    Observe(Async::WhenAll(ValueAfterFrames(7, 2), Async::Delay(0.25f), Text("depot")), &mixed).Forget();
    Frames(2);
    ASSERT_TRUE(mixed.done);
    EXPECT_EQ(mixed.value, (Mixed{7, {}, "depot"}));

    Done empty;
    // An empty list has nothing to wait for, so it completes within the call and no frame is run.
    Observe(Async::WhenAll(std::vector<Task<void>>{}), &empty).Forget();
    EXPECT_TRUE(empty.done);
}

TEST_F(Combinators, WhenAllRethrowsTheFirstFailureOnlyAfterEveryTaskEnded) {
    LogCapture log;
    bool lastFinished = false;
    Done out;
    // The second task fails in frame 1, the first in frame 2, and the last one sets its flag in
    // frame 3. The failure is held back until then, so no task is still running when the awaiter
    // sees it.
    Observe(Async::WhenAll(FailAfterFrames(2, "argument one"), FailAfterFrames(1, "argument two"),
                          FlagAfterFrames(3, &lastFinished)),
            &out)
        .Forget();
    Frames(2);
    EXPECT_FALSE(out.done);
    Frames(1);
    ASSERT_TRUE(out.done);
    EXPECT_TRUE(lastFinished);
    EXPECT_EQ(out.ErrorText(), "argument one");  // first in argument order, not in time
    // Only one exception can be rethrown; the other goes to the log so that it is not lost.
    EXPECT_EQ(log.CountContaining("argument two"), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST_F(Combinators, WhenAnyGivesTheIndexOfTheFirstToFinish) {
    LogCapture log;
    Outcome<size_t> out;
    // The tasks would end in frames 3, 1 and 2 in argument order, so index 1 wins after a single
    // frame.
    Observe(Async::WhenAny(ValueAfterFrames(0, 3), ValueAfterFrames(1, 1), Async::Delay(0.5f)), &out).Forget();
    Frames(1);
    ASSERT_TRUE(out.done);
    EXPECT_EQ(out.value, 1u);

    std::vector<Task<int>> finished;
    finished.push_back(ValueAfterFrames(0, 2));
    finished.push_back(Async::FromResult(5));
    Outcome<size_t> atOnce;
    // The second task is finished before the call, so the answer comes without a frame although
    // the first still has two to go.
    Observe(Async::WhenAny(std::move(finished)), &atOnce).Forget();
    EXPECT_EQ(atOnce.value, 1u);

    Outcome<size_t> failed;
    // The first to finish decides even when it fails: its exception is rethrown and the later
    // success is not waited for.
    Observe(Async::WhenAny(FailAfterFrames(1, "derailed"), ValueAfterFrames(0, 2)), &failed).Forget();
    Frames(1);
    EXPECT_EQ(failed.ErrorText(), "derailed");

    Outcome<size_t> none;
    // With no tasks there can be no index to return, so the awaiter gets an error instead of a
    // wait without end.
    Observe(Async::WhenAny(std::vector<Task<void>>{}), &none).Forget();
    EXPECT_TRUE(none.FailedWith<std::invalid_argument>());

    // The losers ran on to their end without an error.
    Frames(3);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(Combinators, WhenAnyLogsALoserThatFailsLater) {
    LogCapture log;
    Outcome<size_t> out;
    // The winner ends in frame 1 and the loser fails in frame 2, when nobody awaits it any more,
    // so the log is where its error must show up.
    Observe(Async::WhenAny(ValueAfterFrames(0, 1), FailAfterFrames(2, "late failure")), &out).Forget();
    Frames(3);
    EXPECT_EQ(out.value, 0u);
    EXPECT_EQ(log.CountContaining("late failure"), 1u);
}

TEST_F(Combinators, CompletionSourceResumesEveryAwaiterWithTheFirstResult) {
    CompletionSource<int> source;
    Outcome<int> a, b;
    // Both observers suspend on the same source, which has to keep a list of awaiters and not just
    // the latest one.
    Observe(source.Task(), &a).Forget();
    Observe(source.Task(), &b).Forget();
    EXPECT_FALSE(a.done);

    EXPECT_TRUE(source.TrySetResult(5));
    EXPECT_TRUE(a.done);  // at once, in the caller's frame
    EXPECT_TRUE(b.done);
    EXPECT_EQ(a.value, 5);
    EXPECT_EQ(b.value, 5);
    // The first result settles the source: later attempts return false and leave the 5 in place,
    // as the late awaiter below confirms.
    EXPECT_FALSE(source.TrySetResult(6));
    EXPECT_FALSE(source.TrySetCanceled());

    Outcome<int> late;
    Observe(source.Task(), &late).Forget();
    EXPECT_EQ(late.value, 5);

    CompletionSource<> signal;
    Done signalled;
    Observe(signal.Task(), &signalled).Forget();
    EXPECT_TRUE(signal.TrySetResult());
    EXPECT_TRUE(signalled.done);
    EXPECT_FALSE(signalled.error);
}

TEST_F(Combinators, CompletionSourceFailures) {
    {
        CompletionSource<int> source;
        Outcome<int> out;
        Observe(source.Task(), &out).Forget();
        // A failure resumes the awaiter inside the call just as a result does, so the outcome can
        // be read without a frame.
        EXPECT_TRUE(source.TrySetException(std::make_exception_ptr(std::runtime_error("store closed"))));
        EXPECT_EQ(out.ErrorText(), "store closed");
    }
    {
        CompletionSource<int> source;
        Outcome<int> out;
        Observe(source.Task(), &out).Forget();
        EXPECT_TRUE(source.TrySetCanceled());
        EXPECT_TRUE(out.FailedWith<OperationCanceled>());
    }
    {
        // A window destroyed without answering: its awaiter must not wait forever, and must not
        // resume inside the destructor that dropped the source.
        Outcome<int> out;
        {
            CompletionSource<int> source;
            Observe(source.Task(), &out).Forget();
        }
        EXPECT_FALSE(out.done);
        Frames(1);
        EXPECT_TRUE(out.FailedWith<OperationCanceled>());
    }
}
