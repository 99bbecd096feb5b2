#pragma once
// Takes ordinary and quest passengers from their pool, places them at a spawn point under the
// world container and prepares them for ticking.
#include "frame/constants/QuestPassengerType.h"
#include "platform/di/Hooks.h"
#include "shared/factories/Factory.h"
#include "shared/pools/UniversalPoolGO.h"
#include "stations/units/SimplePassenger.h"

#include <memory>

namespace Game::Runtime::Services::Entities {
class UpdateEntityService;
}

namespace Game::Runtime::Gameplay::Units {

class PassengerUnitFactory final : public Engine::Di::IDisposable {
public:
    using DiInterfaces = Engine::Di::Interfaces<Engine::Di::IDisposable>;
    using Pool = Services::ObjectPool::UniversalPoolGO<SimplePassenger>;
    static constexpr const char* POOL_NAME = "Unit_POOL";

    PassengerUnitFactory(Services::Entities::UpdateEntityService& updateService, Services::Factories::Factory& factory);

    // Parent of spawned passengers; none keeps them at the scene root.
    void SetWorldContainer(Engine::Transform* container) { _worldContainer = container ? &container->gameObject() : nullptr; }

    // The passenger at the point's pose, with its spawn pop; null when the pool cannot make one.
    IUnit* GetPassengerUnit(const Engine::Transform& spawnPoint);
    IUnit* GetPassengerUnitAt(const glm::vec3& position, const glm::quat& rotation, bool animate);
    // Quest passengers share the ordinary figure until their own look exists; they keep the type
    // on their travel card and skip the spawn pop.
    IUnit* GetQuestPassengerUnit(Data::QuestPassengerType type, const glm::vec3& position, const glm::quat& rotation);

    Pool* PassengerPool() const { return _pool.get(); }
    void Dispose() override;

    static Engine::ObjectTemplate PassengerTemplate();

private:
    SimplePassenger* Take(const glm::vec3& position, const glm::quat& rotation);

    Services::Entities::UpdateEntityService& _updateService;
    Services::Factories::Factory& _factory;
    Engine::Handle<Engine::GameObject> _worldContainer;
    std::unique_ptr<Pool> _pool;
};

}  // namespace Game::Runtime::Gameplay::Units
