#pragma once
// Wagons, the quest wagon and train skins, new copies each (not pooled). The wagon and skin
// components belong to the train; until they are known here the copies are handed out as objects.
#include "frame/config/MainConfig.h"
#include "shared/factories/Factory.h"

namespace Game::Runtime::Services::Factories {

class TrainWagonFactory final {
public:
    TrainWagonFactory(const Data::Configs::MainConfig& config, Factory& factory);

    // At the container's position and rotation, under it.
    Engine::GameObject* Get(Engine::Transform& container);
    // Every special wagon is the quest wagon; the kind chooses nothing.
    Engine::GameObject* GetSpecial(Engine::Transform& container, const glm::vec3& position, const glm::quat& rotation);
    // The first skin entry of the train id, else the first entry's; under the container, not placed.
    Engine::GameObject* GetSkin(int32_t trainId, Engine::Transform& container);

private:
    Engine::GameObject* Make(const std::string& name, Engine::Transform& container);

    const Data::Configs::FactoryConfig& _config;
    Factory& _factory;
};

}  // namespace Game::Runtime::Services::Factories
