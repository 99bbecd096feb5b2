#pragma once
// Pooled particle effects, one pool per effect type, built on first use from the first
// configuration entry of that type and kept for the rest of the scene.
#include "frame/config/MainConfig.h"
#include "frame/types/VFXType.h"
#include "platform/di/Hooks.h"
#include "shared/factories/Factory.h"
#include "shared/pools/UniversalPoolGO.h"
#include "shared/pools/VfxItem.h"
#include "shared/ticks/UpdateEntityService.h"

#include <map>
#include <memory>

namespace Game::Runtime::Services::Factories {

class VfxFactory final : public Engine::Di::IDisposable {
public:
    using DiInterfaces = Engine::Di::Interfaces<Engine::Di::IDisposable>;
    using Pool = ObjectPool::UniversalPoolGO<Gameplay::VFX::VfxItem>;

    VfxFactory(const Data::Configs::MainConfig& config, Entities::UpdateEntityService& updateService, Factory& factory);

    // Placed at the pose and left under its pool's holder, registered for ticks; null (one error
    // line) when the configuration has no template of the type.
    Gameplay::VFX::IVfxItem* Get(Data::VFXType type, const glm::vec3& position, const glm::quat& rotation);

    // The type's pool, built on first use; null when it cannot be built.
    Pool* GetPool(Data::VFXType type);
    void Dispose() override;

private:
    const Data::Configs::FactoryConfig& _config;
    Entities::UpdateEntityService& _updateService;
    Factory& _factory;
    std::map<Data::VFXType, std::unique_ptr<Pool>> _vfxPools;
};

}  // namespace Game::Runtime::Services::Factories
