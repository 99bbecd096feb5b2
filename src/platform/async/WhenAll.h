#pragma once
// Combinators over running tasks. Both take the tasks over (pass temporaries or std::move).
//   WhenAll: finishes when every task has; then rethrows the first failure in argument order
//            (the other failures are logged), or gives the results.
//   WhenAny: gives the index of the first task to finish (rethrowing its failure); the others
//            run on, and a failure of theirs is logged.
#include "platform/async/Task.h"

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <variant>
#include <vector>

namespace Engine::Async {

namespace detail {
template <class T>
std::exception_ptr CollectFailure(Task<T>& task, std::exception_ptr& first) {
    if (auto error = TaskAccess::TakeError(task)) {
        if (!first) first = error;
        else ReportUnobserved(error);
    }
    return first;
}

template <class T>
using ValueOf = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
ValueOf<T> TakeValueOf(Task<T>& task) {
    if constexpr (std::is_void_v<T>) return {};
    else return TaskAccess::TakeValue(task);
}

template <class... Ts>
Task<std::tuple<ValueOf<Ts>...>> WhenAllTuple(Task<Ts>... tasks) {
    std::vector<CompletionAwaiter> awaiters{TaskAccess::Completion(tasks)...};
    for (auto& awaiter : awaiters) co_await awaiter;
    std::exception_ptr first;
    (CollectFailure(tasks, first), ...);
    if (first) std::rethrow_exception(first);
    co_return std::tuple<ValueOf<Ts>...>{TakeValueOf(tasks)...};
}

struct AnyState {
    bool done = false;
    size_t index = 0;
    std::exception_ptr error;
    std::coroutine_handle<> waiter;
};

struct AnyAwaiter {
    AnyState* state;  // owned by the awaiting frame; see CompletionAwaiter on why not a shared_ptr
    bool await_ready() const noexcept { return state->done; }
    void await_suspend(std::coroutine_handle<> awaiting) noexcept { state->waiter = awaiting; }
    void await_resume() const noexcept {}
};

template <class T>
Task<void> WatchAny(Task<T> task, std::shared_ptr<AnyState> state, size_t index) {
    co_await TaskAccess::Completion(task);
    auto error = TaskAccess::TakeError(task);
    if (state->done) {
        ReportUnobserved(error);
        co_return;
    }
    state->done = true;
    state->index = index;
    state->error = error;
    if (auto waiter = std::exchange(state->waiter, nullptr)) waiter.resume();
}

inline Task<size_t> AwaitAny(std::shared_ptr<AnyState> state) {
    co_await AnyAwaiter{state.get()};
    if (state->error) std::rethrow_exception(state->error);
    co_return state->index;
}
}  // namespace detail

inline Task<void> WhenAll(std::vector<Task<void>> tasks) {
    for (auto& task : tasks) co_await detail::TaskAccess::Completion(task);
    std::exception_ptr first;
    for (auto& task : tasks) detail::CollectFailure(task, first);
    if (first) std::rethrow_exception(first);
}

template <class T>
    requires(!std::is_void_v<T>)
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    for (auto& task : tasks) co_await detail::TaskAccess::Completion(task);
    std::exception_ptr first;
    for (auto& task : tasks) detail::CollectFailure(task, first);
    if (first) std::rethrow_exception(first);
    std::vector<T> results;
    results.reserve(tasks.size());
    for (auto& task : tasks) results.push_back(detail::TaskAccess::TakeValue(task));
    co_return results;
}

// All void: Task<void>. Otherwise Task<std::tuple<...>>, std::monostate standing for a void task.
template <class... Ts>
    requires(sizeof...(Ts) > 0)
auto WhenAll(Task<Ts>... tasks) {
    if constexpr ((std::is_void_v<Ts> && ...)) {
        std::vector<Task<void>> list;
        list.reserve(sizeof...(Ts));
        (list.push_back(std::move(tasks)), ...);
        return WhenAll(std::move(list));
    } else {
        return detail::WhenAllTuple(std::move(tasks)...);
    }
}

template <class T>
Task<size_t> WhenAny(std::vector<Task<T>> tasks) {
    if (tasks.empty()) throw std::invalid_argument("[Async] WhenAny needs at least one task");
    auto state = std::make_shared<detail::AnyState>();
    for (size_t i = 0; i < tasks.size(); ++i) detail::WatchAny(std::move(tasks[i]), state, i).Forget();
    co_return co_await detail::AwaitAny(std::move(state));
}

template <class... Ts>
    requires(sizeof...(Ts) > 0)
Task<size_t> WhenAny(Task<Ts>... tasks) {
    auto state = std::make_shared<detail::AnyState>();
    size_t index = 0;
    (detail::WatchAny(std::move(tasks), state, index++).Forget(), ...);
    return detail::AwaitAny(std::move(state));
}

}  // namespace Engine::Async
