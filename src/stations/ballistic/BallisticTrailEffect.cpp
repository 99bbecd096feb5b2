/*
 * Builds a trail renderer on a child object at the first jump and reuses it for later ones.
 * Beginning and ending a jump only switch its emission, so the ribbon already drawn can fade out
 * after landing.
 */
#include "stations/ballistic/BallisticTrailEffect.h"

#include "platform/core/GameObject.h"
#include "platform/particles/TrailRenderer.h"

namespace Game::Runtime::Gameplay::Stations {

void BallisticTrailEffect::EnsureCreated() {
    if (_trail) return;
    auto& object = Engine::GameObject::Create("BallisticTrail", &transform());
    object.transform().SetLocalPosition({0.0f, _heightOffset, 0.0f});
    auto& trail = object.AddComponent<Engine::TrailRenderer>();
    trail.Time = _time;
    trail.StartWidth = _startWidth;
    trail.EndWidth = _endWidth;
    trail.MinVertexDistance = _minVertexDistance;
    trail.StartColor = _color;
    // Same colour with zero alpha, so the tail fades without changing hue.
    trail.EndColor = glm::vec4(_color.r, _color.g, _color.b, 0.0f);
    trail.Emitting = false;
    _trail = &trail;
}

void BallisticTrailEffect::Begin() {
    EnsureCreated();
    // Old points must go first, or the ribbon would stretch from the last landing to this
    // take-off.
    _trail->Clear();
    _trail->Emitting = true;
}

void BallisticTrailEffect::End() {
    if (auto* trail = _trail.Get()) trail->Emitting = false;
}

}  // namespace Game::Runtime::Gameplay::Stations
