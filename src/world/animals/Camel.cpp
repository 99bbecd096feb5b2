#include "world/animals/Camel.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

#include <cmath>

namespace Game::Runtime::Gameplay::World::Animals {

void Camel::OnUpdate() {
    const float dt = Engine::Time::DeltaTime();
    if (_model) {
        // A slow rocking walk, still while it stands.
        _gait = _state == MOVE ? _gait + dt * 4.0f : 0.0f;
        _model->SetLocalPosition({0.0f, std::abs(std::sin(_gait)) * 0.08f, 0.0f});
        _model->SetLocalEulerAngles({std::sin(_gait) * 2.5f, 0.0f, 0.0f});
    }
    if (_timer > 0.0f) {
        _timer -= dt;
        return;
    }
    if (_isMove) {
        _isMove = false;
        _timer = Engine::Random::Range(_config.WaitTimeRange.Min(), _config.WaitTimeRange.Max());
        CrossFade(WAIT);
        Stop();
    } else {
        _isMove = true;
        _timer = Engine::Random::Range(_config.MoveTimeRange.Min(), _config.MoveTimeRange.Max());
        Stop();
        CrossFade(IDLE);
        StartWalkAsync(Engine::Handle<Camel>(this), Engine::Async::LifetimeToken(*this)).Forget();
    }
}

// The idle stand plays out before the walk; the switch comes even when the walk is already over.
Engine::Task<void> Camel::StartWalkAsync(Engine::Handle<Camel> self, Engine::CancellationToken token) {
    co_await Engine::Async::Delay(IDLE_ANIM_DURATION, token);
    auto* me = self.Get();
    if (!me) co_return;
    me->CrossFade(MOVE);
    me->Move();
}

}  // namespace Game::Runtime::Gameplay::World::Animals
