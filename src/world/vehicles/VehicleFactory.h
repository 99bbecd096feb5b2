#pragma once
// The road vehicles: a pool of large and one of small vehicles, each taken out at a spawn pose
// under the world container and made ready for a lane. The templates are the configuration's
// VehicleBigPrefab and VehicleSmallPrefab; their tuning is the scene record vehicle.json.
#include "frame/config/MainConfig.h"
#include "frame/config/VehicleConfig.h"
#include "platform/di/Hooks.h"
#include "platform/templates/ObjectTemplate.h"
#include "shared/factories/Factory.h"
#include "shared/pools/UniversalPoolGO.h"
#include "world/vehicles/VehicleController.h"

#include <memory>
#include <vector>

namespace Engine {
class TemplateLibrary;
}

namespace Game::Runtime::Gameplay::World {

class VehicleFactory final : public Engine::Di::IDisposable {
public:
    using DiInterfaces = Engine::Di::Interfaces<Engine::Di::IDisposable>;
    using Pool = Services::ObjectPool::UniversalPoolGO<VehicleController>;
    static constexpr const char* BIG_POOL_NAME = "VehicleBig_POOL";
    static constexpr const char* SMALL_POOL_NAME = "VehicleSmall_POOL";
    static constexpr const char* BigTemplateName = "traffic/VehicleBig";
    static constexpr const char* SmallTemplateName = "traffic/VehicleSmall";

    VehicleFactory(const Data::Configs::MainConfig& config, Services::Factories::Factory& factory,
                   Engine::TemplateLibrary& library);

    void SetWorldContainer(Engine::Transform* container) { _worldContainer = container ? &container->gameObject() : nullptr; }
    VehicleController* GetBigVehicle(const glm::vec3& position, const glm::quat& rotation);
    VehicleController* GetSmallVehicle(const glm::vec3& position, const glm::quat& rotation);
    void Dispose() override;

    // The code-built templates under their names.
    static void Register(Engine::TemplateLibrary& library);
    static Engine::ObjectTemplate BigTemplate();
    static Engine::ObjectTemplate SmallTemplate();

private:
    VehicleController* Take(std::unique_ptr<Pool>& pool, const std::string& prefab, const char* poolName,
                            bool big, const glm::vec3& position, const glm::quat& rotation);

    const Data::Configs::FactoryConfig& _config;
    Services::Factories::Factory& _factory;
    Engine::TemplateLibrary& _library;
    Data::Configs::VehicleConfig _vehicleConfig;
    Engine::Handle<Engine::GameObject> _worldContainer;
    std::unique_ptr<Pool> _poolBig;
    std::unique_ptr<Pool> _poolSmall;
    std::vector<Engine::Handle<VehicleController>> _handedOut;
};

}  // namespace Game::Runtime::Gameplay::World
