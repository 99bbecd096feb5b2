/*
 * Makes a new object on each call through Make, which finds the named template and copies it under
 * the container. Get and GetSpecial then set the pose of the copy, while GetSkin leaves it as it
 * was instanced. Callers have to expect null when a template or skin entry is not found.
 */
#include "shared/factories/TrainWagonFactory.h"

namespace Game::Runtime::Services::Factories {

TrainWagonFactory::TrainWagonFactory(const Data::Configs::MainConfig& config, Factory& factory)
    : _config(config.Factory), _factory(factory) {}

Engine::GameObject* TrainWagonFactory::Make(const std::string& name, Engine::Transform& container) {
    auto prefab = _factory.FindTemplate(name);
    if (!prefab) return nullptr;
    return &_factory.CreateObject(*prefab, &container);
}

Engine::GameObject* TrainWagonFactory::Get(Engine::Transform& container) {
    Engine::GameObject* wagon = Make(_config.Wagons.SimpleWagonPrefab, container);
    // Posed after parenting, so an offset stored in the template does not shift the wagon away
    // from the container.
    if (wagon) wagon->transform().SetPositionAndRotation(container.Position(), container.Rotation());
    return wagon;
}

Engine::GameObject* TrainWagonFactory::GetSpecial(Engine::Transform& container, const glm::vec3& position,
                                                  const glm::quat& rotation) {
    Engine::GameObject* wagon = Make(_config.Wagons.QuestWagonPrefab, container);
    if (wagon) wagon->transform().SetPositionAndRotation(position, rotation);
    return wagon;
}

Engine::GameObject* TrainWagonFactory::GetSkin(int32_t trainId, Engine::Transform& container) {
    const auto* prefab = _config.Wagons.GetSkinPrefab(trainId);
    if (!prefab) {
        Engine::Log::Error("[TrainWagonFactory] No train skins in the configuration");
        return nullptr;
    }
    // A skin entry whose template is not in the library still ends in null, with FindTemplate's
    // error line.
    return Make(*prefab, container);
}

}  // namespace Game::Runtime::Services::Factories
