/*
 * Finds an animal by trial: it goes through the configured names in order, creates an object from
 * each template the library knows, and keeps the first whose BaseAnimal reports the wanted kind.
 */
#include "world/animals/AnimalFactory.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/templates/TemplateLibrary.h"

namespace Game::Runtime::Gameplay::World::Animals {

AnimalFactory::AnimalFactory(const Data::Configs::MainConfig& config, Services::Factories::Factory& factory,
                             Engine::TemplateLibrary& library)
    : _config(config.Factory), _factory(factory), _library(library) {}

BaseAnimal* AnimalFactory::GetAnimal(Engine::Transform& container, AnimalType type) {
    for (const auto& name : _config.Animals) {
        const auto* prefab = _library.Find(name);
        if (!prefab) continue;
        // The kind is known only from a live component, so an object has to be made before it can
        // be checked; a mismatch is destroyed below.
        auto& object = _factory.CreateObject(*prefab, &container);
        if (auto* animal = object.GetComponent<BaseAnimal>(); animal && animal->Type() == type) return animal;
        Engine::GameObject::Destroy(&object);
    }
    Engine::Log::Warning("[AnimalFactory] No animal template of kind {}", static_cast<int32_t>(type));
    return nullptr;
}

}  // namespace Game::Runtime::Gameplay::World::Animals
