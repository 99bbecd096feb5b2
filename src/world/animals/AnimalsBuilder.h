#pragma once
// The animals of a world template: camels on the location's unpaved paths, each path walked as a
// loop (out along one side, back along the other), ticked by one AnimalController.
#include "platform/templates/ObjectTemplate.h"
#include "world/build/WorldLayout.h"

namespace Engine {
class GameObject;
}

namespace Game::Runtime::Gameplay::World::Animals {

class AnimalsBuilder {
public:
    static constexpr const char* CamelTemplateName = "animals/Camel";
    static constexpr int CamelsPerPath = 2;

    static void Build(const WorldLayout& layout, Engine::GameObject& root, bool withMeshes);
    static Engine::ObjectTemplate CamelTemplate(bool withMeshes = true);
};

}  // namespace Game::Runtime::Gameplay::World::Animals
