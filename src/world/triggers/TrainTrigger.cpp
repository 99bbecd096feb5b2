#include "world/triggers/TrainTrigger.h"

#include "platform/core/Transform.h"
#include "platform/di/Container.h"
#include "train/TrainController.h"
#include "train/interactor/TrainWorldInteractor.h"
#include "train/wagons/HeadWagonController.h"
#include "train/wagons/WagonView.h"

#include <algorithm>
#include <cstdint>

namespace Game::Runtime::Gameplay::World {

namespace {
// Every trigger looks at the same wagons each frame: their points are read once and kept until
// one of them moves, or the wagons or the transforms standing for their points change. The point
// transforms tell of their moves; the wagons are compared; a view given other points counts up
// the references' revision.
class WagonPoints final : public Engine::ITransformListener {
public:
    TrainTrigger::TrainSample& Read(const std::vector<Train::BaseWagonController*>& wagons) {
        // The list read last, unchanged since, has the kept wagons without comparing them.
        const bool sameList = &wagons == _list && _listRevision == Train::HeadWagonController::WagonsRevision();
        const bool sameReferences =
            _revision == Train::WagonView::ReferencesRevision() && (sameList || SameWagons(wagons));
        _list = &wagons;
        _listRevision = Train::HeadWagonController::WagonsRevision();
        if (sameReferences && !_moved) return _sample;
        _moved = false;
        if (!sameReferences) {
            _revision = Train::WagonView::ReferencesRevision();
            _wagons = wagons;
        }
        _sample.Wagons.clear();
        for (auto* wagon : wagons) {
            if (!wagon) continue;
            _sample.Wagons.emplace_back(wagon->FrontPoint(), wagon->BackPoint());
            // Other transforms stand for the points only after a change of wagons or revision. The
            // listener stays on a transform no longer read: a move of one costs a reading at most.
            if (!sameReferences) {
                wagon->FrontReference().AddListener(*this);
                wagon->BackReference().AddListener(*this);
            }
        }
        _sample.Bound();
        return _sample;
    }

    void OnTransformMoved(Engine::Transform&) override { _moved = true; }

private:
    bool SameWagons(const std::vector<Train::BaseWagonController*>& wagons) const {
        if (wagons.size() != _wagons.size()) return false;
        for (size_t i = 0; i < wagons.size(); ++i)
            if (wagons[i] != _wagons[i]) return false;
        return true;
    }

    TrainTrigger::TrainSample _sample;
    std::vector<Train::BaseWagonController*> _wagons;
    const std::vector<Train::BaseWagonController*>* _list = nullptr;
    uint64_t _listRevision = 0;
    uint64_t _revision = 0;
    bool _moved = true;
};

// Made once and kept for the program's life: transforms keep it as their listener until they go.
WagonPoints& SharedPoints() {
    static WagonPoints* points = new WagonPoints();
    return *points;
}
}  // namespace

void TrainTrigger::TrainSample::Bound() {
    const bool wasBounded = Bounded;
    const glm::dvec3 oldMin(WagonsMin), oldMax(WagonsMax);
    Bounded = !Wagons.empty();
    if (Bounded) {
        WagonsMin = WagonsMax = Wagons.front().first;
        for (const auto& [front, back] : Wagons) {
            WagonsMin = glm::min(WagonsMin, glm::min(front, back));
            WagonsMax = glm::max(WagonsMax, glm::max(front, back));
        }
    }
    if (!wasBounded || !Bounded) {
        ++Epoch;
        Drift = 0.0;
        return;
    }
    // The distance from a point to the box changes by no more than the longest of the corners'
    // moves along each axis. Worked out in double, where the difference of two floats is exact.
    const glm::dvec3 step = glm::max(glm::abs(glm::dvec3(WagonsMin) - oldMin), glm::abs(glm::dvec3(WagonsMax) - oldMax));
    Drift += glm::length(step);
}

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
    TrainSample& sample = SharedPoints().Read(head.AllWagons());
    // With no train inside and no hold in advance, a trigger away from every wagon has nothing to tell.
    if (!_train && !waitForTrainInAdvance && (KeptFar(sample) || FarFrom(sample))) return;
    sample.Front = head.FrontPoint();
    sample.FrontForward = head.FrontForward();
    sample.IsMoving = _interactor->IsMoving();
    Detect(sample);
}

bool TrainTrigger::KeptFar(const TrainSample& sample) const {
    return _far.kept && sample.Bounded && _far.epoch == sample.Epoch && _far.version == transform().WorldVersion() &&
           _far.radius == radius && sample.Drift - _far.drift < _far.gap;
}

bool TrainTrigger::FarFrom(const TrainSample& sample) {
    if (!sample.Bounded) {
        _far.kept = false;
        return false;
    }
    if (KeptFar(sample)) return true;
    const Engine::Transform& t = transform();
    _far.kept = false;
    const glm::vec3 p = t.Position();
    if (NearWagons(sample, p)) return false;
    // A few centimetres to spare against the rounding of the exact test, which works in float.
    constexpr double Spare = 0.05;
    const glm::dvec3 outside = glm::max(glm::max(glm::dvec3(sample.WagonsMin) - glm::dvec3(p), glm::dvec3(p) - glm::dvec3(sample.WagonsMax)),
                                        glm::dvec3(0.0));
    const double gap = glm::length(outside) - (static_cast<double>(radius) + 0.01) - Spare;
    if (gap > 0.0) _far = {true, sample.Epoch, sample.Drift, gap, t.WorldVersion(), radius};
    return true;
}

bool TrainTrigger::NearWagons(const TrainSample& sample, const glm::vec3& p) const {
    if (!sample.Bounded) return true;
    // The box test keeps a centimetre to spare, so it never disagrees with the exact one.
    const glm::vec3 gap = glm::max(glm::max(sample.WagonsMin - p, p - sample.WagonsMax), glm::vec3(0.0f));
    const float reach = radius + 0.01f;
    return glm::dot(gap, gap) <= reach * reach;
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

    const bool nearWagons = NearWagons(sample, p);
    for (const auto& [front, back] : sample.Wagons) {
        if (!nearWagons) break;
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
