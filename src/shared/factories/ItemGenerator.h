#pragma once
// The one facade through which the game asks for spawned objects. It adds only what the
// factories need from the scene: the world container as parent of world objects and the pose of
// a spawn point.
#include "frame/constants/SpecialWagonType.h"
#include "shared/factories/Factory.h"
#include "shared/factories/TrainWagonFactory.h"
#include "shared/factories/UIElementFactory.h"
#include "shared/factories/VfxFactory.h"

namespace Game::Runtime::Services::Items {

class ItemGenerator final {
public:
    ItemGenerator(Factories::TrainWagonFactory& wagonFactory, Factories::VfxFactory& vfxFactory,
                  Factories::UIElementFactory& uiElementFactory, Factories::Factory& factory);

    // The world root's container; set by the start sequence once the world root stands.
    void SetWorldContainer(Engine::Transform& container);
    Engine::Transform* WorldContainer() const;

    Gameplay::VFX::IVfxItem* GetVFX(Data::VFXType type, const glm::vec3& position, const glm::quat& rotation);
    Engine::GameObject* GetWagon();
    // Every kind comes from the one quest wagon template; the kind chooses nothing here.
    Engine::GameObject* GetSpecialWagon(Data::SpecialWagonType type, const Engine::Transform& spawnPoint);
    Engine::GameObject* GetTrainSkin(int32_t trainId);
    // A new window of the class under the windows root (with injection); null when none is configured.
    Engine::GameObject* GetWindow(std::type_index windowClass, Engine::Transform& windowsRoot);

private:
    Engine::Transform* RequireContainer(std::string_view operation) const;

    Factories::TrainWagonFactory& _wagonFactory;
    Factories::VfxFactory& _vfxFactory;
    Factories::UIElementFactory& _uiElementFactory;
    Factories::Factory& _factory;
    Engine::Handle<Engine::GameObject> _worldContainer;
};

}  // namespace Game::Runtime::Services::Items
