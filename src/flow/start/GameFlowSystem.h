#pragma once
// The start of play, once per gameplay scene: the ad slots, the boosters, the saved profit boosts
// and the tutorial loop come first; the offers, the ads gate (interstitials and the HUD's ad
// buttons) and idle mode wait until the main tutorial is complete: a returning player gets them
// at once, a new one when the tutorial's last main step completes.
#include "platform/core/Event.h"

namespace Game::Runtime::Services::Economy {
class AdsAdapter;
class AdsManager;
class BoosterManager;
class OfferFeatureSystem;
class OffersSystem;
class ProfitMultiplierSystem;
}  // namespace Game::Runtime::Services::Economy

namespace Game::Runtime::Systems {

class IdleModeAvailabilitySystem;
class TutorialService;

class GameFlowSystem final {
public:
    GameFlowSystem(Services::Economy::OffersSystem& offersSystem, Services::Economy::BoosterManager& boosterManager,
                   Services::Economy::AdsAdapter& adsAdapter, Services::Economy::AdsManager& adsManager,
                   Services::Economy::ProfitMultiplierSystem& profitMultiplierSystem, TutorialService& tutorialService,
                   Services::Economy::OfferFeatureSystem& offerFeatureSystem,
                   IdleModeAvailabilitySystem& idleModeAvailabilitySystem);

    void Start();
    bool IsStarted() const { return _isStarted; }

private:
    Services::Economy::OffersSystem& _offersSystem;
    Services::Economy::BoosterManager& _boosterManager;
    Services::Economy::AdsAdapter& _adsAdapter;
    Services::Economy::AdsManager& _adsManager;
    Services::Economy::ProfitMultiplierSystem& _profitMultiplierSystem;
    TutorialService& _tutorialService;
    Services::Economy::OfferFeatureSystem& _offerFeatureSystem;
    IdleModeAvailabilitySystem& _idleModeAvailabilitySystem;
    Engine::Subscription _tutorialCompleted;
    bool _isStarted = false;
};

}  // namespace Game::Runtime::Systems
