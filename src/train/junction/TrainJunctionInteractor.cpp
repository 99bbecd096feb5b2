/*
 * Holds a collider at the train's leading end and passes a switch's question on to whoever can
 * answer it. Place writes the pose, heading and spline and then records them, so that a repeated
 * request can return early. OnSelectPathAsync asks the world interactor if there is one, else
 * ChooseWay, and yields none when neither is set.
 */
#include "train/junction/TrainJunctionInteractor.h"

#include "platform/core/GameObject.h"
#include "platform/core/SameBits.h"
#include "platform/physics/SphereCollider.h"
#include "train/interactor/TrainWorldInteractor.h"

#include <cstring>

namespace Game::Runtime::Gameplay::Train {

void TrainJunctionInteractor::Awake() {
    // A collider already on the object is kept with its own size and trigger setting.
    if (!GetComponent<Engine::Collider>()) {
        auto& collider = gameObject().AddComponent<Engine::SphereCollider>();
        collider.Radius = ColliderRadius;
        collider.IsTrigger = true;
    }
}

bool TrainJunctionInteractor::IsPlacedAt(const glm::vec3& point, const glm::vec3& forward,
                                         const Engine::SplineComputer* spline) const {
    const Placement& p = _placed;
    if (!p.kept || !Engine::SameBits(point, p.point) || !Engine::SameBits(forward, p.forward)) return false;
    // Both fields are public, so a change made to them since the last placement also brings a new
    // one.
    if (CurrentSpline.Get() != spline || !Engine::SameBits(ForwardDirection, p.forwardDirection)) return false;
    return p.pose.Holds(transform());
}

void TrainJunctionInteractor::Place(const glm::vec3& point, const glm::vec3& forward, Engine::SplineComputer* spline) {
    // A standing train asks with the same point every frame: what that placed stands already.
    if (IsPlacedAt(point, forward, spline)) return;
    transform().SetPosition(point);
    const glm::vec3 flat(forward.x, 0.0f, forward.z);
    // A nearly vertical heading such as (0, 1, 0) has no horizontal part to normalize, so the
    // earlier direction and rotation stay. Otherwise ForwardDirection keeps the slope while the
    // object itself turns level.
    if (glm::dot(flat, flat) > 1e-8f) {
        ForwardDirection = glm::normalize(forward);
        transform().LookAt(point + glm::normalize(flat));
    }
    CurrentSpline = Engine::Handle<Engine::SplineComputer>(spline);
    _placed.kept = true;
    _placed.point = point;
    _placed.forward = forward;
    // Differs from the requested heading when that is not of unit length: (0, 0, 2) leaves (0, 0,
    // 1).
    _placed.forwardDirection = ForwardDirection;
    _placed.pose.Keep(transform());
}

Engine::Task<std::optional<TrainJunctionInteractor::Bridge>> TrainJunctionInteractor::OnSelectPathAsync(
    std::vector<Bridge> bridges) {
    _isSelecting = true;
    ++_selectCount;
    // Cleared however the choice ends, also when the train goes away meanwhile.
    struct Selecting {
        Engine::Handle<TrainJunctionInteractor> owner;
        ~Selecting() {
            if (owner) owner->_isSelecting = false;
        }
    } selecting{Engine::Handle<TrainJunctionInteractor>(this)};
    std::optional<Bridge> chosen;
    if (_interactor) {
        chosen = co_await _interactor->OnSelectPathAsync(bridges);
    } else if (ChooseWay) {
        auto answer = ChooseWay(bridges);
        const auto index = co_await std::move(answer);
        // An index past the end counts as no choice: with two bridges, 2 is refused.
        if (index && *index < bridges.size()) chosen = bridges[*index];
    }
    co_return chosen;
}

}  // namespace Game::Runtime::Gameplay::Train
