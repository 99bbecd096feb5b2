/*
 * Holds the passengers that take up room on one platform, together with the cancellation source
 * that bounds their searches for a spot. Units leave the list through RemoveUnit or Dispose, and
 * neither destroys them. The navigation provider reads this same list both to keep passengers
 * apart and to notice one that has gone.
 */
#pragma once
// Takes a station's passengers from the item generator and sends new ones to a free spot of
// the platform.
#include "frame/config/StationConfig.h"
#include "frame/constants/QuestPassengerType.h"
#include "platform/async/Async.h"
#include "stations/StationNavigationProvider.h"

#include <memory>
#include <vector>

namespace Game::Runtime::Gameplay::Units {
class IUnit;
}  // namespace Game::Runtime::Gameplay::Units
namespace Game::Runtime::Services::Items {
class ItemGenerator;
}  // namespace Game::Runtime::Services::Items

namespace Game::Runtime::Gameplay::Stations {

class StationController;

class StationUnitSpawner {
public:
    StationUnitSpawner(StationController& station, Services::Items::ItemGenerator& itemGenerator,
                       const Data::Configs::StationConfig::StationNavigationConfig& navigation);
    ~StationUnitSpawner();

    Units::IUnit* SpawnUnit();
    Units::IUnit* SpawnQuestUnit(Data::QuestPassengerType type);
    Units::IUnit* SpawnUnitAtPosition(const glm::vec3& point);
    Units::IUnit* SpawnQuestUnitAtPosition(Data::QuestPassengerType type, const glm::vec3& point);
    void RemoveUnit(Units::IUnit& unit);
    void TryMovePassengerToRandomPlatformPoint(Units::IUnit& unit);
    void ClearContainer();
    void Dispose();

    const std::vector<Units::IUnit*>& Units() const { return _unitsOnStation; }

private:
    StationController& _station;
    Services::Items::ItemGenerator& _itemGenerator;
    StationNavigationProvider _navigationProvider;
    // Null once disposed, which is how later move requests are turned away.
    std::unique_ptr<Engine::CancellationTokenSource> _cts;
    // Running coroutines keep this vector's address, so it must stay in place until they are
    // cancelled.
    std::vector<Units::IUnit*> _unitsOnStation;
};

}  // namespace Game::Runtime::Gameplay::Stations
