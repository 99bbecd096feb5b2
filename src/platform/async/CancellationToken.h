#pragma once
// The read side of a cancellation: ask whether it was requested, throw if it was, or register a
// callback. A default token is never cancelled. Tokens are cheap to copy.
#include "platform/core/Event.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Engine {

namespace Async::detail {
// Shared by a source and its tokens. Cancel runs on the thread that calls it (the main thread in
// the game); IsCancellationRequested may be read from any thread.
struct CancelState {
    std::atomic<bool> canceled{false};
    // A lifetime token reads cancelled as soon as its object is gone; the scheduler's poll then
    // runs the callbacks.
    bool watchesLife = false;
    std::weak_ptr<void> life;
    // Sources this one is linked to; their cancellation is ours.
    std::vector<std::shared_ptr<CancelState>> links;
    std::vector<Subscription> linkSubscriptions;

    std::mutex mutex;
    int nextId = 0;
    std::vector<std::pair<int, std::shared_ptr<std::function<void()>>>> callbacks;

    // Asked of every waiting routine every frame: read in place, but for the links.
    bool Requested() const {
        if (canceled.load(std::memory_order_acquire)) return true;
        if (watchesLife && life.expired()) return true;
        return !links.empty() && LinkRequested();
    }
    bool LinkRequested() const;
    // Runs every callback once, in registration order; false when it was cancelled already.
    bool Cancel();
};
}  // namespace Async::detail

class CancellationToken {
public:
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const { return _state && _state->Requested(); }
    bool CanBeCanceled() const { return _state != nullptr; }
    // Throws OperationCanceled when cancellation was requested.
    void ThrowIfCancellationRequested() const;

    // Called once when the token is cancelled (at once if it already is), in registration order.
    // Dropping the subscription unregisters the callback.
    [[nodiscard]] Subscription Register(std::function<void()> callback) const;

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<Async::detail::CancelState> state) : _state(std::move(state)) {}
    std::shared_ptr<Async::detail::CancelState> _state;
};

}  // namespace Engine
