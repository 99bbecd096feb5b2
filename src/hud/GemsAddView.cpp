/*
 * Switches a container on or off by a remote flag, at Awake and again when the remote state
 * changes.
 */
#include "hud/GemsAddView.h"

#include "frame/remote/RemoteConfigService.h"
#include "platform/core/GameObject.h"

namespace Game::Runtime::UI {

using Services::RemoteConfig::RemoteConfigService;

void GemsAddView::Awake() {
    Refresh();
    _remoteSubscription = RemoteConfigService::OnRemoteStateChanged.Subscribe([this] { Refresh(); });
}

// The subscribed handler captures this, so it must not outlive the component.
void GemsAddView::OnDestroy() { _remoteSubscription = {}; }

void GemsAddView::Refresh() {
    if (_container) _container->SetActive(RemoteConfigService::GemsForStations);
}

}  // namespace Game::Runtime::UI
