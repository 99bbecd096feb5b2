#pragma once
// A task finished by hand: a window sets the player's choice, a callback API reports its answer.
// Copies share one state. Every Task() is a separate awaiter; the first TrySet... wins and
// resumes the awaiters at once (from another thread: at the next pump, on the main thread).
// When the last copy is dropped unfinished, the awaiters end with OperationCanceled instead of
// waiting forever.
#include "platform/async/OperationCanceled.h"
#include "platform/async/Scheduler.h"
#include "platform/async/Task.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <vector>

namespace Engine {

template <class T = void>
class CompletionSource {
public:
    CompletionSource() : _owner(std::make_shared<Owner>()) {}

    template <class U = T>
        requires(!std::is_void_v<T> && std::is_constructible_v<T, U &&>)
    bool TrySetResult(U&& value) {
        return _owner->state->Complete([&](State& s) { s.value.emplace(std::forward<U>(value)); });
    }
    bool TrySetResult()
        requires std::is_void_v<T>
    {
        return _owner->state->Complete([](State&) {});
    }
    bool TrySetException(std::exception_ptr error) {
        if (!error) error = std::make_exception_ptr(std::logic_error("[Async] TrySetException without an exception"));
        return _owner->state->Complete([&](State& s) { s.error = std::move(error); });
    }
    bool TrySetCanceled() { return _owner->state->Cancel(); }

    bool IsCompleted() const {
        std::lock_guard lock(_owner->state->mutex);
        return _owner->state->completed;
    }

    ::Engine::Task<T> Task() const { return Await(_owner->state); }

private:
    struct State : Async::detail::ResultSlot<T> {
        std::mutex mutex;
        bool completed = false;
        std::exception_ptr error;
        std::vector<std::coroutine_handle<>> waiters;

        // `deferred`: resume at the next pump even on the main thread.
        template <class Fill>
        bool Complete(Fill&& fill, bool deferred = false) {
            std::vector<std::coroutine_handle<>> waiting;
            {
                std::lock_guard lock(mutex);
                if (completed) return false;
                fill(*this);
                completed = true;
                waiting.swap(waiters);
            }
            const bool now = !deferred && Async::Scheduler::IsMainThread();
            for (auto handle : waiting) {
                if (now) handle.resume();
                else Async::Scheduler::Post(handle);
            }
            return true;
        }
        bool Cancel(bool deferred = false) {
            return Complete([](State& s) { s.error = std::make_exception_ptr(OperationCanceled()); }, deferred);
        }
    };
    // Lives as long as some copy of the source; its end cancels an unfinished state. The awaiters
    // resume at the next pump, not inside whatever destructor dropped the last copy.
    struct Owner {
        std::shared_ptr<State> state = std::make_shared<State>();
        ~Owner() { state->Cancel(true); }
    };
    struct Awaiter {
        State* state;
        bool await_ready() {
            std::lock_guard lock(state->mutex);
            return state->completed;
        }
        bool await_suspend(std::coroutine_handle<> awaiting) {
            std::lock_guard lock(state->mutex);
            if (state->completed) return false;
            state->waiters.push_back(awaiting);
            return true;
        }
        void await_resume() const noexcept {}
    };

    static ::Engine::Task<T> Await(std::shared_ptr<State> state) {
        co_await Awaiter{state.get()};
        if (state->error) std::rethrow_exception(state->error);
        if constexpr (!std::is_void_v<T>) co_return *state->value;
    }

    std::shared_ptr<Owner> _owner;
};

}  // namespace Engine
