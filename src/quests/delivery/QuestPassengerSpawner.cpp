/*
 * Turns a configured passenger list into units standing at stations, and answers questions about
 * those still waiting. The functions keep no state: the caller owns the lists and passes them back
 * in. Expand comes first, DropDelivered thins its result, and Spawn creates units from what is
 * left. From then on the returned Units list is searched by NearestWaiting, shortened by Untrack
 * and read by HideArrows.
 */
#include "quests/delivery/QuestPassengerSpawner.h"

#include "frame/constants/GameConstants.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "quests/delivery/QuestWagonPoints.h"
#include "quests/main/QuestWorkerDataProvider.h"
#include "quests/workers/QuestGuidance.h"
#include "stations/StationController.h"
#include "stations/units/IUnit.h"
#include "world/map/MapController.h"

namespace Game::Runtime::Gameplay::Quests {

using Entries = std::vector<std::pair<Data::StationID, Data::QuestPassengerType>>;

// Gives one entry per passenger: a count of 2 for kind A and 1 for kind B becomes A, A, B. A count
// of zero or less adds nothing. Entries of one station block stay together, which spares Spawn
// repeated lookups.
Entries QuestPassengerSpawner::Expand(const Data::Configs::StationPassengersContainer& passengers) {
    Entries out;
    for (const auto& station : passengers.Stations)
        for (const auto& collection : station.Passengers)
            for (int32_t i = 0; i < collection.Count; ++i) out.emplace_back(station.Station, collection.PassengerType);
    return out;
}

// The size is read again on each pass because the list shrinks. From 5 entries with 2 delivered, 3
// remain in their old order. A count above the size empties the list, and zero or less changes
// nothing.
void QuestPassengerSpawner::DropDelivered(Entries& entries, int32_t delivered) {
    for (int32_t i = 0; i < delivered && !entries.empty(); ++i)
        entries.erase(entries.begin() + Engine::Random::Range(0, static_cast<int32_t>(entries.size())));
}

// Tracked and Units grow together, so on return they have equal length and the same index means
// the same passenger. The required amounts in Lines add up to that length too.
SpawnedQuestPassengers QuestPassengerSpawner::Spawn(const QuestWorkerDataProvider& data, const Entries& entries,
                                                   Data::StationID destination) {
    SpawnedQuestPassengers out;
    if (!data.MapController) return out;
    Stations::StationController* station = nullptr;
    std::optional<Data::StationID> stationId;
    for (const auto& [id, type] : entries) {
        // The lookup runs only when the id differs from the previous entry's. The empty optional
        // forces the first one whatever the id is, and a failed lookup is remembered as well, so
        // each such passenger gets its warning without another search.
        if (!stationId || *stationId != id) {
            station = data.MapController->GetStationByID(id);
            stationId = id;
        }
        if (!station) {
            Engine::Log::Warning("[QuestPassengerSpawner] Station {} is not in this location; its quest passenger is left out",
                                 static_cast<int32_t>(id));
            continue;
        }
        Units::IUnit* unit = station->SpawnQuestUnit(type, destination);
        // A passenger that could not be spawned enters none of the lists, so the quest does not
        // wait for it.
        if (!unit) continue;
        QuestGuidance::ShowArrow(data, unit->MyTransform(), ArrowSize::Small, ArrowHeight::Default);
        out.Tracked.push_back(type);
        out.Units.push_back({unit, station});
        const auto kind = Data::GameConstants::SpecialUnits::AsResource(type);
        // Spawning kinds A, B, A gives two lines, A with 2 required and B with 1.
        auto line = std::find_if(out.Lines.begin(), out.Lines.end(), [kind](auto& l) { return l.Required.Type == kind; });
        if (line == out.Lines.end()) out.Lines.push_back({0, {kind, 1}});
        else ++line->Required.Amount;
    }
    return out;
}

Stations::StationController* QuestPassengerSpawner::NearestWaiting(const QuestWorkerDataProvider& data,
                                                                  const TrackedQuestPassengers& units,
                                                                  std::optional<Data::ResourceType> kind) {
    const glm::vec3 from = QuestWagonPoints::TrainPosition(data);
    Stations::StationController* best = nullptr;
    float bestDistance = 0.0f;
    for (const auto& tracked : units) {
        auto* unit = tracked.Unit.Get();
        auto* station = tracked.Station.Get();
        if (!unit || !station) continue;
        if (kind && Data::GameConstants::SpecialUnits::AsResource(unit->MyCard().QuestPassengerType) != *kind) continue;
        const glm::vec3 d = station->Position() - from;
        // The squared distance is enough for comparing and saves the root: an offset of (3, 0, 4)
        // gives 25. On a tie the earlier entry wins, and null comes back when no entry qualifies.
        const float distance = glm::dot(d, d);
        if (!best || distance < bestDistance) {
            best = station;
            bestDistance = distance;
        }
    }
    return best;
}

void QuestPassengerSpawner::HideArrows(const QuestWorkerDataProvider& data, const TrackedQuestPassengers& units) {
    for (const auto& tracked : units)
        if (auto* unit = tracked.Unit.Get()) QuestGuidance::HideArrow(data, unit->MyTransform());
}

bool QuestPassengerSpawner::Untrack(const QuestWorkerDataProvider& data, TrackedQuestPassengers& units,
                                    const Train::Stats::IUnit& boarded) {
    auto it = std::find_if(units.begin(), units.end(), [&boarded](const TrackedQuestPassenger& tracked) {
        // Compares identity, not kind. The cast brings both sides to the same interface type, and
        // a handle that has gone null cannot equal the address of a live unit.
        return static_cast<const Train::Stats::IUnit*>(tracked.Unit.Get()) == &boarded;
    });
    if (it == units.end()) return false;
    // Must come before the erase, which invalidates the iterator.
    QuestGuidance::HideArrow(data, it->Unit->MyTransform());
    units.erase(it);
    return true;
}

}  // namespace Game::Runtime::Gameplay::Quests
