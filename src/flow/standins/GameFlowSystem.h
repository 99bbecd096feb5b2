#pragma once
// Stand-in for the start of play until the real game flow exists: switches on what is built so
// far, in the order the start of play will: the boosters follow the owned features, the saved
// profit boosts come back, the tutorial loop starts, and once the main tutorial is complete the
// offers rotate and the session's pass pop-up is considered.
#include "economy/boosters/BoosterManager.h"
#include "economy/boosters/ProfitMultiplierSystem.h"
#include "economy/offers/OfferFeatureSystem.h"
#include "economy/offers/OffersSystem.h"
#include "flow/tutorial/TutorialService.h"

namespace Game::Runtime::Systems {

class GameFlowSystem final {
public:
    GameFlowSystem(Services::Economy::OffersSystem& offersSystem, Services::Economy::BoosterManager& boosterManager,
                   Services::Economy::ProfitMultiplierSystem& profitMultiplierSystem, TutorialService& tutorialService,
                   Services::Economy::OfferFeatureSystem& offerFeatureSystem)
        : _offersSystem(offersSystem),
          _boosterManager(boosterManager),
          _profitMultiplierSystem(profitMultiplierSystem),
          _tutorialService(tutorialService),
          _offerFeatureSystem(offerFeatureSystem) {}

    void Start() {
        _isStarted = true;
        _boosterManager.Run();
        _profitMultiplierSystem.Init();
        _tutorialService.WaitProcessCompletedAsync().Forget();
        if (_tutorialService.IsCompletedMainTutorial() || _tutorialService.IsAllTutorialCompleted()) {
            _offersSystem.Run();
            _offerFeatureSystem.CheckIfShouldShowPopup();
            return;
        }
        _tutorialCompleted = _tutorialService.OnMainTutorialCompleted.Subscribe([this] {
            _tutorialCompleted.Reset();
            _offersSystem.Run();
        });
    }
    bool IsStarted() const { return _isStarted; }

private:
    Services::Economy::OffersSystem& _offersSystem;
    Services::Economy::BoosterManager& _boosterManager;
    Services::Economy::ProfitMultiplierSystem& _profitMultiplierSystem;
    TutorialService& _tutorialService;
    Services::Economy::OfferFeatureSystem& _offerFeatureSystem;
    Engine::Subscription _tutorialCompleted;
    bool _isStarted = false;
};

}  // namespace Game::Runtime::Systems
