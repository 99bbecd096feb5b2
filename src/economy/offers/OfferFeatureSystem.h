#pragma once
// The no-ads pass pop-up: once per run of the app at the start of play while a pass discount
// that asks for it is on sale, and whenever the skins ask for it.
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"

namespace Game::Runtime::Services::Economy {

class IOfferPopupPresentation;
class OfferAvailabilitySystem;
class OffersService;

class OfferFeatureSystem final {
public:
    static constexpr float PopupDelaySeconds = 0.5f;

    OfferFeatureSystem(OfferAvailabilitySystem& availability, OffersService& offersService,
                       IOfferPopupPresentation& offerPopupPresentation);
    ~OfferFeatureSystem() { _scope.Cancel(); }

    void CheckIfShouldShowPopup();
    void ShowNoAdsPopup();

    static bool ThisSessionShown() { return _thisSessionShown; }
    static void ResetSession() { _thisSessionShown = false; }  // a fresh run of the app (tests)

private:
    Engine::Task<void> ShowAfterDelay();

    OfferAvailabilitySystem& _availability;
    OffersService& _offersService;
    IOfferPopupPresentation& _offerPopupPresentation;
    Engine::CancellationTokenSource _scope;
    static inline bool _thisSessionShown = false;
};

}  // namespace Game::Runtime::Services::Economy
