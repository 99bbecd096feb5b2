/*
 * Registers the flow's objects in the container, one install step at a time, and the map's
 * template in the library. The caller decides the order by the steps it passes to Install. Apart
 * from the arrow, which is created on the spot, the steps only record bindings.
 */
#include "flow/FlowInstaller.h"

#include "flow/gates/EventQuestFlowSystem.h"
#include "flow/gates/IEventQuestFailPresentation.h"
#include "flow/gates/IEventQuestStartPresentation.h"
#include "flow/gates/UnlockGateSystem.h"
#include "flow/levelup/ILevelUpPresentation.h"
#include "flow/levelup/LevelUpSystem.h"
#include "flow/locations/LocationMapController.h"
#include "flow/locations/LocationWelcomeService.h"
#include "flow/offline/IOfflineEarningsPresentation.h"
#include "flow/offline/OfflineEarningsSystem.h"
#include "flow/shortcuts/FreeUsesSystem.h"
#include "flow/shortcuts/IProgressionTaskPresentation.h"
#include "flow/shortcuts/ProgressionTaskSystem.h"
#include "flow/start/GameFlowSystem.h"
#include "flow/start/IdleModeAvailabilitySystem.h"
#include "flow/tutorial/TutorialArrow3D.h"
#include "flow/tutorial/TutorialService.h"
#include "flow/tutorial/TutorialSteps.h"
#include "economy/ads/AdsAdapter.h"
#include "economy/ads/AdsManager.h"
#include "economy/ads/AdsService.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/boosters/ProfitMultiplierSystem.h"
#include "economy/offers/OfferFeatureSystem.h"
#include "economy/offers/OffersSystem.h"
#include "economy/features/PlayerFeatures.h"
#include "economy/rewards/GemsSpendSystem.h"
#include "economy/rewards/RewardSystem.h"
#include "economy/wallet/ResourcesSystem.h"
#include "frame/providers/LocationDataProvider.h"
#include "frame/providers/TutorialDataProvider.h"
#include "frame/save/SaveLoadManager.h"
#include "platform/core/GameObject.h"
#include "frame/save/data/GameStateData.h"
#include "train/nitro/NitroController.h"
#include "train/stats/TrainStatsModifierSystem.h"
#include "ui/windows/WindowManager.h"

#include <memory>

namespace Game::Runtime::Systems {

using Engine::Di::Container;
using Engine::Di::Form;
using Installers::InstallStep;

namespace {
// The systems bound with SelfAndInterfaces can also be resolved through the interfaces they
// implement. One that gains an interface others ask for needs that form too.
void BindSystems(Container& container) {
    container.Bind<ProgressionTaskSystem>(Form::SelfAndInterfaces);
    container.Bind<FreeUsesSystem>(Form::SelfAndInterfaces);
    container.Bind<GameFlowSystem>();
    container.Bind<IdleModeAvailabilitySystem>(Form::SelfAndInterfaces);
    container.Bind<LevelUpSystem>();
    container.Bind<OfflineEarningsSystem>();
    container.Bind<UnlockGateSystem>();
    container.Bind<EventQuestFlowSystem>();
}
}  // namespace

// Handles a single step per call, so a binding added under one case isn't there until the caller
// reaches that step.
void Install(Container& container, InstallStep step) {
    switch (step) {
        case InstallStep::TutorialArrow:
            // The scene object is made right here and its component bound as a finished instance,
            // so this step has an effect even if nobody resolves the arrow.
            container.BindInstance(Engine::GameObject::Create("TutorialArrow3D").AddComponent<TutorialArrow3D>());
            break;
        case InstallStep::Tutorial:
            // The tutorial with its steps, which take what they need from this scope when they run.
            container.BindFactory<TutorialService>(
                [](Container& c) {
                    // Runs when the factory is invoked, not at install time, so the tutorial data
                    // provider has to be resolvable by then, not yet at this step.
                    auto service = std::make_unique<TutorialService>(c.Resolve<Data::Providers::TutorialDataProvider>());
                    // The steps go in before the service is returned, so whoever resolves it gets
                    // it with its steps in place.
                    TutorialSteps::Install(*service, c);
                    return service;
                },
                Form::SelfAndInterfaces);
            break;
        case InstallStep::Welcome:
            container.Bind<LocationWelcomeService>();
            break;
        case InstallStep::Systems:
            BindSystems(container);
            break;
        // Steps with no case here are ignored, so the caller can pass them without checking first.
        default:
            break;
    }
}

// The template is registered under the prefab named in the config, so the config must be loaded
// before this is called.
void RegisterTemplates(Engine::TemplateLibrary& library, const Data::Configs::MainConfig& config) {
    LocationMapController::RegisterTemplate(library, config.LocationMap.Prefab);
}

}  // namespace Game::Runtime::Systems
