/*
 * Sets up the shared cancel state for a plain, a linked or an object-bound source.
 */
#include "platform/async/CancellationTokenSource.h"

#include "platform/core/Object.h"

namespace Engine {

CancellationTokenSource::CancellationTokenSource() : _state(std::make_shared<Async::detail::CancelState>()) {}

void CancellationTokenSource::Cancel() { _state->Cancel(); }

CancellationTokenSource CancellationTokenSource::CreateLinked(const std::vector<CancellationToken>& tokens) {
    CancellationTokenSource linked;
    auto& state = *linked._state;
    // The lambda below sits in the other token's state, and `links` holds that state in turn: a
    // strong pointer here would close a cycle and keep both alive.
    std::weak_ptr<Async::detail::CancelState> weak = linked._state;
    for (auto& token : tokens) {
        if (!token.CanBeCanceled()) continue;
        state.links.push_back(token._state);
        state.linkSubscriptions.push_back(token.Register([weak] {
            if (auto s = weak.lock()) s->Cancel();
        }));
    }
    return linked;
}

CancellationTokenSource CancellationTokenSource::ForLifetime(const Object& object) {
    CancellationTokenSource source;
    source._state->watchesLife = true;
    source._state->life = object.LifeToken();
    return source;
}

}  // namespace Engine
