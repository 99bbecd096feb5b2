/*
 * Mirrors the notifier system's HasNotification onto the mark, on each enable and on each state
 * event while enabled.
 */
#include "economy/ui/offers/ShopIconNotifier.h"

#include "economy/shop/ShopNotifierSystem.h"
#include "platform/core/GameObject.h"
#include "platform/di/Container.h"

namespace Game::Runtime::UI {

void ShopIconNotifier::InjectDependencies(Engine::Di::Container& container) {
    _system = container.TryResolve<Services::Economy::ShopNotifierSystem>();
    // If the component was enabled before injection, OnEnable had no system to subscribe to, so it
    // is run again here.
    if (IsActiveAndEnabled()) OnEnable();
}

void ShopIconNotifier::OnEnable() {
    if (!_system) return;
    _subscription = _system->OnUpdateState.Subscribe([this] { UpdateState(); });
    UpdateState();
}

void ShopIconNotifier::OnDisable() { _subscription.Reset(); }

void ShopIconNotifier::UpdateState() {
    if (_notification && _system) _notification->SetActive(_system->HasNotification());
}

}  // namespace Game::Runtime::UI
