/*
 * Creates passengers in two ways. Those made at the station's spawn point are listed and sent
 * walking to the platform, while those made at a given point are only returned, neither listed nor
 * moved. The walking coroutines look their unit up in the list before every attempt, so delisting
 * a unit ends its search.
 */
#include "stations/StationUnitSpawner.h"

#include "platform/core/GameObject.h"
#include "stations/StationController.h"
#include "stations/units/IUnit.h"
#include "shared/factories/ItemGenerator.h"

#include <algorithm>

namespace Game::Runtime::Gameplay::Stations {

StationUnitSpawner::StationUnitSpawner(StationController& station, Services::Items::ItemGenerator& itemGenerator,
                                       const Data::Configs::StationConfig::StationNavigationConfig& navigation)
    : _station(station),
      _itemGenerator(itemGenerator),
      _navigationProvider(station, navigation),
      _cts(std::make_unique<Engine::CancellationTokenSource>()) {}

StationUnitSpawner::~StationUnitSpawner() { Dispose(); }

Units::IUnit* StationUnitSpawner::SpawnUnit() {
    auto* unit = _itemGenerator.GetPassengerUnit<Units::IUnit>(_station.SpawnPoint());
    if (!unit) return nullptr;
    // Listed before the walk starts, because the coroutine ends at once for a unit it does not
    // find in the list.
    _unitsOnStation.push_back(unit);
    TryMovePassengerToRandomPlatformPoint(*unit);
    return unit;
}

Units::IUnit* StationUnitSpawner::SpawnQuestUnit(Data::QuestPassengerType type) {
    auto* unit = _itemGenerator.GetQuestPassengerUnit<Units::IUnit>(type, _station.SpawnPoint());
    if (!unit) return nullptr;
    _unitsOnStation.push_back(unit);
    TryMovePassengerToRandomPlatformPoint(*unit);
    return unit;
}

Units::IUnit* StationUnitSpawner::SpawnUnitAtPosition(const glm::vec3& point) {
    return _itemGenerator.GetPassengerUnitAt<Units::IUnit>(point, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

Units::IUnit* StationUnitSpawner::SpawnQuestUnitAtPosition(Data::QuestPassengerType type, const glm::vec3& point) {
    return _itemGenerator.GetQuestPassengerUnit<Units::IUnit>(type, point, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void StationUnitSpawner::RemoveUnit(Units::IUnit& unit) {
    _unitsOnStation.erase(std::remove(_unitsOnStation.begin(), _unitsOnStation.end(), &unit), _unitsOnStation.end());
}

void StationUnitSpawner::TryMovePassengerToRandomPlatformPoint(Units::IUnit& unit) {
    // After Dispose there is no token to tie a walk to, so the unit stays where it is.
    if (!_cts) return;
    _navigationProvider.MoveToPlatformAsync(&unit, _cts->Token(), &_unitsOnStation).Forget();
}

void StationUnitSpawner::ClearContainer() {
    auto& point = _station.SpawnPoint();
    // Works on the spawn point's children in the scene; the unit list is not changed here.
    const auto children = point.Children();
    for (auto* child : children) Engine::GameObject::Destroy(&child->gameObject());
}

// May run twice, by hand and again from the destructor: the second call finds an empty list and no
// token source.
void StationUnitSpawner::Dispose() {
    _unitsOnStation.clear();
    if (_cts) {
        _cts->Cancel();
        _cts.reset();
    }
}

}  // namespace Game::Runtime::Gameplay::Stations
