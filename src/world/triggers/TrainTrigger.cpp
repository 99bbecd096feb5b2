#include "world/triggers/TrainTrigger.h"

#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "train/TrainController.h"
#include "train/interactor/TrainWorldInteractor.h"
#include "train/wagons/BaseWagonController.h"
#include "train/wagons/HeadWagonController.h"

namespace Game::Runtime::Gameplay::World {

void TrainTrigger::InjectDependencies(Engine::Di::Container& container) {
    Construct(container.TryResolve<Train::TrainWorldInteractor>(), container.TryResolve<Train::TrainController>());
}

void TrainTrigger::Construct(Train::TrainWorldInteractor* interactor, Train::TrainController* train) {
    _interactor = interactor;
    _headWagon = train ? &train->Head() : nullptr;
}

bool TrainTrigger::SegmentIntersectsSphere(const glm::vec3& start, const glm::vec3& end, const glm::vec3& center,
                                           float r) {
    const glm::vec3 d = end - start;
    const float dd = glm::dot(d, d);
    if (dd <= 0.0f) return false;
    const float t = glm::clamp(glm::dot(d, center - start) / dd, 0.0f, 1.0f);
    const glm::vec3 q = start + t * d;
    const glm::vec3 off = q - center;
    return glm::dot(off, off) <= r * r;
}

void TrainTrigger::Enter() {
    _isTrainStopped = false;
    _train = _interactor;
    OnTrainEnterEvent(nullptr);
}

void TrainTrigger::Detect() {
    if (!_active || !_interactor || !_headWagon) return;
    const glm::vec3 p = transform().Position();
    bool advance = false;
    if (waitForTrainInAdvance) {
        const glm::vec3 d = p - _headWagon->FrontPoint();
        advance = glm::dot(d, d) < waitRadius * waitRadius && glm::dot(d, _headWagon->FrontForward()) > 0.0f;
        if (advance && !_train) Enter();
    }
    for (auto* wagon : _headWagon->AllWagons()) {
        if (!wagon || !SegmentIntersectsSphere(wagon->FrontPoint(), wagon->BackPoint(), p, radius)) continue;
        if (!_train)
            Enter();
        else if (!_interactor->IsMoving())
            _isTrainStopped = true;
        return;
    }
    if (_train && !advance) {
        OnTrainExitEvent(nullptr);
        _train = nullptr;
    }
}

}  // namespace Game::Runtime::Gameplay::World
