/*
 * Implements the delay, frame and predicate waits as coroutines around small wait objects that
 * tell when they are ready. Each routine keeps its wait in its own coroutine frame and awaits a
 * WaitAwaiter, which registers it with the Scheduler and, on resuming, turns a cancellation or
 * stored error into an exception. Tokens are checked before suspending, so one already cancelled
 * throws without registering anything.
 */
#include "platform/async/Awaitables.h"

#include "platform/async/OperationCanceled.h"
#include "platform/core/Time.h"

namespace Engine::Async {
namespace {
// Frame times are sums of float deltas; without a little slack a delay of exactly N frames can
// end one frame late.
constexpr double kTimeSlack = 1e-5;

struct DelayWait final : detail::Wait {
    double until = 0.0;
    bool realtime = false;
    bool Ready() override {
        const double now = realtime ? Time::UnscaledTimeSinceStart() : Time::TimeSinceStart();
        // With until at 0.5, a clock at 0.499995 already counts as ready.
        return now + kTimeSlack >= until;
    }
};

struct FrameWait final : detail::Wait {
    int64_t frame = 0;
    bool Ready() override { return Time::FrameCount() > frame; }
};

struct PredicateWait final : detail::Wait {
    std::function<bool()> predicate;
    // The predicate result that ends the wait: true for WaitUntil, false for WaitWhile.
    bool until = true;
    bool Ready() override { return predicate() == until; }
};

template <class W>
struct WaitAwaiter {
    // A reference is enough because the wait is a local of the suspended coroutine and stays at
    // the same address until it resumes.
    W& wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> awaiting) {
        wait.handle = awaiting;
        Scheduler::Register(wait);
    }
    void await_resume() const {
        if (wait.canceled) throw OperationCanceled();
        if (wait.error) std::rethrow_exception(wait.error);
    }
};

Task<void> DelayIn(float seconds, bool realtime, CancellationToken token) {
    DelayWait wait;
    wait.realtime = realtime;
    // An absolute deadline, which must come from the same clock that Ready reads for this realtime
    // flag.
    wait.until = (realtime ? Time::UnscaledTimeSinceStart() : Time::TimeSinceStart()) + static_cast<double>(seconds);
    wait.token = std::move(token);
    wait.token.ThrowIfCancellationRequested();
    co_await WaitAwaiter<DelayWait>{wait};
}

Task<void> WaitFor(std::function<bool()> predicate, bool until, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    if (!predicate) {
        Log::Error("[Async] Waiting on an empty predicate; continuing at once");
        co_return;
    }
    // A condition that already holds finishes without suspending. Otherwise the predicate is moved
    // into the wait, so it must not be called through the parameter afterwards.
    if (predicate() == until) co_return;
    PredicateWait wait;
    wait.predicate = std::move(predicate);
    wait.until = until;
    wait.token = std::move(token);
    co_await WaitAwaiter<PredicateWait>{wait};
}
}  // namespace

Task<void> Delay(float seconds, CancellationToken token) { return DelayIn(seconds, false, std::move(token)); }

Task<void> DelayRealtime(float seconds, CancellationToken token) { return DelayIn(seconds, true, std::move(token)); }

Task<void> NextFrame(CancellationToken token) {
    FrameWait wait;
    wait.frame = Time::FrameCount();
    wait.token = std::move(token);
    wait.token.ThrowIfCancellationRequested();
    co_await WaitAwaiter<FrameWait>{wait};
}

Task<void> WaitUntil(std::function<bool()> predicate, CancellationToken token) {
    return WaitFor(std::move(predicate), true, std::move(token));
}

Task<void> WaitWhile(std::function<bool()> predicate, CancellationToken token) {
    return WaitFor(std::move(predicate), false, std::move(token));
}

Task<void> Completed() { co_return; }

// Yields false when the task finished normally.
Task<bool> SuppressCancellation(Task<void> task) {
    bool canceled = false;
    try {
        co_await std::move(task);
    } catch (const OperationCanceled&) {
        canceled = true;
    }
    co_return canceled;
}

}  // namespace Engine::Async
