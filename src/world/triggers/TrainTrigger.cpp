#include "world/triggers/TrainTrigger.h"

#include "platform/core/Transform.h"
#include "platform/di/Container.h"
#include "train/TrainController.h"
#include "train/interactor/TrainWorldInteractor.h"
#include "train/wagons/HeadWagonController.h"

#include <algorithm>
#include <cstdint>

namespace Game::Runtime::Gameplay::World {

namespace {
// Every trigger looks at the same wagons each frame: their points are read once and kept until
// one of them moves or the wagons change. A point's world version is never handed out twice, so
// equal versions mean the same point in the same place, also across a train made anew.
struct WagonPoints {
    std::vector<uint64_t> versions;  // front and back of each wagon, in train order
    TrainTrigger::TrainSample sample;
};

WagonPoints& SharedPoints() {
    static WagonPoints points;
    return points;
}

bool StillCurrent(const WagonPoints& points, const std::vector<Train::BaseWagonController*>& wagons) {
    size_t k = 0;
    for (const auto* wagon : wagons) {
        if (!wagon) continue;
        if (k + 2 > points.versions.size() || points.versions[k] != wagon->FrontReference().WorldVersion() ||
            points.versions[k + 1] != wagon->BackReference().WorldVersion())
            return false;
        k += 2;
    }
    return k == points.versions.size();
}

TrainTrigger::TrainSample& ReadWagons(const std::vector<Train::BaseWagonController*>& wagons) {
    WagonPoints& points = SharedPoints();
    if (StillCurrent(points, wagons)) return points.sample;
    points.versions.clear();
    points.sample.Wagons.clear();
    for (const auto* wagon : wagons) {
        if (!wagon) continue;
        points.sample.Wagons.emplace_back(wagon->FrontPoint(), wagon->BackPoint());
        points.versions.push_back(wagon->FrontReference().WorldVersion());
        points.versions.push_back(wagon->BackReference().WorldVersion());
    }
    points.sample.Bound();
    return points.sample;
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
    TrainSample& sample = ReadWagons(head.AllWagons());
    // With no train inside and no hold in advance, a trigger away from every wagon has nothing to tell.
    if (!_train && !waitForTrainInAdvance && FarFrom(sample)) return;
    sample.Front = head.FrontPoint();
    sample.FrontForward = head.FrontForward();
    sample.IsMoving = _interactor->IsMoving();
    Detect(sample);
}

bool TrainTrigger::FarFrom(const TrainSample& sample) {
    if (!sample.Bounded) {
        _far.kept = false;
        return false;
    }
    const Engine::Transform& t = transform();
    if (_far.kept && _far.epoch == sample.Epoch && _far.version == t.WorldVersion() && _far.radius == radius &&
        sample.Drift - _far.drift < _far.gap)
        return true;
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
