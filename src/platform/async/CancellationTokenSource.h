#pragma once
// The write side of a cancellation. Copies share one state: cancelling any copy cancels all.
#include "platform/async/CancellationToken.h"

#include <vector>

namespace Engine {

class Object;
namespace Async {
class Scheduler;
}

class CancellationTokenSource {
public:
    CancellationTokenSource();

    CancellationToken Token() const { return CancellationToken(_state); }
    // Runs the token's callbacks (in registration order) the first time; later calls do nothing.
    void Cancel();
    bool IsCancellationRequested() const { return _state->Requested(); }

    // A source that is cancelled when any of `tokens` is, or by its own Cancel.
    static CancellationTokenSource CreateLinked(const std::vector<CancellationToken>& tokens);

private:
    friend class Async::Scheduler;
    // Reads cancelled once `object` is gone; the scheduler runs its callbacks (Async::LifetimeToken).
    static CancellationTokenSource ForLifetime(const Object& object);

    std::shared_ptr<Async::detail::CancelState> _state;
};

}  // namespace Engine
