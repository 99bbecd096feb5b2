#include "world/triggers/TrainTrigger.h"

#include "platform/di/Container.h"
#include "train/TrainController.h"
#include "train/interactor/TrainWorldInteractor.h"
#include "train/wagons/HeadWagonController.h"

namespace Game::Runtime::Gameplay::World {

void TrainTrigger::Construct(Train::TrainWorldInteractor* interactor, Train::TrainController* train) {
    _interactor = interactor;
    _trainController = train;
}

void TrainTrigger::InjectDependencies(Engine::Di::Container& container) {
    Construct(container.TryResolve<Train::TrainWorldInteractor>(), container.TryResolve<Train::TrainController>());
}

bool TrainTrigger::SegmentIntersectsSphere(const glm::vec3& start, const glm::vec3& end, const glm::vec3& center, float r) {
    const glm::vec3 d = end - start;
    const float lengthSquared = glm::dot(d, d);
    if (lengthSquared <= 0.0f) return false;
    const float t = glm::clamp(glm::dot(d, center - start) / lengthSquared, 0.0f, 1.0f);
    const glm::vec3 q = start + t * d;
    const glm::vec3 off = q - center;
    return glm::dot(off, off) <= r * r;
}

void TrainTrigger::Update() {
    if (!_active || !_interactor || !_trainController || !_interactor->IsInitialized()) return;
    auto& head = _trainController->Head();
    if (!head.IsAlive()) return;
    _sample.Front = head.FrontPoint();
    _sample.FrontForward = head.FrontForward();
    _sample.IsMoving = _interactor->IsMoving();
    _sample.Wagons.clear();
    for (auto* wagon : head.AllWagons())
        if (wagon) _sample.Wagons.emplace_back(wagon->FrontPoint(), wagon->BackPoint());
    Detect(_sample);
}

void TrainTrigger::Detect(const TrainSample& sample) {
    if (!_active) return;
    const glm::vec3 p = transform().Position();

    bool holdsInAdvance = false;
    if (waitForTrainInAdvance) {
        const glm::vec3 d = p - sample.Front;
        holdsInAdvance = glm::dot(d, d) < waitRadius * waitRadius && glm::dot(d, sample.FrontForward) > 0.0f;
        if (holdsInAdvance && !_train) Enter();
    }

    for (const auto& [front, back] : sample.Wagons) {
        if (!SegmentIntersectsSphere(front, back, p, radius)) continue;
        if (!_train)
            Enter();
        else if (!sample.IsMoving)
            _isTrainStopped = true;
        return;
    }

    if (_train && !holdsInAdvance) {
        // Handlers still read the leaving train.
        OnTrainExitEvent(nullptr);
        _train = nullptr;
    }
}

void TrainTrigger::Enter() {
    _isTrainStopped = false;
    _train = _interactor;
    OnTrainEnterEvent(nullptr);
}

}  // namespace Game::Runtime::Gameplay::World
