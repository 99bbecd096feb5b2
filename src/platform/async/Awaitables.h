#pragma once
// The waits a routine awaits. Each starts when called and returns a Task, so it can also go into
// WhenAll/WhenAny. A wait given a token ends with OperationCanceled when the token fires (checked
// before its condition, so a predicate never runs after its object's lifetime token fired).
#include "platform/async/CancellationToken.h"
#include "platform/async/Scheduler.h"
#include "platform/async/Task.h"
#include "platform/core/Log.h"

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace Engine {
class Object;
}

namespace Engine::Async {

// Game time (`Time::TimeSinceStart`, follows the time scale). Even a zero delay waits for the
// next pump, so a loop over a delay cannot freeze a frame.
Task<void> Delay(float seconds, CancellationToken token = {});
// Unscaled time (`Time::UnscaledTimeSinceStart`): runs on while the game is paused.
Task<void> DelayRealtime(float seconds, CancellationToken token = {});
// Resumes in the Routines phase of a later frame than the one it was called in.
Task<void> NextFrame(CancellationToken token = {});
// Checked at once, then once per frame.
Task<void> WaitUntil(std::function<bool()> predicate, CancellationToken token = {});
Task<void> WaitWhile(std::function<bool()> predicate, CancellationToken token = {});

// Cancelled when `object` (a component or a game object) is destroyed; one token per object.
inline CancellationToken LifetimeToken(const Object& object) { return Scheduler::LifetimeToken(object); }

Task<void> Completed();
template <class T>
Task<std::decay_t<T>> FromResult(T value) {
    co_return std::move(value);
}

// Awaits `task`; true when it ended with OperationCanceled. Other failures still propagate.
Task<bool> SuppressCancellation(Task<void> task);

namespace detail {
template <class R, class F>
struct PoolAwaiter : ResultSlot<R> {
    explicit PoolAwaiter(F&& f) : work(std::move(f)) {}
    F work;
    std::exception_ptr error;

    void Run() noexcept {
        try {
            if constexpr (std::is_void_v<R>) work();
            else this->value.emplace(work());
        } catch (...) {
            error = std::current_exception();
        }
    }
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> awaiting) {
        if (Scheduler::HandOver() == Scheduler::PoolHandOver::Wait && Scheduler::SubmitAndWait([this] { Run(); }))
            return false;
        if (Scheduler::Submit([this, awaiting] {
                Run();
                Scheduler::Post(awaiting);
            }))
            return true;
        static bool said = false;
        if (!std::exchange(said, true)) Log::Debug("[Async] No thread pool running; its work runs on the calling thread");
        Run();
        return false;
    }
    R await_resume() {
        if (error) std::rethrow_exception(error);
        if constexpr (!std::is_void_v<R>) return std::move(*this->value);
    }
};
}  // namespace detail

// Runs `work` on the pool; the awaiting routine resumes on the main thread at the next pump (at
// once, in the same frame, when the scheduler waits for the pool's work). Without a pool
// (scheduler not installed) the work runs at once on the calling thread.
// `work` must not touch scene objects.
template <class F>
Task<std::invoke_result_t<F&>> RunOnThreadPool(F work) {
    using R = std::invoke_result_t<F&>;
    if constexpr (std::is_void_v<R>) co_await detail::PoolAwaiter<R, F>(std::move(work));
    else co_return co_await detail::PoolAwaiter<R, F>(std::move(work));
}

}  // namespace Engine::Async
