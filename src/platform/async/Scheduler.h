#pragma once
// Resumes waiting routines on the main thread, once per frame in the frame loop's Routines phase,
// and owns the thread pool. The app installs it once; tests install and uninstall it per case.
#include "platform/async/CancellationToken.h"

#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>

namespace Engine {
class Object;
}

namespace Engine::Async {

namespace detail {
// A suspended routine waiting for a condition checked at each pump. It lives in the routine's
// frame; the scheduler only holds it until it resumes the routine.
class Wait {
public:
    virtual ~Wait() = default;
    virtual bool Ready() = 0;

    std::coroutine_handle<> handle;
    CancellationToken token;
    std::exception_ptr error;  // thrown by Ready
    bool canceled = false;
};
}  // namespace detail

class Scheduler {
public:
    // How a routine that gives the pool work goes on: at a later pump, once the work is back, or
    // in the same frame, the giving thread waiting for the worker. The wait keeps the frames the
    // same on any machine while the work still runs off the main thread, as it does on a device.
    enum class PoolHandOver { NextPump, Wait };

    // Hooks the pump into the frame loop and starts `poolThreads` workers; with none, the pool's
    // work runs at once on the thread that gives it. Calling it again only renews the hooks.
    static void Install(size_t poolThreads = 2, PoolHandOver handOver = PoolHandOver::NextPump);
    // Joins the pool (queued work still runs), resumes what it posted, and ends every routine
    // still waiting with OperationCanceled.
    static void Uninstall();
    static bool IsInstalled();

    // One pass: lifetime tokens, work back from the pool, then every wait that is ready or cancelled.
    static void Pump();
    static bool IsMainThread();
    static size_t PendingWaits();

    static void Register(detail::Wait& wait);
    // From any thread: resume `handle` on the main thread at the next pump.
    static void Post(std::coroutine_handle<> handle);
    // False without a pool (not installed, or shutting down).
    static bool Submit(std::function<void()> job);
    static PoolHandOver HandOver();
    // Runs `job` on the pool and returns once it is done; false, with nothing run, without a pool.
    static bool SubmitAndWait(std::function<void()> job);

    static CancellationToken LifetimeToken(const Object& object);
    // Runs the callbacks of lifetime tokens whose object is gone (each pump and at end of frame).
    static void PollLifetimes();
};

inline void Install() { Scheduler::Install(); }
inline void Uninstall() { Scheduler::Uninstall(); }

}  // namespace Engine::Async
