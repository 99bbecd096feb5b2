/*
 * Brings the gameplay services up in two groups, the second of which depends on the main tutorial.
 * Start runs the first group directly, then either runs the second at once or leaves it to a
 * one-time subscription held in _tutorialCompleted. The services are held by reference, so they
 * must outlive this object.
 */
#include "flow/start/GameFlowSystem.h"

#include "economy/ads/AdsAdapter.h"
#include "economy/ads/AdsManager.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/boosters/ProfitMultiplierSystem.h"
#include "economy/offers/OfferFeatureSystem.h"
#include "economy/offers/OffersSystem.h"
#include "flow/start/IdleModeAvailabilitySystem.h"
#include "flow/tutorial/TutorialService.h"

namespace Game::Runtime::Systems {

GameFlowSystem::GameFlowSystem(Services::Economy::OffersSystem& offersSystem,
                               Services::Economy::BoosterManager& boosterManager,
                               Services::Economy::AdsAdapter& adsAdapter, Services::Economy::AdsManager& adsManager,
                               Services::Economy::ProfitMultiplierSystem& profitMultiplierSystem,
                               TutorialService& tutorialService, Services::Economy::OfferFeatureSystem& offerFeatureSystem,
                               IdleModeAvailabilitySystem& idleModeAvailabilitySystem)
    : _offersSystem(offersSystem),
      _boosterManager(boosterManager),
      _adsAdapter(adsAdapter),
      _adsManager(adsManager),
      _profitMultiplierSystem(profitMultiplierSystem),
      _tutorialService(tutorialService),
      _offerFeatureSystem(offerFeatureSystem),
      _idleModeAvailabilitySystem(idleModeAvailabilitySystem) {}

// Call it once: _isStarted reports the start but does not block a second one, which would run the
// services again.
void GameFlowSystem::Start() {
    _isStarted = true;
    _adsAdapter.Init();
    _boosterManager.Run();
    _profitMultiplierSystem.Init();
    // Forget lets the tutorial's wait go on by itself, so Start does not block. The check below
    // then reads the tutorial's state as it stands after this call.
    _tutorialService.WaitProcessCompletedAsync().Forget();
    // Either answer is enough to skip the wait for the completion event.
    if (_tutorialService.IsCompletedMainTutorial() || _tutorialService.IsAllTutorialCompleted()) {
        _offersSystem.Run();
        _adsManager.Run(false);
        _offerFeatureSystem.CheckIfShouldShowPopup();
        _idleModeAvailabilitySystem.Start();
        return;
    }
    // The start-of-play offer pop-up is not considered in the scene that finishes the tutorial.
    _tutorialCompleted = _tutorialService.OnMainTutorialCompleted.Subscribe([this] {
        // Dropping the subscription makes the handler one-shot: another raise of the event would
        // not run the offers, ads and idle mode again.
        _tutorialCompleted.Reset();
        _offersSystem.Run();
        // The argument tells the two paths apart: true when the tutorial ends during this scene,
        // false when it was already done at the start.
        _adsManager.Run(true);
        _idleModeAvailabilitySystem.Start();
    });
}

}  // namespace Game::Runtime::Systems
