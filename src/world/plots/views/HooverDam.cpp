#include "world/plots/views/HooverDam.h"

#include "platform/core/Transform.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TweenShortcuts.h"

namespace Game::Runtime::Gameplay::World {

namespace {
constexpr float SinkDepth = 4.0f;
constexpr float RiseSeconds = 1.0f;
}  // namespace

void HooverDam::OnCompleteBuild() {
    if (!_water) return;
    _water->SetActive(true);
    auto& water = _water->transform();
    // In the parent's space: the dam is still growing out of the ground as the water rises.
    const glm::vec3 rest = water.LocalPosition();
    water.SetLocalPosition(rest - water.LocalRotation() * glm::vec3(0.0f, SinkDepth, 0.0f));
    Engine::TweenShortcuts::LocalMove(water, rest, RiseSeconds)->SetEase(Engine::Ease::OutSine);
}

void HooverDam::OnDestroy() {
    if (_water) Engine::Tween::KillTarget(&_water->transform());
}

}  // namespace Game::Runtime::Gameplay::World
