/*
 * Builds one or two lanes per road path, shares out the first cars by lane length and steps every
 * lane each frame. Construct has to supply the factory before Init runs: without it Init returns
 * early, no lanes are built and the frame step stays off. SpawnCar enters a car in its lane, in
 * the unit list that is compared with the target count, and in the destroy subscriptions;
 * OnVehicleDestroy takes it out of all three. After the first fill a coroutine tops the roads up,
 * one car after each random wait.
 */
#include "world/roads/TrafficManager.h"

#include "frame/providers/GameDataProvider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/di/Container.h"
#include "platform/host/RunReport.h"
#include "platform/spline/SplineComputer.h"
#include "world/map/MapController.h"
#include "world/vehicles/VehicleController.h"
#include "world/vehicles/VehicleFactory.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Game::Runtime::Gameplay::World {

// A stored length wins over the measured one, and the spline is asked only when the stored value
// is practically zero. The relative term can't exceed the magnitude itself, so the test comes down
// to being below about 9.4e-38: 0 asks the spline, while 0.001 is returned as it is.
float TrafficManager::TrafficPath::Length() const {
    const float magnitude = std::abs(_length);
    const bool zero = magnitude < std::max(0.000001f * magnitude, 8.0f * std::numeric_limits<float>::min());
    if (!zero || !spline) return _length;
    return static_cast<float>(spline->Length());
}

void TrafficManager::InjectDependencies(Engine::Di::Container& container) {
    auto* game = container.TryResolve<Data::Providers::GameDataProvider>();
    Construct(container.TryResolve<VehicleFactory>(), game ? &game->CurrentMapConfig().Traffic : nullptr);
}

// A null config leaves the current settings in place; a given one is copied, so later changes to
// the source do not reach the manager.
void TrafficManager::Construct(VehicleFactory* factory, const Data::Configs::TrafficConfig* config) {
    _vehicleFactory = factory;
    if (config) _config = *config;
}

void TrafficManager::Init(MapController& map) {
    _mapController = &map;
    if (!_vehicleFactory) {
        Engine::Log::Warning("[TrafficManager] No vehicle factory; the roads stay empty");
        return;
    }
    _vehicleFactory->SetWorldContainer(map.transform().Parent());
    InitLanes();
    // Clamping at 0 keeps a negative maximum from turning into a huge unsigned size.
    _units.reserve(static_cast<size_t>(std::max(_config.VehiclesOnMapCount.Max(), 0)) + 4);
    SpawnFirstCars(TargetCountOnMap());
    _initialized = true;
    AddictiveSpawnProcessAsync(Engine::Handle<TrafficManager>(this), Engine::Async::LifetimeToken(*this)).Forget();
    // The report may ask for the count after the manager is gone, so the callback holds a handle
    // and answers 0 then.
    Engine::Handle<TrafficManager> self(this);
    Engine::RunReport::Add("vehicles", [self]() -> Engine::Json::Value {
        return static_cast<int64_t>(self ? self->UnitCount() : 0);
    });
}

void TrafficManager::OnDestroy() {
    _destroySubscriptions.clear();
    // Cars point back into lanes that this object owns, so the pointers are cleared before the
    // lanes are freed with it.
    for (auto& lane : _trafficLanes)
        for (auto* car : lane->Cars()) car->Lane = nullptr;
    _units.clear();
}

void TrafficManager::InitLanes() {
    _trafficLanes.clear();
    for (auto& path : _trafficPaths) {
        if (!path.spline) continue;
        const float length = path.Length();
        // The offset counts only for two-way roads. Both of their lanes get the same spline,
        // length and offset and differ only in the reverse flag.
        const glm::vec3 offset = path.doubleSide ? path.doubleSideOffset : glm::vec3(0.0f);
        _trafficLanes.push_back(std::make_unique<TrafficLane>(*path.spline, length, _config.SafeDistance,
                                                              _config.StopDistance, false, offset, path.crossings));
        if (path.doubleSide)
            _trafficLanes.push_back(std::make_unique<TrafficLane>(*path.spline, length, _config.SafeDistance,
                                                                  _config.StopDistance, true, offset, path.crossings));
    }
}

int32_t TrafficManager::TargetCountOnMap() const {
    if (!_mapController) return 0;
    return _mapController->CalculateAmountByMapProgress(_config.VehiclesOnMapCount.Min(), _config.VehiclesOnMapCount.Max());
}

void TrafficManager::SpawnFirstCars(int32_t count) {
    float total = 0.0f;
    for (auto& lane : _trafficLanes) total += lane->SplineLength();
    if (total <= 0.0f || count <= 0) return;
    for (auto& lane : _trafficLanes) {
        // The share is cut down to a whole number, so fewer cars than asked may appear: lengths 70
        // and 30 with a count of 5 give 3 and 1. The spawn coroutine makes up the rest later.
        const int32_t n = static_cast<int32_t>(lane->SplineLength() * static_cast<float>(count) / total);
        // Even spacing from just after the start: four cars stand at 0.001, 0.251, 0.501 and
        // 0.751. With n at 0 the loop never runs, so there is no division by zero.
        for (int32_t i = 0; i < n; ++i) SpawnCar(0.001 + static_cast<double>(i) / n, *lane);
        lane->Tick(0.0f);
    }
}

VehicleController* TrafficManager::GetCar() {
    const auto size = _config.PickSize(Engine::Random::Value());
    const glm::vec3 at = transform().Position();
    const glm::quat rotation = transform().Rotation();
    if (size == Data::Configs::TrafficConfig::TrafficSize::Big) return _vehicleFactory->GetBigVehicle(at, rotation);
    return _vehicleFactory->GetSmallVehicle(at, rotation);
}

VehicleController* TrafficManager::SpawnCar(double percent, TrafficLane& lane) {
    if (!_vehicleFactory) return nullptr;
    VehicleController* car = GetCar();
    if (!car) return nullptr;
    // Set before the lane takes the car, because a lane holds its cars in travel order.
    car->Percent = percent;
    lane.AddCar(*car);
    car->Init(_config.VehiclesMask);
    // Stored beside its car so that OnVehicleDestroy can find the subscription by pointer.
    _destroySubscriptions.emplace_back(car, car->DestroyEvent().Subscribe([this](ITrafficUnit* unit) { OnVehicleDestroy(unit); }));
    _units.push_back(car);
    return car;
}

float TrafficManager::GetRandomDelay() const {
    return Engine::Random::Range(_config.SpawnDelay.Min(), _config.SpawnDelay.Max());
}

// At most one car joins per wait; the target follows the opened stations.
Engine::Task<void> TrafficManager::AddictiveSpawnProcessAsync(Engine::Handle<TrafficManager> self,
                                                             Engine::CancellationToken token) {
    // With no lanes the coroutine ends for good, so the random pick below has at least one lane to
    // choose from.
    if (!self || self->_trafficLanes.empty()) co_return;
    while (true) {
        co_await Engine::Async::Delay(self->GetRandomDelay(), token);
        // The manager may have been destroyed during the wait, so the handle is read again before
        // anything is touched.
        auto* me = self.Get();
        if (!me) co_return;
        if (static_cast<int32_t>(me->_units.size()) >= me->TargetCountOnMap()) continue;
        // Lane length plays no part in this pick, unlike in the first fill.
        auto& lane = *me->_trafficLanes[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(me->_trafficLanes.size())))];
        me->SpawnCar(Engine::Random::Value(), lane);
    }
}

void TrafficManager::OnVehicleDestroy(ITrafficUnit* unit) {
    auto* car = static_cast<VehicleController*>(unit);
    for (auto it = _destroySubscriptions.begin(); it != _destroySubscriptions.end(); ++it)
        if (it->first == car) {
            _destroySubscriptions.erase(it);
            break;
        }
    // This lowers the count the coroutine compares with the target, which is how a lost car comes
    // to be replaced.
    _units.erase(std::remove(_units.begin(), _units.end(), car), _units.end());
    if (car->Lane) {
        car->Lane->RemoveCar(*car);
        car->Lane = nullptr;
    }
}

void TrafficManager::Update() { TickLanes(Engine::Time::DeltaTime()); }

void TrafficManager::TickLanes(float deltaTime) {
    if (!_initialized) return;
    for (auto& lane : _trafficLanes) lane->Tick(deltaTime);
}

bool TrafficManager::IsCrossingOccupiedByCars(const glm::vec3& crossingPosition, float radius) const {
    for (auto& lane : _trafficLanes)
        for (auto* car : lane->Cars()) {
            // Cars at or below the standing threshold of 0.2 do not occupy the crossing, however
            // close they are.
            if (!car->IsActive() || car->Speed <= TrafficLane::StandingSpeedThreshold) continue;
            const glm::vec3 d = car->transform().Position() - crossingPosition;
            // Squared values avoid a root, and the edge counts as inside: with radius 3 a car 2.5
            // away gives 6.25 against 9. Height differences count too.
            if (glm::dot(d, d) <= radius * radius) return true;
        }
    return false;
}

}  // namespace Game::Runtime::Gameplay::World
