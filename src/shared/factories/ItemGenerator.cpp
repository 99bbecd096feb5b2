/*
 * Passes each request on to the factory that makes the object and hands its result back unchanged.
 * Wagons and train skins go through RequireContainer, so SetWorldContainer has to run before them;
 * until then they give an error line and null. Effects and windows do not depend on it. The
 * factories are held by reference and must outlive this object.
 */
#include "shared/factories/ItemGenerator.h"

namespace Game::Runtime::Services::Items {

ItemGenerator::ItemGenerator(Factories::TrainWagonFactory& wagonFactory, Factories::VfxFactory& vfxFactory,
                             Factories::UIElementFactory& uiElementFactory,
                             Factories::QuestTriggerFactory& questTriggerFactory, Factories::Factory& factory)
    : _wagonFactory(wagonFactory),
      _vfxFactory(vfxFactory),
      _uiElementFactory(uiElementFactory),
      _questTriggerFactory(questTriggerFactory),
      _factory(factory) {}

Factories::ICharacterFactory* ItemGenerator::Characters(std::string_view operation) {
    // The character factory is the stations' and is bound after this facade; it is looked up on use.
    auto* characters = _factory.Container().TryResolve<Factories::ICharacterFactory>();
    if (!characters) Engine::Log::Error("[ItemGenerator] {}: the scope has no character factory", operation);
    return characters;
}

Engine::GameObject* ItemGenerator::GetWindow(std::type_index windowClass, Engine::Transform& windowsRoot) {
    return _uiElementFactory.GetWindow(windowClass, windowsRoot);
}

// Keeps a handle to the object instead of the transform's address, so WorldContainer asks it again
// on each call and gives null when the handle yields nothing.
void ItemGenerator::SetWorldContainer(Engine::Transform& container) { _worldContainer = &container.gameObject(); }

Engine::Transform* ItemGenerator::WorldContainer() const {
    auto* object = _worldContainer.Get();
    return object ? &object->transform() : nullptr;
}

// For operations that cannot work without a parent. The quest areas and point zones pass
// WorldContainer() on directly, so a null there is handed over as the parent without an error
// line.
Engine::Transform* ItemGenerator::RequireContainer(std::string_view operation) const {
    Engine::Transform* container = WorldContainer();
    if (!container) Engine::Log::Error("[ItemGenerator] {} before the world container was set", operation);
    return container;
}

Gameplay::VFX::IVfxItem* ItemGenerator::GetVFX(Data::VFXType type, const glm::vec3& position,
                                               const glm::quat& rotation) {
    return _vfxFactory.Get(type, position, rotation);
}

Engine::GameObject* ItemGenerator::GetWagon() {
    Engine::Transform* container = RequireContainer("GetWagon");
    return container ? _wagonFactory.Get(*container) : nullptr;
}

Engine::GameObject* ItemGenerator::GetSpecialWagon(Data::SpecialWagonType, const Engine::Transform& spawnPoint) {
    Engine::Transform* container = RequireContainer("GetSpecialWagon");
    // The container is only the parent here; the pose is the spawn point's, whereas GetWagon
    // stands its wagon at the container itself.
    return container ? _wagonFactory.GetSpecial(*container, spawnPoint.Position(), spawnPoint.Rotation()) : nullptr;
}

Engine::GameObject* ItemGenerator::GetTrainSkin(int32_t trainId) {
    Engine::Transform* container = RequireContainer("GetTrainSkin");
    return container ? _wagonFactory.GetSkin(trainId, *container) : nullptr;
}

}  // namespace Game::Runtime::Services::Items
