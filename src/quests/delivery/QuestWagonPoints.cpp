/*
 * Builds, couples and discards the pickup places of wagon quests, and finds the one nearest to the
 * train. Place makes a single pickup, an area with a wagon and possibly cargo, and PlaceFrom
 * repeats it over a list while adding arrows and subscriptions. The caller keeps the resulting
 * pickups and passes each to Couple when it is collected or to Discard when the quest is cleared.
 * Nothing is stored here between calls.
 */
#include "quests/delivery/QuestWagonPoints.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "quests/main/QuestWorkerDataProvider.h"
#include "quests/workers/QuestGuidance.h"
#include "quests/world/QuestItem.h"
#include "quests/world/QuestWagonPickupArea.h"
#include "shared/factories/ItemGenerator.h"
#include "stations/StationController.h"
#include "train/TrainController.h"
#include "train/interactor/TrainWorldInteractor.h"
#include "train/wagons/SpecialWagonController.h"
#include "world/map/MapController.h"
#include "world/quests/QuestZone.h"

namespace Game::Runtime::Gameplay::Quests {

// Returns nothing if the map, the item generator, the anchor or the area is missing. A missing
// wagon is no failure: the pickup then comes back with a null wagon handle.
std::optional<QuestWagonPickup> QuestWagonPoints::Place(const QuestWorkerDataProvider& data,
                                                        const Data::Configs::PointWagons& point) {
    if (!data.MapController || !data.ItemGenerator) return std::nullopt;
    Engine::Transform* anchor = nullptr;
    Stations::StationController* station = nullptr;
    // Used for station points; a valid quest zone replaces it with its own view.
    auto look = data.MapController->DefaultQuestZoneView;
    if (point.Point == Data::PointType::QuestZone) {
        const auto& zones = data.MapController->QuestZones();
        const auto index = static_cast<size_t>(point.QuestZone);
        // The index is checked at both ends and the slot for null. With 4 zones, 3 is the last
        // index accepted, while 4 or -1 leaves the anchor null and ends in the warning. A bad zone
        // index does not fall back to the station id.
        if (static_cast<int32_t>(point.QuestZone) >= 0 && index < zones.size() && zones[index]) {
            anchor = &zones[index]->transform();
            look = zones[index]->ViewType();
        }
    } else if (auto* found = data.MapController->GetStationByID(point.StationID)) {
        station = found;
        anchor = &station->transform();
    }
    if (!anchor) {
        Engine::Log::Warning("[QuestWagonPoints] The wagon point names no zone or station of this location; it is left out");
        return std::nullopt;
    }
    auto* area = data.ItemGenerator->GetQuestWagonPickupArea<QuestWagonPickupArea>(*anchor);
    if (!area) return std::nullopt;
    // The wagon waits on the side of the track away from the platform.
    if (station && station->PlatformSpawnPosition && station->PlatformSpawnPosition->LocalPosition().x > 0.0f)
        area->transform().SetRotation(anchor->Rotation() * Engine::EulerToQuat({0.0f, 180.0f, 0.0f}));
    area->SetViewType(look);
    area->Init(1.0f, true);
    Train::SpecialWagonController* wagon = nullptr;
    if (area->WagonSpawnPoint)
        if (auto* object = data.ItemGenerator->GetSpecialWagon(point.WagonType, *area->WagonSpawnPoint))
            wagon = object->GetComponent<Train::SpecialWagonController>();
    if (wagon) {
        wagon->SetView(point.WagonType);
        // Cargo is added only if the point asks for it and the wagon has a place for it; otherwise
        // the wagon waits without any.
        if (point.IsItemWagon())
            if (auto* itemPoint = wagon->ItemSpawnPoint()) data.ItemGenerator->GetQuestItem<QuestItem>(point.Item, *itemPoint);
    }
    // The anchor is the zone or station object, not the area, so distance searches measure to
    // that.
    return QuestWagonPickup{area, wagon, &anchor->gameObject()};
}

std::vector<QuestWagonPickup> QuestWagonPoints::PlaceFrom(const QuestWorkerDataProvider& data,
                                                          const std::vector<Data::Configs::PointWagons>& points,
                                                          int32_t first, Engine::SubscriptionBag& subscriptions,
                                                          std::function<void(QuestWagonPickupArea*)> onPickedUp) {
    std::vector<QuestWagonPickup> placed;
    // Clamped before the cast, because a negative value would become a huge index and skip the
    // whole list. With 5 points, first = 2 places indices 2 to 4, and first = 5 places none.
    for (size_t i = static_cast<size_t>(std::max(first, 0)); i < points.size(); ++i) {
        auto pickup = Place(data, points[i]);
        // The result can be shorter than the remaining list, so callers should count what was
        // placed, not the configured points.
        if (!pickup) continue;
        // The bag belongs to the caller, and clearing it ends the callbacks of all these areas
        // together.
        subscriptions += pickup->Area->WagonPickupCompletedEvent.Subscribe(onPickedUp);
        if (pickup->Area->WagonSpawnPoint)
            QuestGuidance::ShowArrow(data, *pickup->Area->WagonSpawnPoint, ArrowSize::Small, ArrowHeight::Default);
        placed.push_back(*pickup);
    }
    return placed;
}

void QuestWagonPoints::HideArrows(const QuestWorkerDataProvider& data, const std::vector<QuestWagonPickup>& pickups) {
    for (const auto& pickup : pickups)
        if (auto* area = pickup.Area.Get(); area && area->WagonSpawnPoint) QuestGuidance::HideArrow(data, *area->WagonSpawnPoint);
}

// The area is reclaimed even when there is no train or no wagon. The handles in the pickup are
// left as they are, so the caller must take it off its waiting list.
void QuestWagonPoints::Couple(const QuestWorkerDataProvider& data, QuestWagonPickup& pickup) {
    if (pickup.Area) pickup.Area->Reclaim(2.0f);
    Train::TrainController* train = data.Container ? data.Container->TryResolve<Train::TrainController>() : nullptr;
    if (train && pickup.Wagon) train->AddSpecialWagon(*pickup.Wagon, true);
}

void QuestWagonPoints::Discard(QuestWagonPickup& pickup) {
    if (pickup.Wagon) pickup.Wagon->Reclaim();
    if (pickup.Area) pickup.Area->Reclaim();
    // Emptying the handles makes a second call on the same pickup do nothing.
    pickup = {};
}

glm::vec3 QuestWagonPoints::TrainPosition(const QuestWorkerDataProvider& data) {
    // Without a train interactor the origin stands in, so the nearest searches then measure from
    // there.
    return data.TrainInteractor ? data.TrainInteractor->Position() : glm::vec3(0.0f);
}

// Returns null when no pickup has a living anchor. Squared distances are compared, so an offset of
// (6, 0, 8) counts as 100, and of equally distant anchors the earlier one is kept.
Engine::Transform* QuestWagonPoints::NearestAnchor(const QuestWorkerDataProvider& data,
                                                   const std::vector<QuestWagonPickup>& pickups) {
    const glm::vec3 from = TrainPosition(data);
    Engine::Transform* best = nullptr;
    float bestDistance = 0.0f;
    for (const auto& pickup : pickups) {
        auto* anchor = pickup.Anchor.Get();
        if (!anchor) continue;
        const glm::vec3 d = anchor->transform().Position() - from;
        const float distance = glm::dot(d, d);
        if (!best || distance < bestDistance) {
            best = &anchor->transform();
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace Game::Runtime::Gameplay::Quests
