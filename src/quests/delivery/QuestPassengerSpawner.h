#pragma once
// Spawns a quest's passengers at their stations: the configured list expanded in order, less the
// ones already delivered before the last load (chosen at random), each waiting for the train
// with a small arrow over it, counted per resource kind in the order the kinds are first met.
#include "platform/core/Object.h"
#include "quests/config/QuestParts.h"
#include "stations/progression/ResourcesAmounts.h"

#include <map>
#include <vector>

namespace Game::Runtime::Gameplay::Stations {
class StationController;
}
namespace Game::Runtime::Gameplay::Units {
class IUnit;
}
namespace Game::Runtime::Gameplay::Train::Stats {
class IUnit;
}

namespace Game::Runtime::Gameplay::Quests {

class QuestWorkerDataProvider;

// A quest passenger still waiting at its station; both read null once destroyed with their scene.
struct TrackedQuestPassenger {
    Engine::Handle<Units::IUnit> Unit;
    Engine::Handle<Stations::StationController> Station;
};
using TrackedQuestPassengers = std::vector<TrackedQuestPassenger>;

struct SpawnedQuestPassengers {
    std::vector<Data::QuestPassengerType> Tracked;
    TrackedQuestPassengers Units;
    std::vector<Stations::ResourcesAmounts> Lines;  // Available 0, Required = kind and count
};

class QuestPassengerSpawner {
public:
    // Entries (station, kind) of the container in order.
    static std::vector<std::pair<Data::StationID, Data::QuestPassengerType>> Expand(
        const Data::Configs::StationPassengersContainer& passengers);
    // Removes `delivered` entries at uniformly random places.
    static void DropDelivered(std::vector<std::pair<Data::StationID, Data::QuestPassengerType>>& entries,
                              int32_t delivered);
    static SpawnedQuestPassengers Spawn(const QuestWorkerDataProvider& data,
                                        const std::vector<std::pair<Data::StationID, Data::QuestPassengerType>>& entries,
                                        Data::StationID destination);
    // The nearest station where a tracked passenger (of the kind, when given) still waits.
    static Stations::StationController* NearestWaiting(const QuestWorkerDataProvider& data,
                                                       const TrackedQuestPassengers& units,
                                                       std::optional<Data::ResourceType> kind = std::nullopt);
    // Takes the arrow off every passenger still alive; the list stays.
    static void HideArrows(const QuestWorkerDataProvider& data, const TrackedQuestPassengers& units);
    // The boarded passenger leaves the list with its arrow; false when it was none of ours.
    static bool Untrack(const QuestWorkerDataProvider& data, TrackedQuestPassengers& units,
                        const Train::Stats::IUnit& boarded);
};

}  // namespace Game::Runtime::Gameplay::Quests
