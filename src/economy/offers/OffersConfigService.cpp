/*
 * Answers whether an offer is enabled from the remote group read at each call, and passes remote
 * changes on to its own listeners.
 */
#include "economy/offers/OffersConfigService.h"

#include "frame/remote/RemoteConfigService.h"

namespace Game::Runtime::Services::Economy {

using RemoteConfig::RemoteConfigService;

OffersConfigService::OffersConfigService() {
    // The callback holds this object, so Dispose must end the subscription.
    _remote = RemoteConfigService::OnRemoteStateChanged.Subscribe([this] { OnStateChanged(); });
}

bool OffersConfigService::IsEnabled(Data::OfferType type) const {
    switch (RemoteConfigService::OffersGroup) {
        case 0: return _offersBaseline.count(type) > 0;
        case 1: return _offersGroupA.count(type) > 0;
        default: return false;
    }
}

}  // namespace Game::Runtime::Services::Economy
