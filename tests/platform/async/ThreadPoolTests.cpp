#include "AsyncFixture.h"

#include <stdexcept>
#include <thread>

using namespace Engine;
using namespace AsyncTesting;

namespace {
class Pool : public AsyncTest {
protected:
    template <class T>
    static void FramesUntil(const Outcome<T>& out) {
        for (int i = 0; i < 20000 && !out.done; ++i) {
            Frames(1);
            std::this_thread::yield();
        }
    }
};

struct Threads {
    std::thread::id worker;
    std::thread::id resumed;
};

Task<Threads> WorkAndComeBack() {
    Threads t;
    t.worker = co_await Async::RunOnThreadPool([] { return std::this_thread::get_id(); });
    t.resumed = std::this_thread::get_id();
    co_return t;
}

Task<void> TrackedDelay() {
    Tracker tracker;
    co_await Async::Delay(100.0f);
}
}  // namespace

TEST_F(Pool, WorkRunsOnAWorkerAndTheRoutineResumesOnTheMainThread) {
    Outcome<Threads> out;
    Observe(WorkAndComeBack(), &out).Forget();
    FramesUntil(out);
    ASSERT_TRUE(out.done);
    ASSERT_FALSE(out.error);
    EXPECT_NE(out.value->worker, std::this_thread::get_id());
    EXPECT_EQ(out.value->resumed, std::this_thread::get_id());

    Done failed;
    Observe(Async::RunOnThreadPool([] { throw std::runtime_error("serialise failed"); }), &failed).Forget();
    FramesUntil(failed);
    EXPECT_EQ(failed.ErrorText(), "serialise failed");
}

TEST_F(Pool, UninstallFinishesQueuedWorkAndEndsEveryWait) {
    // A save serialised on the pool must not be lost at shutdown.
    std::vector<Outcome<int>> saves(8);
    for (int i = 0; i < 8; ++i) Observe(Async::RunOnThreadPool([i] { return i * 10; }), &saves[i]).Forget();
    TrackedDelay().Forget();
    Done waiting;
    Observe(Async::NextFrame(), &waiting).Forget();

    Async::Uninstall();
    for (int i = 0; i < 8; ++i) EXPECT_EQ(saves[i].value, i * 10) << i;
    EXPECT_TRUE(waiting.FailedWith<OperationCanceled>());
    EXPECT_EQ(Tracker::live, 0);
    EXPECT_EQ(Async::Scheduler::PendingWaits(), 0u);

    // Without a pool the work runs at once, where it was called.
    Outcome<std::thread::id> inline_;
    Observe(Async::RunOnThreadPool([] { return std::this_thread::get_id(); }), &inline_).Forget();
    EXPECT_EQ(inline_.value, std::this_thread::get_id());
}

// A run that must play the same frames on any machine starts no workers: the pool's work runs
// where it is given, and the routine goes on in the same frame.
TEST(PoolOfNone, WorkRunsAtOnceOnTheCallingThread) {
    FrameLoop::ClearHooks();
    Time::Reset();
    Async::Scheduler::Install(0);
    Outcome<Threads> out;
    Observe(WorkAndComeBack(), &out).Forget();
    EXPECT_TRUE(out.done) << "no frame was needed";
    ASSERT_FALSE(out.error);
    EXPECT_EQ(out.value->worker, std::this_thread::get_id());
    EXPECT_EQ(out.value->resumed, std::this_thread::get_id());
    Async::Uninstall();
    FrameLoop::ClearHooks();
}

// A fast-forwarded run waits for the pool where it hands the work over: the routine goes on in
// the same frame, yet the work ran on a worker, so the main thread's frame does not carry it.
TEST(PoolWaitedFor, WorkRunsOnAWorkerAndTheRoutineGoesOnInTheSameFrame) {
    FrameLoop::ClearHooks();
    Time::Reset();
    Async::Scheduler::Install(1, Async::Scheduler::PoolHandOver::Wait);
    Outcome<Threads> out;
    Observe(WorkAndComeBack(), &out).Forget();
    EXPECT_TRUE(out.done) << "no frame was needed";
    ASSERT_FALSE(out.error);
    EXPECT_NE(out.value->worker, std::this_thread::get_id());
    EXPECT_EQ(out.value->resumed, std::this_thread::get_id());

    Done failed;
    Observe(Async::RunOnThreadPool([] { throw std::runtime_error("serialise failed"); }), &failed).Forget();
    EXPECT_EQ(failed.ErrorText(), "serialise failed");
    Async::Uninstall();

    // Uninstalled, the scheduler forgets the hand-over: a new install resumes at the next pump.
    Async::Scheduler::Install(1);
    Outcome<Threads> later;
    Observe(WorkAndComeBack(), &later).Forget();
    EXPECT_FALSE(later.done) << "the routine goes on at a pump";
    for (int i = 0; i < 20000 && !later.done; ++i) {
        FrameLoop::RunFrame(0.016f);
        std::this_thread::yield();
    }
    EXPECT_TRUE(later.done);
    Async::Uninstall();
    FrameLoop::ClearHooks();
}
