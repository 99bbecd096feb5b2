#pragma once
// The scene's characters: ordinary passengers (in the current location's own look), quest
// passengers and the figures thrown off the train, each kind from its own pool, placed under the
// world container and prepared for ticking; and the conductor, made one at a time.
#include "frame/constants/QuestPassengerType.h"
#include "platform/di/Hooks.h"
#include "shared/factories/Factory.h"
#include "shared/factories/ICharacterFactory.h"
#include "shared/pools/UniversalPoolGO.h"
#include "stations/units/PushUnit.h"
#include "stations/units/QuestPassenger.h"
#include "stations/units/SimplePassenger.h"

#include <memory>

namespace Engine {
class TemplateLibrary;
}
namespace Game::Runtime::Data::Configs {
struct MainConfig;
}
namespace Game::Runtime::Services::Entities {
class UpdateEntityService;
}

namespace Game::Runtime::Gameplay::Units {

class CharacterFactory final : public Engine::Di::IDisposable, public Services::Factories::ICharacterFactory {
public:
    using DiInterfaces = Engine::Di::Interfaces<Engine::Di::IDisposable, Services::Factories::ICharacterFactory>;
    using Pool = Services::ObjectPool::UniversalPoolGO<SimplePassenger>;
    using QuestPool = Services::ObjectPool::UniversalPoolGO<QuestPassenger>;
    using PushPool = Services::ObjectPool::UniversalPoolGO<PushUnit>;
    static constexpr const char* POOL_NAME = "Unit_POOL";
    static constexpr const char* QUEST_POOL_NAME = "QuestPassenger_POOL";
    static constexpr const char* PUSH_POOL_NAME = "PushUnit_POOL";

    CharacterFactory(Services::Entities::UpdateEntityService& updateService, Services::Factories::Factory& factory);

    // Parent of spawned passengers; none keeps them at the scene root.
    void SetWorldContainer(Engine::Transform* container) { _worldContainer = container ? &container->gameObject() : nullptr; }

    // The passenger at the point's pose, with its spawn pop; null when the pool cannot make one.
    IUnit* GetPassengerUnit(const Engine::Transform& spawnPoint);
    IUnit* GetPassengerUnitAt(const glm::vec3& position, const glm::quat& rotation, bool animate);
    // In the clothes of their kind, without the spawn pop; the type is on their travel card too.
    IUnit* GetQuestPassengerUnit(Data::QuestPassengerType type, const glm::vec3& position, const glm::quat& rotation);
    // A figure thrown off the train, at that pose, ready to be pushed.
    PushUnit* GetDropUnit(const glm::vec3& position, const glm::quat& rotation);

    // The item facade's way in.
    Engine::Component* SpawnPassenger(const Engine::Transform& spawnPoint) override;
    Engine::Component* SpawnPassengerAt(const glm::vec3& position, const glm::quat& rotation) override;
    Engine::Component* SpawnQuestPassenger(Data::QuestPassengerType type, const glm::vec3& position,
                                           const glm::quat& rotation) override;
    Engine::Component* SpawnDropUnit(const glm::vec3& position, const glm::quat& rotation) override;
    Engine::Component* SpawnConductorUnit() override;

    Pool* PassengerPool() const { return _pool.get(); }
    // The template the passenger pool was built from (the current location's own look).
    const std::string& PassengerTemplateName() const { return _passengerTemplateName; }
    void Dispose() override;

    // The location passengers, the moving quest actor and the conductor, under their configured names.
    static void RegisterTemplates(Engine::TemplateLibrary& library, const Data::Configs::MainConfig& config);
    static Engine::ObjectTemplate PassengerTemplate();
    static Engine::ObjectTemplate QuestPassengerTemplate();
    static Engine::ObjectTemplate PushUnitTemplate();

private:
    // The current location's passenger template as its map entry names it; the plain crowd (one
    // warning) when the scope has no configuration or the name has no template.
    Engine::ObjectTemplate LocationPassengerTemplate();
    SimplePassenger* Take(const glm::vec3& position, const glm::quat& rotation);
    SimplePassenger* TakePassenger(const glm::vec3& position, const glm::quat& rotation, bool animate);
    template <class T>
    void Place(T& unit, const glm::vec3& position, const glm::quat& rotation);

    Services::Entities::UpdateEntityService& _updateService;
    Services::Factories::Factory& _factory;
    Engine::Handle<Engine::GameObject> _worldContainer;
    std::unique_ptr<Pool> _pool;
    std::string _passengerTemplateName;
    std::unique_ptr<QuestPool> _questPassengerPool;
    std::unique_ptr<PushPool> _pushPassengerPool;
};

}  // namespace Game::Runtime::Gameplay::Units
