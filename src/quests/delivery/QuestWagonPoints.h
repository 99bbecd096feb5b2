#pragma once
// What the wagon-carrying quests share: placing a pickup area with its waiting wagon (and the
// wagon's cargo) at each point of a quest's list, coupling a picked-up wagon to the train, and
// the nearest-anchor search the autopilot and the camera use.
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "quests/config/QuestParts.h"

#include <glm/vec3.hpp>

#include <functional>
#include <map>
#include <vector>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine
namespace Game::Runtime::Gameplay::Train {
class SpecialWagonController;
}

namespace Game::Runtime::Gameplay::Quests {

class QuestWagonPickupArea;
class QuestWorkerDataProvider;

// Handles: the area, its wagon and the zone or station it stands at go with their scene.
struct QuestWagonPickup {
    Engine::Handle<QuestWagonPickupArea> Area;
    Engine::Handle<Train::SpecialWagonController> Wagon;
    Engine::Handle<Engine::GameObject> Anchor;
};

class QuestWagonPoints {
public:
    // An area with its wagon at the point (a quest zone by its place in the location's list, or a
    // station); nothing, with one log line, when the point names nothing in this world.
    static std::optional<QuestWagonPickup> Place(const QuestWorkerDataProvider& data,
                                                 const Data::Configs::PointWagons& point);
    // The points of the list from `first` on, each waiting wagon with a small arrow over it; a
    // pickup calls back with its area (the subscriptions go into the bag).
    static std::vector<QuestWagonPickup> PlaceFrom(const QuestWorkerDataProvider& data,
                                                   const std::vector<Data::Configs::PointWagons>& points, int32_t first,
                                                   Engine::SubscriptionBag& subscriptions,
                                                   std::function<void(QuestWagonPickupArea*)> onPickedUp);
    // The arrows over the wagons still waiting (of areas still alive) go.
    static void HideArrows(const QuestWorkerDataProvider& data, const std::vector<QuestWagonPickup>& pickups);
    // The wagon goes onto the train with its animation; the area goes 2 s later.
    static void Couple(const QuestWorkerDataProvider& data, QuestWagonPickup& pickup);
    // Destroys the waiting wagon and its area at once (the quest's scene is cleared).
    static void Discard(QuestWagonPickup& pickup);
    static Engine::Transform* NearestAnchor(const QuestWorkerDataProvider& data,
                                            const std::vector<QuestWagonPickup>& pickups);
    static glm::vec3 TrainPosition(const QuestWorkerDataProvider& data);
};

}  // namespace Game::Runtime::Gameplay::Quests
