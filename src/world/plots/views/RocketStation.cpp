/*
 * Waits for the building to reach Completed, then switches on the particles and the finished
 * material and starts one endless launch coroutine. Each round of Launches puts the rocket on its
 * pad, waits, flies it up and shrinks it to nothing, which sets up its growth at the start of the
 * next round.
 */
#include "world/plots/views/RocketStation.h"

#include "platform/core/Transform.h"
#include "platform/async/Awaitables.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/TweenShortcuts.h"
#include "world/plots/Building.h"

namespace Game::Runtime::Gameplay::World {

namespace {
constexpr float SkyHeight = 100.0f;
constexpr float ReadySeconds = 0.2f;
}  // namespace

void RocketStation::Awake() {
    if (_rocket) _rocketStart = _rocket->LocalPosition();
    if (!_building) return;
    _progressSubscription = _building->ChangeProgressEvent.Subscribe([this](Building* building) { OnProgress(*building); });
}

void RocketStation::OnDestroy() {
    if (_rocket) Engine::Tween::KillTarget(_rocket);
}

void RocketStation::OnProgress(Building& building) {
    // Nothing sets _running back to false, so repeated Completed events cannot start a second
    // coroutine moving the same rocket.
    if (building.Stage() != ConstructionStage::Completed || _running) return;
    if (_rocketParticles) _rocketParticles->SetActive(true);
    for (auto* renderer : gameObject().GetComponentsInChildren<Engine::MeshRenderer>(true))
        renderer->Material = _completedMaterial;
    _running = true;
    Launches(Engine::Handle<RocketStation>(this), Engine::Async::LifetimeToken(*this)).Forget();
}

Engine::Task<void> RocketStation::Launches(Engine::Handle<RocketStation> self, Engine::CancellationToken token) {
    for (;;) {
        auto* me = self.Get();
        if (!me || !me->_rocket) co_return;
        auto& rocket = *me->_rocket;
        rocket.SetLocalPosition(me->_rocketStart);
        Engine::TweenShortcuts::Scale(rocket, 1.0f, ReadySeconds)->SetEase(Engine::Ease::OutBack);
        const float wait = me->_runDelay;
        const float flight = me->_rocketLaunchTime;
        co_await Engine::Async::Delay(wait, token);
        me = self.Get();
        if (!me || !me->_rocket) co_return;
        const glm::vec3 start = me->_rocket->Position();
        // The climb is in world space and keeps x and z, so the rocket rises straight up wherever
        // the station stands.
        Engine::TweenShortcuts::Move(*me->_rocket, {start.x, SkyHeight, start.z}, flight);
        // Covers the climb and a further pause at the top: with the defaults 4 + 3 = 7 seconds, so
        // a whole round takes 10.
        co_await Engine::Async::Delay(flight + wait, token);
        me = self.Get();
        if (!me || !me->_rocket) co_return;
        me->_rocket->SetLocalScale(glm::vec3(0.0f));
    }
}

}  // namespace Game::Runtime::Gameplay::World
