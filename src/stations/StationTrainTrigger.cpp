/*
 * Polls the served train every frame and turns a change of state into one enter or exit call on
 * the station. The train is represented by three points, its front, its position and its middle,
 * and one of them in the box is enough.
 */
#include "stations/StationTrainTrigger.h"

#include "platform/core/GameObject.h"
#include "stations/StationController.h"
#include "train/interactor/TrainWorldInteractor.h"

#include <algorithm>
#include <cmath>

namespace Game::Runtime::Gameplay::Stations {

void StationTrainTrigger::Awake() { _station = GetComponent<StationController>(); }

bool StationTrainTrigger::BoxContains(const Engine::Transform& box, const glm::vec3& halfExtents,
                                      const glm::vec3& worldPoint) {
    // A point beyond the sphere around the box is outside it; most points of the train are, for
    // most stations, and this spares them the box test.
    const glm::vec3 scale = glm::abs(box.LossyScale());
    // The largest axis scale makes the sphere cover a box stretched along one axis, and the slack
    // keeps rounding from rejecting points on its edge. Half sizes 3, 5, 12 at scale 1 give about
    // 13.36 m.
    const float reach = std::max({scale.x, scale.y, scale.z}) * glm::length(halfExtents) * 1.001f + 1e-3f;
    const glm::vec3 offset = worldPoint - box.Position();
    if (glm::dot(offset, offset) > reach * reach) return false;
    const glm::vec3 local = box.InverseTransformPoint(worldPoint);
    return std::abs(local.x) <= halfExtents.x && std::abs(local.y) <= halfExtents.y && std::abs(local.z) <= halfExtents.z;
}

bool StationTrainTrigger::Contains(const glm::vec3& worldPoint) const {
    return BoxContains(transform(), HalfExtents, worldPoint);
}

void StationTrainTrigger::Update() {
    // Returning here leaves _inside untouched, so a train already in the box is reported on the
    // first update after both are initialised.
    if (!_station || !_station->IsInitialized()) return;
    auto* train = _station->ServedTrain();
    if (!train || !train->IsInitialized()) return;
    const bool inside = Contains(train->FrontPosition()) || Contains(train->Position()) ||
                        Contains(train->GetTrainMiddlePosition());
    if (inside == _inside) return;
    _inside = inside;
    if (inside)
        _station->OnTrainEnter();
    else
        _station->OnTrainExit();
}

}  // namespace Game::Runtime::Gameplay::Stations
