/*
 * Spins the rotor every frame and cycles the flights: Start and each end of the route both go
 * through RestartPath, whose detached coroutine waits _runDelay and then replays the follower from
 * 0, so the first flight is delayed too.
 */
#include "world/plots/views/Helicopter.h"

#include "platform/core/Transform.h"
#include "platform/async/Awaitables.h"
#include "platform/core/Time.h"
#include "platform/spline/SplineFollower.h"

namespace Game::Runtime::Gameplay::World {

void Helicopter::Start() {
    if (_follower) _endSubscription = _follower->OnEndReached.Subscribe([this](double) { RestartPath(); });
    RestartPath();
}

void Helicopter::Update() {
    if (_rotor) _rotor->Rotate({0.0f, _rotorSpeed * Engine::Time::DeltaTime(), 0.0f});
}

void Helicopter::RestartPath() {
    RestartAfterDelay(Engine::Handle<Helicopter>(this), Engine::Async::LifetimeToken(*this)).Forget();
}

Engine::Task<void> Helicopter::RestartAfterDelay(Engine::Handle<Helicopter> self, Engine::CancellationToken token) {
    auto* me = self.Get();
    if (!me) co_return;
    co_await Engine::Async::Delay(me->_runDelay, token);
    // The component may be gone after the wait, so the handle is resolved again before anything is
    // read.
    me = self.Get();
    if (!me || !me->_follower) co_return;
    me->_follower->Follow = true;
    me->_follower->Restart(0.0);
}

}  // namespace Game::Runtime::Gameplay::World
