/*
 * Runs one pooled particle effect from hand-out to return. PreInit registers it for updates, Play
 * starts the effect and its timer, and OnUpdate calls Reclaim when the time is up.
 */
#include "shared/pools/VfxItem.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/templates/ComponentRegistry.h"
#include "shared/ticks/UpdateEntityService.h"
#include "shared/time/TimeExtensions.h"

namespace Game::Runtime::Gameplay::VFX {

void VfxItem::RegisterTemplateType() {
    if (!Engine::ComponentRegistry::IsRegistered(TYPE_NAME)) Engine::ComponentRegistry::Register<VfxItem>(TYPE_NAME);
}

void VfxItem::Awake() {
    if (!_vfx) _vfx = gameObject().GetComponentInChildren<Engine::ParticleSystem>(true);
}

void VfxItem::PreInit(Services::Entities::UpdateEntityService& updateService) {
    _updateService = &updateService;
    _isHandedOut = true;
    _updateService->AddUpdate(*this);
}

void VfxItem::SetPool(Services::ObjectPool::IPool<VfxItem>& pool) { _pool = &pool; }

void VfxItem::Play() {
    _isAlive = true;
    _timer = _deactivateTimer;
    if (_vfx) _vfx->Play(true);
}

int32_t VfxItem::InstanceID() const { return gameObject().GetInstanceID(); }

// An item handed out but still not played at its next update is returned as well, so Play must
// follow PreInit before then.
void VfxItem::OnUpdate() {
    if (_isAlive) {
        if (Util::Extensions::TimeExtensions::IsTimeEnd(_timer, _deactivateTimer)) Reclaim();
        return;
    }
    if (!_isHandedOut) return;
    Engine::Log::Warning("[VfxItem] {} was taken and never played; it goes back to its pool", gameObject().Name());
    Reclaim();
}

// The pool comes last because it deactivates the item, or destroys it when full; by then the flags
// are cleared and updates have stopped.
void VfxItem::Reclaim() {
    _isAlive = false;
    _isHandedOut = false;
    if (_updateService) _updateService->RemoveUpdate(*this);
    if (_pool) _pool->Reclaim(*this);
}

}  // namespace Game::Runtime::Gameplay::VFX
