/*
 * Decides whether an order can run in the present world and, if so, spawns the interactor that
 * plays it. IsCanStartQuest casts the record to its own kind, picks stations or a zone by
 * distance, and stores the choice in the worker; CreateInteractor then builds from that stored
 * choice, so it has to follow a successful check. Wagon and event orders share one route search
 * and part ways only at the zone distance and at the interactor they make. Failures come back as
 * false or null.
 */
#include "quests/side/SideQuestWorkers.h"

#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "quests/side/DeliveryPassengersQuestInteractor.h"
#include "quests/side/DeliveryWagonQuestInteractor.h"
#include "quests/side/EventQuestInteractor.h"
#include "shared/factories/ItemGenerator.h"
#include "shared/util/extensions/CollectionExtension.h"
#include "stations/StationController.h"
#include "world/map/MapController.h"
#include "world/quests/QuestZone.h"
#include "world/rail/PathManager.h"

#include <optional>

namespace Game::Runtime::Gameplay::Quests::Side {

namespace {

using Stations::StationController;

// Beyond a distance means strictly farther than it.
bool Beyond(const glm::vec3& a, const glm::vec3& b, float distance) { return glm::distance(a, b) > distance; }

// Returns the first match in list order. A station with the right id that fails the extra test is
// passed over and the search goes on; without an extra test the id alone decides. The entries are
// dereferenced unchecked, so the list must hold no nulls.
StationController* FirstStation(const std::vector<StationController*>& stations, Data::StationID id,
                                const std::function<bool(StationController&)>& also = {}) {
    for (auto* station : stations)
        if (station->StationID() == id && (!also || also(*station))) return station;
    return nullptr;
}

// The zones on open lines that pass the test, in the world's order.
std::vector<QuestZone*> UsableZones(World::MapController& map, Engine::Di::Container& container,
                                    const std::function<bool(const glm::vec3&)>& test) {
    auto* paths = container.TryResolve<World::PathManager>();
    std::vector<QuestZone*> zones;
    for (auto* zone : map.QuestZones()) {
        // Without a path manager no branch can be shown to be open, so every zone is skipped and
        // the list comes back empty.
        if (!zone || !paths || !paths->IsActiveBranchByType(zone->MyBranch())) continue;
        if (test(zone->transform().Position())) zones.push_back(zone);
    }
    return zones;
}

// Takes only position and rotation from the pose. Null means there is no item generator or it gave
// nothing, so callers test the result before calling Init.
template <class T>
T* Spawn(Engine::Di::Container& container, Data::SideQuestType type, const Engine::Transform& pose) {
    auto* items = container.TryResolve<Services::Items::ItemGenerator>();
    return items ? items->GetSideQuestTrigger<T>(type, pose.Position(), pose.Rotation()) : nullptr;
}

// Where a wagon order runs: its station, and the spot the wagon waits at (a quest zone or the
// order's own station) with that spot's look. Nothing when either cannot be found.
struct WagonRoute {
    StationController* To = nullptr;
    Engine::Transform* Origin = nullptr;
    Data::QuestWagonAreaViewType Look = Data::QuestWagonAreaViewType::Generic;
};

// Finds the destination first because the origin is tested against it as well as against the
// train. Works for any record with the station ids, the random flag and the two distances used
// here, and changes nothing in the worker.
template <class Record>
std::optional<WagonRoute> FindWagonRoute(const Record& record, const std::vector<StationController*>& stations,
                                         World::MapController& map, Engine::Di::Container& container,
                                         const glm::vec3& train, float zoneDistanceFromTrain,
                                         Data::QuestWagonAreaViewType look) {
    // With a minimum of 200, a destination 150 away from the train is refused, and the whole order
    // with it.
    auto* to = FirstStation(stations, record.ToStation, [&](StationController& s) {
        return Beyond(s.Position(), train, record.MinDistanceFromTrainToStation);
    });
    if (!to) return std::nullopt;
    const glm::vec3 destination = to->Position();
    Engine::Transform* origin = nullptr;
    // The two ways exclude each other: when a random origin is asked for and no zone qualifies,
    // the record's own station is not tried instead.
    if (record.IsRandomFromStation) {
        auto zones = UsableZones(map, container, [&](const glm::vec3& p) {
            // Both distances must hold. If each limit is 100, a zone 120 from the train but 90
            // from the destination is dropped.
            return Beyond(p, train, zoneDistanceFromTrain) && Beyond(p, destination, record.MinDistToRandomQuestPoint);
        });
        if (!zones.empty()) {
            // The pick needs at least one element, hence the test for an empty list before it.
            auto* zone = Util::Extensions::CollectionExtension::RandomElement(zones);
            origin = &zone->transform();
            look = zone->ViewType();
        }
    } else if (auto* from = FirstStation(stations, record.FromStation, [&](StationController& s) {
                   // A fixed origin is measured from the train with the station distance, not with
                   // the zone distance passed in. Unless the second limit is negative, the
                   // destination cannot serve as its own origin, since its distance to itself is
                   // 0.
                   return Beyond(s.Position(), train, record.MinDistanceFromTrainToStation) &&
                          Beyond(s.Position(), destination, record.MinDistToRandomQuestPoint);
               })) {
        origin = &from->transform();
    }
    if (!origin) return std::nullopt;
    return WagonRoute{to, origin, look};
}

}  // namespace

// ---- Passengers ----

bool DeliveryPassengersQuestWorker::IsCanStartQuest(const Data::Configs::SideQuestDataPtr& data) {
    // The cast gives null for a record of another kind as well as for a null record, so both are
    // refused here.
    auto record = std::dynamic_pointer_cast<const Data::Configs::DeliveryPassengers>(data);
    if (!record || !Map() || !Train()) return false;
    const auto stations = ActiveStations();
    const glm::vec3 train = TrainPosition();
    // The destination is matched by id alone; the train's distance matters only for the departure
    // station.
    auto* to = FirstStation(stations, record->ToStation);
    if (!to) return false;
    StationController* from = nullptr;
    if (record->IsRandomFromStation) {
        std::vector<StationController*> candidates;
        // The destination is left out of the draw, so a random order never starts where it ends.
        for (auto* station : stations)
            if (station != to && Beyond(station->Position(), train, record->FromStationDistanceThreshold))
                candidates.push_back(station);
        if (!candidates.empty()) from = Util::Extensions::CollectionExtension::RandomElement(candidates);
    } else {
        from = FirstStation(stations, record->FromStation, [&](StationController& s) {
            return Beyond(s.Position(), train, record->FromStationDistanceThreshold);
        });
    }
    if (!from) return false;
    // Nothing is stored until both stations are found, so a refused order leaves the earlier
    // choice untouched. The typed record serves this worker, the untyped one the base class.
    _data = record;
    _myCurrentQuestData = data;
    _toStation = to;
    _fromStation = from;
    return true;
}

// Places the interactor at the departure station. Before a successful IsCanStartQuest the record
// is null and so is the result.
BaseQuestWorldInteractor* DeliveryPassengersQuestWorker::CreateInteractor() {
    if (!_data || !_fromStation || !_toStation) return nullptr;
    auto* interactor = Spawn<DeliveryPassengersQuestInteractor>(_diContainer, Type(), _fromStation->transform());
    if (interactor) interactor->Init(_diContainer, _data, *_fromStation, *_toStation);
    return interactor;
}

// ---- Wagons and events ----

template <class Record>
bool WagonOrderQuestWorker<Record>::IsCanStartQuest(const Data::Configs::SideQuestDataPtr& data) {
    auto record = std::dynamic_pointer_cast<const Record>(data);
    auto* map = Map();
    if (!record || !map || !Train()) return false;
    // The virtual call lets each kind set its own zone distance: wagon orders use the limit that
    // also applies between zone and destination, event orders the one between train and station.
    const auto route = FindWagonRoute(*record, ActiveStations(), *map, _diContainer, TrainPosition(),
                                      ZoneDistanceFromTrain(*record), _questWagonAreaViewType);
    if (!route) return false;
    _data = record;
    _myCurrentQuestData = data;
    _toStation = route->To;
    // The handle holds the game object that owns the transform, whether zone or station;
    // TargetPoint goes back from it to the transform.
    _targetPoint = &route->Origin->gameObject();
    _questWagonAreaViewType = route->Look;
    return true;
}

// An empty handle gives null, which both CreateInteractor methods treat as a reason to make
// nothing.
template <class Record>
Engine::Transform* WagonOrderQuestWorker<Record>::TargetPoint() const {
    auto* point = _targetPoint.Get();
    return point ? &point->transform() : nullptr;
}

// The template's method bodies live in this source file, so other files can link only to the
// record types instantiated here. A new wagon-like order needs its own line, placed after the
// bodies.
template class WagonOrderQuestWorker<Data::Configs::DeliveryWagons>;
template class WagonOrderQuestWorker<Data::Configs::EventQuest>;

// The interactor stands where the wagon waits, and the station reaches it through Init.
BaseQuestWorldInteractor* DeliveryWagonsQuestWorker::CreateInteractor() {
    auto* targetPoint = TargetPoint();
    if (!_data || !_toStation || !targetPoint) return nullptr;
    auto* interactor = Spawn<DeliveryWagonQuestInteractor>(_diContainer, Type(), *targetPoint);
    if (!interactor) return nullptr;
    interactor->Init(_diContainer, _data, *_toStation);
    interactor->SetViewType(_questWagonAreaViewType);
    return interactor;
}

BaseQuestWorldInteractor* EventQuestWorker::CreateInteractor() {
    // The interactor stands at the station of the incident; the wagon waits at the origin.
    auto* targetPoint = TargetPoint();
    if (!_data || !_toStation || !targetPoint) return nullptr;
    auto* interactor = Spawn<EventQuestInteractor>(_diContainer, Type(), _toStation->transform());
    if (!interactor) return nullptr;
    // Unlike the wagon order, this one has to be told the wagon's spot, because its own position
    // is already the station.
    interactor->Init(_diContainer, _data, *targetPoint, *_toStation);
    interactor->SetViewType(_questWagonAreaViewType);
    return interactor;
}

}  // namespace Game::Runtime::Gameplay::Quests::Side
