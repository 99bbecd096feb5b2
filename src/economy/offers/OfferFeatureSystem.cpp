/*
 * Opens the no-ads pass window, either once per instance after a delay at session start or at once
 * on request. The session route needs the offer to be available and its current variant to ask for
 * the popup.
 */
#include "economy/offers/OfferFeatureSystem.h"

#include "economy/offers/IOfferPopupPresentation.h"
#include "economy/offers/OfferAvailabilitySystem.h"
#include "economy/offers/OffersService.h"
#include "platform/async/Async.h"

namespace Game::Runtime::Services::Economy {

using Data::OfferType;

OfferFeatureSystem::OfferFeatureSystem(OfferAvailabilitySystem& availability, OffersService& offersService,
                                       IOfferPopupPresentation& offerPopupPresentation)
    : _availability(availability), _offersService(offersService), _offerPopupPresentation(offerPopupPresentation) {}

void OfferFeatureSystem::CheckIfShouldShowPopup() {
    if (_thisSessionShown || !_availability.CanShow(OfferType::NoAdsPass)) return;
    const OfferProduct::Variant* variant = nullptr;
    // The variant is read only after the lookup succeeds; until then the pointer may be null.
    if (!_offersService.TryGetCurrent(OfferType::NoAdsPass, variant) || !variant->ShowPopupOnSessionStart) return;
    // Set before the wait, so another call during the delay opens no second window. A check that
    // failed above leaves it unset, and a later call may try again.
    _thisSessionShown = true;
    ShowAfterDelay().Forget();
}

Engine::Task<void> OfferFeatureSystem::ShowAfterDelay() {
    co_await Engine::Async::Delay(PopupDelaySeconds, _scope.Token());
    _offerPopupPresentation.Show(OfferType::NoAdsPass, "session_start");
}

// Neither asks CanShow nor touches the session flag, so the session popup can still come.
void OfferFeatureSystem::ShowNoAdsPopup() { _offerPopupPresentation.Show(OfferType::NoAdsPass, "train_skins"); }

}  // namespace Game::Runtime::Services::Economy
