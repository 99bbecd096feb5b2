#pragma once
// A pooled particle effect: once played it stays out for its deactivate time in scaled game time
// (plus up to one frame), then returns itself to its pool. Ticked by the per-frame dispatcher.
// One taken and not played by the dispatcher's next tick goes back at that tick, so a forgotten
// Play never leaves an invisible effect out of its pool and ticking for the rest of the scene.
#include "platform/core/Component.h"
#include "platform/data/Record.h"
#include "shared/pools/IPoolableItem.h"
#include "shared/pools/IVfxItem.h"
#include "shared/ticks/ITickEntity.h"

namespace Engine {
class ParticleSystem;
}
namespace Game::Runtime::Services::Entities {
class UpdateEntityService;
}

namespace Game::Runtime::Gameplay::VFX {

class VfxItem final : public Engine::Component,
                      public IVfxItem,
                      public Services::ObjectPool::IPoolableItem<VfxItem>,
                      public Services::Entities::ITickEntity {
public:
    static constexpr const char* TYPE_NAME = "VfxItem";
    // Lets object templates name the component; idempotent.
    static void RegisterTemplateType();

    // Called by the factory at every hand-out: keeps the dispatcher and registers with it.
    void PreInit(Services::Entities::UpdateEntityService& updateService);
    void SetPool(Services::ObjectPool::IPool<VfxItem>& pool) override;
    void Play() override;
    void Reclaim();

    int32_t InstanceID() const override;
    void OnUpdate() override;

    bool IsAlive() const { return _isAlive; }
    bool IsHandedOut() const { return _isHandedOut; }
    float DeactivateTimer() const { return _deactivateTimer; }
    void SetDeactivateTimer(float seconds) { _deactivateTimer = seconds; }

    RAILTRIP_FIELDS(VfxItem, _deactivateTimer)

protected:
    void Awake() override;

private:
    Engine::ParticleSystem* _vfx = nullptr;
    float _deactivateTimer = 1.0f;
    Services::ObjectPool::IPool<VfxItem>* _pool = nullptr;
    Services::Entities::UpdateEntityService* _updateService = nullptr;
    float _timer = 0.0f;
    bool _isAlive = false;
    bool _isHandedOut = false;
};

}  // namespace Game::Runtime::Gameplay::VFX
