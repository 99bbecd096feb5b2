#pragma once
// One shared per-frame call for plain game objects (the train, stations, units, pooled effects)
// instead of an engine callback each. Changes to the per-frame table wait for the start of the
// next tick, so an entity may register or unregister anyone, itself included, from its own
// OnUpdate; of several changes to one entity before a tick, the last one counts. The physics-step
// and late tables change at once and are walked over a snapshot of their keys.
#include "platform/di/Hooks.h"
#include "shared/ticks/IFixTickEntity.h"
#include "shared/ticks/ILateTickEntity.h"
#include "shared/ticks/ITickEntity.h"
#include "shared/ticks/TickTable.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Game::Runtime::Services::Entities {

class UpdateEntityService final : public Engine::Di::ITickable,
                                  public Engine::Di::IFixedTickable,
                                  public Engine::Di::ILateTickable,
                                  public Engine::Di::IDisposable {
public:
    using DiInterfaces = Engine::Di::Interfaces<Engine::Di::ITickable, Engine::Di::IFixedTickable,
                                                Engine::Di::ILateTickable, Engine::Di::IDisposable>;

    UpdateEntityService() = default;

    // Both take effect at the start of the next tick, that tick's walk included.
    void AddUpdate(ITickEntity& entity);
    void RemoveUpdate(ITickEntity& entity);

    void AddFixUpdate(IFixTickEntity& entity);
    void RemoveFixUpdate(IFixTickEntity& entity);
    void AddLateUpdate(ILateTickEntity& entity);
    void RemoveLateUpdate(ILateTickEntity& entity);

    // Empties the live tables; changes still waiting for the next tick are kept.
    void Clear();
    void Dispose() override;

    void Tick() override;
    void FixedTick() override;
    void LateTick() override;

    size_t UpdateCount() const { return _updateEntities.Count(); }
    bool IsUpdating(int32_t instanceId) const { return _updateEntities.Contains(instanceId); }

private:
    // A registration carries its entity; a removal carries none.
    struct PendingChange {
        int32_t Id;
        ITickEntity* Entity;
    };

    void ApplyPendingChanges();
    template <class TEntity>
    void SafeIterate(const TickTable<TEntity>& table, void (TEntity::*call)());

    TickTable<ITickEntity> _updateEntities;
    TickTable<IFixTickEntity> _fixedUpdateEntities;
    TickTable<ILateTickEntity> _lateUpdateEntities;
    std::vector<int32_t> _keysCached;
    std::vector<PendingChange> _pendingChanges;  // in call order
    std::vector<int32_t> _removedInWalk;         // removed while the per-frame table is walked
    bool _walking = false;
};

}  // namespace Game::Runtime::Services::Entities
