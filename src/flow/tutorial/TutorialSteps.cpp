/*
 * Fills a TutorialService for one gameplay scene: it builds both lists of steps, hands them over,
 * and sets the three callbacks the service calls around its main loop. The callbacks look up the
 * map, overlay, input and train when they are called, not at install time, and do without any that
 * is not registered. They hold the container by reference, so it has to outlive every call to
 * them.
 */
#include "flow/tutorial/TutorialSteps.h"

#include "flow/tutorial/ITutorialOverlay.h"
#include "flow/tutorial/TutorialService.h"
#include "flow/tutorial/steps/BoardingPassengersStep.h"
#include "flow/tutorial/steps/IdleModeTutorialStep.h"
#include "flow/tutorial/steps/OverviewMapModeTutorialStep.h"
#include "flow/tutorial/steps/PlayerSelectPathOnCrossroadsStep.h"
#include "flow/tutorial/steps/ShowControlTrainStep.h"
#include "flow/tutorial/steps/ShowLocationMenuWindowStep.h"
#include "flow/tutorial/steps/StopTrainAtFirstStationStep.h"
#include "flow/tutorial/steps/TapFeverTutorialStep.h"
#include "flow/tutorial/steps/TrainUseUpgradeStationStep.h"
#include "frame/config/MainConfig.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "shared/input/InputHandler.h"
#include "stations/StationController.h"
#include "train/TrainController.h"
#include "world/map/MapController.h"
#include "world/plots/BuildingPlotController.h"

#include <memory>

namespace Game::Runtime::Systems {

// With the skip switch on, this returns before SetSteps and the callbacks. The main loop then ends
// at once on its empty list, and the service tests each callback before calling it, so leaving
// them unset is allowed.
void TutorialSteps::Install(TutorialService& service, Engine::Di::Container& scope) {
    // The designer's skip switch: without steps every step counts as done.
    if (auto* config = scope.TryResolve<Data::Configs::MainConfig>(); config && config->Debug.IsSkipTutor) return;
    // The order here has no effect on play, because these steps are looked up by class name.
    TutorialService::Steps nonMain;
    nonMain.push_back(std::make_unique<OverviewMapModeTutorialStep>(scope));
    nonMain.push_back(std::make_unique<IdleModeTutorialStep>(scope));
    nonMain.push_back(std::make_unique<TapFeverTutorialStep>(scope));
    TutorialService::Steps main;
    // This order is the order of play, and saved progress depends on it: the loop resumes from the
    // completed step that stands furthest back. A step inserted before that one would not be shown
    // to a player who is already past it. The last entry also decides IsAllTutorialCompleted.
    main.push_back(std::make_unique<ShowControlTrainStep>(scope));
    main.push_back(std::make_unique<StopTrainAtFirstStationStep>(scope));
    main.push_back(std::make_unique<BoardingPassengersStep>(scope));
    main.push_back(std::make_unique<TrainUseUpgradeStationStep>(scope));
    main.push_back(std::make_unique<PlayerSelectPathOnCrossroadsStep>(scope));
    main.push_back(std::make_unique<ShowLocationMenuWindowStep>(scope));
    service.SetSteps(std::move(main), std::move(nonMain));

    // Before the seats upgrade the first depot and the Hospital are not there yet.
    service.ApplyPreUpgradeWorld = [&scope] {
        auto* map = scope.TryResolve<Gameplay::World::MapController>();
        if (!map) {
            Engine::Log::Warning("[TutorialService] No location world; the depot and the Hospital stay as they are");
            return;
        }
        // Only the tutorial's own location is held back.
        Gameplay::Stations::StationController* first = nullptr;
        // A map without the first stop is another location, so nothing on it is hidden.
        if (!map->TryGetStationByID(TutorialService::FirstStopStation, first) || !first) return;
        map->HideFirstUpgradeStation();
        Gameplay::Stations::StationController* hospital = nullptr;
        // The Hospital is optional: without it the depot is still hidden. Its plot is a game
        // object that gets switched off by its own call, and not every station need have one.
        if (map->TryGetStationByID(TutorialService::HiddenStation, hospital) && hospital) {
            hospital->Deactivate();
            if (auto* plot = hospital->BuildingPlot()) plot->gameObject().SetActive(false);
            hospital->SetCanShowBuyButton(false);
        }
    };
    service.HideTutorialScreen = [&scope] {
        if (auto* overlay = scope.TryResolve<ITutorialOverlay>(); overlay && overlay->HasScreen()) overlay->HideScreen();
    };
    // A step that failed must not leave the player under the overlay, without input or with a
    // train that may not move.
    service.RecoverFromFailedStep = [&scope] {
        // Clearing is done only on a screen that exists, but the gameplay screen is brought back
        // in either case.
        if (auto* overlay = scope.TryResolve<ITutorialOverlay>()) {
            if (overlay->HasScreen()) {
                overlay->ResetAllAnimation();
                overlay->ClearMsg();
                overlay->ClearHoldMsg();
                overlay->HideDash();
            }
            overlay->ShowGameplayScreen();
        }
        // Input and train are given back whether or not the failed step had taken them. A step
        // such as BoardingPassengersStep disables both and enables them again only near its end,
        // which an exception skips.
        if (auto* input = scope.TryResolve<Inputs::InputHandler>()) input->Enable();
        if (auto* train = scope.TryResolve<Gameplay::Train::TrainController>()) train->EnableMove();
    };
}

}  // namespace Game::Runtime::Systems
