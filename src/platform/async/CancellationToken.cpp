/*
 * Delivers a cancellation from a shared state to the callbacks registered on it. Cancel sets the
 * flag once and runs the callbacks in the order they were added, while Register runs a callback at
 * once if cancellation was already requested.
 */
#include "platform/async/CancellationToken.h"

#include "platform/async/OperationCanceled.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace Engine {
namespace Async::detail {

bool CancelState::LinkRequested() const {
    for (auto& link : links)
        if (link->Requested()) return true;
    return false;
}

bool CancelState::Cancel() {
    // The exchange lets exactly one caller through, so a repeated or concurrent Cancel returns
    // false and runs nothing.
    if (canceled.exchange(true, std::memory_order_acq_rel)) return false;
    std::vector<std::pair<int, std::shared_ptr<std::function<void()>>>> snapshot;
    {
        std::lock_guard lock(mutex);
        // The loop walks a copy, so callbacks may change the list meanwhile; the shared pointer
        // keeps a function alive after its entry is erased.
        snapshot = callbacks;
    }
    for (auto& [id, callback] : snapshot) {
        // A callback may unregister a later one; that one must not run.
        {
            std::lock_guard lock(mutex);
            auto it = std::find_if(callbacks.begin(), callbacks.end(), [id = id](auto& e) { return e.first == id; });
            if (it == callbacks.end()) continue;
            callbacks.erase(it);
        }
        // The lock is already released here, so a callback can register or unregister. One that
        // throws is logged and the rest still run.
        try {
            (*callback)();
        } catch (const std::exception& e) {
            Log::Error("[Async] A cancellation callback failed: {}", e.what());
        } catch (...) {
            Log::Error("[Async] A cancellation callback failed with an unknown exception");
        }
    }
    return true;
}

}  // namespace Async::detail

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceled();
}

Subscription CancellationToken::Register(std::function<void()> callback) const {
    if (!_state || !callback) return {};
    if (_state->Requested()) {
        // Cancelled through its object or a link but not yet polled: catch up first, so earlier
        // callbacks still run before this one.
        _state->Cancel();
        // Called outside any try block, so an exception from it reaches the caller of Register.
        callback();
        return {};
    }
    int id;
    {
        std::lock_guard lock(_state->mutex);
        id = ++_state->nextId;
        _state->callbacks.emplace_back(id, std::make_shared<std::function<void()>>(std::move(callback)));
    }
    // Held weakly so that a subscription does not keep the state alive; once the state is gone,
    // unregistering does nothing.
    std::weak_ptr<Async::detail::CancelState> weak = _state;
    return Subscription([weak, id] {
        if (auto state = weak.lock()) {
            std::lock_guard lock(state->mutex);
            auto& list = state->callbacks;
            list.erase(std::remove_if(list.begin(), list.end(), [id](auto& e) { return e.first == id; }), list.end());
        }
    });
}

}  // namespace Engine
