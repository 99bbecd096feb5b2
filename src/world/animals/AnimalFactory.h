#pragma once
// Animals made on request, each kind from its template in the configuration's animal list, under
// a container.
#include "frame/config/MainConfig.h"
#include "shared/factories/Factory.h"
#include "world/animals/BaseAnimal.h"

namespace Engine {
class TemplateLibrary;
}

namespace Game::Runtime::Gameplay::World::Animals {

class AnimalFactory final {
public:
    AnimalFactory(const Data::Configs::MainConfig& config, Services::Factories::Factory& factory,
                  Engine::TemplateLibrary& library);

    // Null, with one log line, when no configured template makes an animal of that kind.
    BaseAnimal* GetAnimal(Engine::Transform& container, AnimalType type);

private:
    const Data::Configs::FactoryConfig& _config;
    Services::Factories::Factory& _factory;
    Engine::TemplateLibrary& _library;
};

}  // namespace Game::Runtime::Gameplay::World::Animals
