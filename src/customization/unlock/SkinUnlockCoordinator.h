/*
 * Holds five unlock systems by reference and, on one call to Run, asks each in turn to do its own
 * check. The coordinator keeps no result and makes no decision, so everything an unlock changes
 * happens inside the called systems, which must outlive it.
 */
#pragma once
// The automatic unlocks, checked in a fixed order at the start of every gameplay scene.
#include "customization/unlock/LocationSkinUnlockSystem.h"
#include "customization/unlock/LocationsCountSkinUnlockSystem.h"
#include "customization/unlock/LoginDaysSkinUnlockSystem.h"
#include "customization/unlock/NoAdsPassSkinUnlockSystem.h"
#include "customization/unlock/PassengersSkinUnlockSystem.h"

namespace Game::Runtime::Gameplay::Customization {

class SkinUnlockCoordinator {
public:
    SkinUnlockCoordinator(LoginDaysSkinUnlockSystem& loginDays, PassengersSkinUnlockSystem& passengers,
                          NoAdsPassSkinUnlockSystem& noAdsPass, LocationSkinUnlockSystem& location,
                          LocationsCountSkinUnlockSystem& locationsCount)
        : _loginDays(loginDays),
          _passengers(passengers),
          _noAdsPass(noAdsPass),
          _location(location),
          _locationsCount(locationsCount) {}

    void Run(Data::LocationID location) {
        // Login days, location and locations count are asked through CheckIfCanUnlock, passengers
        // and the pass through Initialize, so a second Run calls Initialize again on both.
        _loginDays.CheckIfCanUnlock();
        _location.CheckIfCanUnlock(location);
        _locationsCount.CheckIfCanUnlock();
        _passengers.Initialize();
        _noAdsPass.Initialize();
    }

private:
    LoginDaysSkinUnlockSystem& _loginDays;
    PassengersSkinUnlockSystem& _passengers;
    NoAdsPassSkinUnlockSystem& _noAdsPass;
    LocationSkinUnlockSystem& _location;
    LocationsCountSkinUnlockSystem& _locationsCount;
};

}  // namespace Game::Runtime::Gameplay::Customization
