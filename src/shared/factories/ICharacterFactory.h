#pragma once
// What the item facade needs of the character factory, which lives with the stations' units:
// each spawn hands back the unit's root component, and the facade's callers name its class.
#include "frame/constants/QuestPassengerType.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {
class Component;
class Transform;
}  // namespace Engine

namespace Game::Runtime::Services::Factories {

class ICharacterFactory {
public:
    virtual ~ICharacterFactory() = default;
    // An ordinary passenger of the location's own look, popping up at the point's pose.
    virtual Engine::Component* SpawnPassenger(const Engine::Transform& spawnPoint) = 0;
    // The same look at a bare point without the spawn pop (a passenger who leaves the train).
    virtual Engine::Component* SpawnPassengerAt(const glm::vec3& position, const glm::quat& rotation) = 0;
    virtual Engine::Component* SpawnQuestPassenger(Data::QuestPassengerType type, const glm::vec3& position,
                                                   const glm::quat& rotation) = 0;
    virtual Engine::Component* SpawnDropUnit(const glm::vec3& position, const glm::quat& rotation) = 0;
    // A conductor at the world container's position; nothing in the game asks for one yet.
    virtual Engine::Component* SpawnConductorUnit() = 0;
};

}  // namespace Game::Runtime::Services::Factories
