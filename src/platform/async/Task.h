#pragma once
// A coroutine that starts at once (runs to its first suspension when called) and can be awaited
// by one routine at a time. Results and exceptions reach the awaiter; a task nobody awaits, when
// it fails, logs its exception. Move-only; dropping a running task does not stop it: the routine
// keeps itself alive until it finishes.
#include <coroutine>
#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Engine {

template <class T = void>
class Task;

namespace Async::detail {

// Logs a failure nobody will see otherwise: OperationCanceled at debug level (a flow ended with
// its token), anything else as an error.
void ReportUnobserved(std::exception_ptr error) noexcept;

struct PromiseBase {
    std::coroutine_handle<> continuation;
    std::exception_ptr error;
    int refs = 2;  // the Task object and the running body; main thread only
    bool done = false;
    bool observed = false;

    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }

    std::exception_ptr TakeError() {
        observed = true;
        return error;
    }
};

template <class P>
void Release(std::coroutine_handle<P> handle) noexcept {
    auto& promise = handle.promise();
    if (--promise.refs > 0) return;
    if (promise.error && !promise.observed) ReportUnobserved(promise.error);
    handle.destroy();
}

struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> handle) noexcept {
        auto& promise = handle.promise();
        promise.done = true;
        std::coroutine_handle<> next = promise.continuation ? promise.continuation : std::noop_coroutine();
        promise.continuation = nullptr;
        Release(handle);
        return next;
    }
    void await_resume() noexcept {}
};

template <class T>
struct Promise : PromiseBase {
    std::optional<T> value;
    Task<T> get_return_object() noexcept;
    FinalAwaiter final_suspend() noexcept { return {}; }
    template <class U>
    void return_value(U&& v) {
        value.emplace(std::forward<U>(v));
    }
};

template <>
struct Promise<void> : PromiseBase {
    Task<void> get_return_object() noexcept;
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
};

// Waits for a task to finish without taking its result (WhenAll, WhenAny).
// Awaiters written as aggregates (`co_await X{...}`) hold only trivially destructible members:
// gcc 12 destroys such a temporary twice when a member has a destructor. Give an awaiter with a
// shared_ptr or a std::function a constructor instead.
struct CompletionAwaiter {
    PromiseBase* promise;
    bool await_ready() const noexcept { return !promise || promise->done; }
    void await_suspend(std::coroutine_handle<> awaiting) {
        if (promise->continuation) throw std::logic_error("[Async] A task can be awaited by one routine at a time");
        promise->continuation = awaiting;
    }
    void await_resume() const noexcept {}
};

struct TaskAccess;

// Room for a result that may be void.
template <class R>
struct ResultSlot {
    std::optional<R> value;
};
template <>
struct ResultSlot<void> {};

}  // namespace Async::detail

template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = Async::detail::Promise<T>;

    // An empty task counts as finished; awaiting an empty Task<T> throws std::logic_error.
    Task() = default;
    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, nullptr);
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    bool IsCompleted() const noexcept { return !_handle || _handle.promise().done; }
    // Finished with an exception (cancellation included).
    bool IsFaulted() const noexcept { return _handle && _handle.promise().done && _handle.promise().error; }
    // Lets the routine run on alone; a failure it ends with is logged.
    void Forget() noexcept { Reset(); }

    // `co_await task` copies the result, `co_await std::move(task)` moves it out.
    auto operator co_await() & noexcept { return Awaiter<false>{_handle}; }
    auto operator co_await() && noexcept { return Awaiter<true>{_handle}; }

private:
    friend struct Async::detail::Promise<T>;
    friend struct Async::detail::TaskAccess;
    using Handle = std::coroutine_handle<promise_type>;
    explicit Task(Handle handle) noexcept : _handle(handle) {}

    void Reset() noexcept {
        if (_handle) Async::detail::Release(std::exchange(_handle, nullptr));
    }

    template <bool Move>
    struct Awaiter {
        Handle handle;
        bool await_ready() const noexcept { return !handle || handle.promise().done; }
        void await_suspend(std::coroutine_handle<> awaiting) {
            Async::detail::CompletionAwaiter{&handle.promise()}.await_suspend(awaiting);
        }
        T await_resume() {
            if (!handle) {
                if constexpr (std::is_void_v<T>) return;
                else throw std::logic_error("[Async] Awaited an empty task");
            }
            auto& promise = handle.promise();
            if (auto error = promise.TakeError()) std::rethrow_exception(error);
            if constexpr (!std::is_void_v<T>) {
                if constexpr (Move) return std::move(*promise.value);
                else return *promise.value;
            }
        }
    };

    Handle _handle;
};

namespace Async::detail {

template <class T>
Task<T> Promise<T>::get_return_object() noexcept {
    return Task<T>(std::coroutine_handle<Promise<T>>::from_promise(*this));
}
inline Task<void> Promise<void>::get_return_object() noexcept {
    return Task<void>(std::coroutine_handle<Promise<void>>::from_promise(*this));
}

struct TaskAccess {
    template <class T>
    static CompletionAwaiter Completion(Task<T>& task) noexcept {
        return {task._handle ? &task._handle.promise() : nullptr};
    }
    // For a finished task: its exception (now observed), or null.
    template <class T>
    static std::exception_ptr TakeError(Task<T>& task) noexcept {
        return task._handle ? task._handle.promise().TakeError() : nullptr;
    }
    template <class T>
    static T TakeValue(Task<T>& task) {
        if (!task._handle) throw std::logic_error("[Async] Awaited an empty task");
        return std::move(*task._handle.promise().value);
    }
};

}  // namespace Async::detail
}  // namespace Engine
