#include "stations/StationTrainTrigger.h"

#include "platform/core/GameObject.h"
#include "stations/StationController.h"
#include "train/interactor/TrainWorldInteractor.h"

#include <cmath>

namespace Game::Runtime::Gameplay::Stations {

void StationTrainTrigger::Awake() { _station = GetComponent<StationController>(); }

bool StationTrainTrigger::Contains(const glm::vec3& worldPoint) const {
    const glm::vec3 local = transform().InverseTransformPoint(worldPoint);
    return std::abs(local.x) <= HalfExtents.x && std::abs(local.y) <= HalfExtents.y && std::abs(local.z) <= HalfExtents.z;
}

void StationTrainTrigger::Update() {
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
