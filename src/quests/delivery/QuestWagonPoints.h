#pragma once
// What the wagon-carrying quests share: placing a pickup area with its waiting wagon (and the
// wagon's cargo) at each point of a quest's list, coupling a picked-up wagon to the train, and
// the nearest-anchor search the autopilot and the camera use.
#include "quests/config/QuestParts.h"

#include <glm/vec3.hpp>

#include <map>
#include <vector>

namespace Engine {
class Transform;
}
namespace Game::Runtime::Gameplay::Train {
class SpecialWagonController;
}

namespace Game::Runtime::Gameplay::Quests {

class QuestWagonPickupArea;
class QuestWorkerDataProvider;

struct QuestWagonPickup {
    QuestWagonPickupArea* Area = nullptr;
    Train::SpecialWagonController* Wagon = nullptr;
    Engine::Transform* Anchor = nullptr;
};

class QuestWagonPoints {
public:
    // An area with its wagon at the point (a quest zone by its place in the location's list, or a
    // station); nothing, with one log line, when the point names nothing in this world.
    static std::optional<QuestWagonPickup> Place(const QuestWorkerDataProvider& data,
                                                 const Data::Configs::PointWagons& point);
    // The wagon goes onto the train with its animation; the area goes 2 s later.
    static void Couple(const QuestWorkerDataProvider& data, QuestWagonPickup& pickup);
    // Destroys the waiting wagon and its area at once (the quest's scene is cleared).
    static void Discard(QuestWagonPickup& pickup);
    static Engine::Transform* NearestAnchor(const QuestWorkerDataProvider& data,
                                            const std::vector<QuestWagonPickup>& pickups);
    static glm::vec3 TrainPosition(const QuestWorkerDataProvider& data);
};

}  // namespace Game::Runtime::Gameplay::Quests
