#include "shared/ticks/UpdateEntityService.h"

#include <algorithm>

namespace Game::Runtime::Services::Entities {

// The id is taken at the call: it is fixed for the life of the scene object, and an entity that
// registers and unregisters before the next tick may be gone by then.
void UpdateEntityService::AddUpdate(ITickEntity& entity) {
    _pendingChanges.push_back({entity.InstanceID(), &entity});
}

void UpdateEntityService::RemoveUpdate(ITickEntity& entity) {
    _pendingChanges.push_back({entity.InstanceID(), nullptr});
    // An entity that goes during the walk (destroyed by another one's update) is not called again
    // in it: it may no longer exist.
    if (_walking) _removedInWalk.push_back(entity.InstanceID());
}

void UpdateEntityService::AddFixUpdate(IFixTickEntity& entity) {
    _fixedUpdateEntities.Add(entity.InstanceID(), &entity);
}

void UpdateEntityService::RemoveFixUpdate(IFixTickEntity& entity) {
    _fixedUpdateEntities.Remove(entity.InstanceID());
}

void UpdateEntityService::AddLateUpdate(ILateTickEntity& entity) {
    _lateUpdateEntities.Add(entity.InstanceID(), &entity);
}

void UpdateEntityService::RemoveLateUpdate(ILateTickEntity& entity) {
    _lateUpdateEntities.Remove(entity.InstanceID());
}

void UpdateEntityService::Clear() {
    _updateEntities.Clear();
    _fixedUpdateEntities.Clear();
    _lateUpdateEntities.Clear();
}

void UpdateEntityService::Dispose() { Clear(); }

void UpdateEntityService::ApplyPendingChanges() {
    if (_pendingChanges.empty()) return;
    for (const auto& change : _pendingChanges) {
        if (change.Entity)
            _updateEntities.Add(change.Id, change.Entity);
        else
            _updateEntities.Remove(change.Id);
    }
    _pendingChanges.clear();
}

void UpdateEntityService::Tick() {
    ApplyPendingChanges();
    // Registrations made during the walk only append to the pending list, so the table stands still.
    _walking = true;
    _removedInWalk.clear();
    _updateEntities.ForEach([this](int32_t id, ITickEntity* entity) {
        if (!_removedInWalk.empty() && std::find(_removedInWalk.begin(), _removedInWalk.end(), id) != _removedInWalk.end())
            return;
        entity->OnUpdate();
    });
    _walking = false;
    _removedInWalk.clear();
}

void UpdateEntityService::FixedTick() { SafeIterate(_fixedUpdateEntities, &IFixTickEntity::OnFixedUpdate); }

void UpdateEntityService::LateTick() { SafeIterate(_lateUpdateEntities, &ILateTickEntity::OnLateUpdate); }

template <class TEntity>
void UpdateEntityService::SafeIterate(const TickTable<TEntity>& table, void (TEntity::*call)()) {
    _keysCached.clear();
    table.CopyKeys(_keysCached);
    for (int32_t id : _keysCached) {
        if (TEntity* entity = table.Find(id)) (entity->*call)();
    }
}

}  // namespace Game::Runtime::Services::Entities
