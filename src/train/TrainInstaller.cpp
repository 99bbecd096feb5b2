/*
 * Fills the gameplay container with the train's services, one install step per call, and
 * separately puts the train's models in the template library. Install is a switch over the step,
 * and two of its cases hand over to helpers for the autopilot and the tap fever. Install's calls
 * only record bindings; the autopilot's factory, for one, resolves its parts when the container
 * runs it. The order of steps is up to the caller, while the order inside RegisterTemplates
 * matters, because its aliases are made from templates looked up after the register calls.
 */
#include "train/TrainInstaller.h"

#include "frame/config/MainConfig.h"
#include "frame/save/data/GameStateData.h"
#include "shared/factories/ItemGenerator.h"
#include "shared/input/InputHandler.h"
#include "shared/tapfever/TapFeverService.h"
#include "train/autopilot/AutopilotContext.h"
#include "train/autopilot/BlockedPauseRule.h"
#include "train/autopilot/CrossingYieldRule.h"
#include "train/autopilot/IdleAutopilot.h"
#include "train/autopilot/OpportunisticStationUpgradeRule.h"
#include "train/autopilot/QuestExecutionRule.h"
#include "train/input/PlayerController.h"
#include "train/mode/GameModeSwitcher.h"
#include "train/navigation/NavigationArrow.h"
#include "train/navigation/TrainNavigator.h"
#include "train/nitro/NitroService.h"
#include "train/stats/TrainStatsModifierSystem.h"
#include "train/stats/TrainStatsService.h"
#include "train/tapfever/TapFeverAvailabilitySystem.h"
#include "train/view/SpecialWagonModels.h"
#include "train/view/TrainModels.h"
#include "train/wagons/AddictiveTrainCapacityWorker.h"
#include "train/mode/IGameModeSwitcher.h"
#include "train/tapfever/TapFeverBonusProvider.h"
#include "train/tapfever/TapFeverController.h"
#include "train/tapfever/TapFeverSystem.h"
#include "train/tapfever/TapFeverEnergyIndicatorPresenter.h"
#include "train/wagons/TrainSeatRegistry.h"
#include "train/upgrades/UpgradeManager.h"
#include "train/stats/GameStatsCalculator.h"
#include "train/skins/TrainSkinApplier.h"
#include "train/mode/DeliveryModeProvider.h"
#include "train/nitro/NitroController.h"
#include "train/tapfever/TapFeverPauseSystem.h"

// The train's classes that take later subsystems' services (the upgrades and stats the economy's
// boosters, the skins the depot, the nitro the economy's refill and the tutorial, the tap fever's
// pause the depot) are bound here too: the container fills their constructors, so this file sees
// those services' classes, as the classes' own files do.
#include "customization/CustomizationPresenter.h"
#include "customization/SkinEquipSystem.h"
#include "customization/SkinService.h"
#include "economy/ads/AdsManager.h"
#include "economy/ads/RefillNitroPresentation.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/features/PlayerFeatures.h"
#include "economy/rewards/GemsSpendSystem.h"
#include "flow/tutorial/TutorialService.h"
#include "frame/providers/GameDataProvider.h"
#include "frame/providers/TrainStatsDataProvider.h"
#include "quests/main/QuestManager.h"
#include "ui/floating/PopupManager.h"
#include "ui/windows/WindowManager.h"

#include <memory>

namespace Game::Runtime::Gameplay::Train {

using Engine::Di::Container;
using Engine::Di::Form;
using Engine::Di::When;
using Installers::InstallStep;

namespace {
// Each rule is bound with its interfaces because the factory below collects them through
// IAutopilotRule and names no concrete rule. A new rule therefore needs only another binding of
// this form here; bound under its own class alone, it would not be found by that collection.
void BindAutopilot(Container& container) {
    namespace Autopilot = GameMode::Autopilot;
    container.Bind<Autopilot::Rules::QuestExecutionRule>(Form::SelfAndInterfaces);
    container.Bind<Autopilot::Rules::OpportunisticStationUpgradeRule>(Form::SelfAndInterfaces);
    container.Bind<Autopilot::Rules::CrossingYieldRule>(Form::SelfAndInterfaces);
    container.Bind<Autopilot::Rules::BlockedPauseRule>(Form::SelfAndInterfaces);
    // The one variant provider; it takes every bound rule.
    container.BindFactory<GameMode::IdleAutopilot>(
        [](Container& c) {
            // Runs when the autopilot is created, not when this step is installed. The mode
            // switcher and the autopilot context it resolves are bound in the DrivingModes step,
            // so that step has to be installed before anything asks for the autopilot. A factory
            // is used because the third argument is a collected set of rules, not a single
            // service.
            return std::make_unique<GameMode::IdleAutopilot>(c.Resolve<GameMode::IGameModeSwitcher>(),
                                                             c.Resolve<Autopilot::AutopilotContext>(),
                                                             c.ResolveAll<Autopilot::Rules::IAutopilotRule>());
        },
        Form::SelfAndInterfaces);
    // The seat registry is no autopilot rule but shares this step, so code that resolves it
    // depends on the Autopilot step having been installed.
    container.Bind<TrainSeatRegistry>(Form::Self, When::FirstUse);
}

// Covers only the bonus provider and the system. The controller, availability, pause and energy
// indicator classes follow in the separate TapFeverPlay step, which lets the caller install other
// steps between the two halves.
void BindTapFever(Container& container) {
    container.Bind<GameMode::TapFever::TapFeverBonusProvider>();
    container.Bind<Systems::TapFever::TapFeverSystem>(Form::SelfAndInterfaces);
}
}  // namespace

// Handles exactly one step per call, so the caller has to pass each train step in turn. Nothing
// here remembers which steps have run: passing a step twice repeats its bindings, and leaving one
// out leaves its services unbound by this function.
void Install(Container& container, InstallStep step) {
    switch (step) {
        case InstallStep::Upgrades:
            container.Bind<UpgradeSystem::UpgradeManager>(Form::SelfAndInterfaces);
            break;
        case InstallStep::TrainServices:
            container.Bind<Services::Calculations::GameStatsCalculator>();
            container.Bind<Stats::TrainStatsService>(Form::SelfAndInterfaces);
            container.Bind<TrainNavigator>(Form::SelfAndInterfaces);
            container.Bind<Player::PlayerController>(Form::SelfAndInterfaces);
            break;
        case InstallStep::Capacity:
            container.Bind<AddictiveTrainCapacityWorker>(Form::SelfAndInterfaces);
            break;
        case InstallStep::Nitro:
            container.Bind<Services::Currency::NitroService>();
            break;
        case InstallStep::Skins:
            container.Bind<TrainSkinApplier>(Form::SelfAndInterfaces);
            break;
        case InstallStep::DrivingModes:
            // Bound under its interfaces only, unlike its neighbours, so users have to ask for an
            // interface such as IGameModeSwitcher, as the autopilot's factory does, and not for
            // the concrete class.
            container.Bind<GameMode::GameModeSwitcher>(Form::Interfaces);
            container.Bind<GameMode::Nitro::NitroController>(Form::SelfAndInterfaces);
            container.Bind<GameMode::Autopilot::AutopilotContext>(Form::Self, When::FirstUse);
            break;
        case InstallStep::DeliveryMode:
            // Ties one interface to one implementation, so a different delivery mode provider can
            // be swapped in here without touching the classes that depend on the interface.
            container.BindTo<GameMode::IDeliveryModeProvider, GameMode::DeliveryModeProvider>(When::FirstUse);
            break;
        case InstallStep::Autopilot:
            BindAutopilot(container);
            break;
        case InstallStep::TapFever:
            BindTapFever(container);
            break;
        case InstallStep::TapFeverPlay:
            container.Bind<GameMode::TapFever::TapFeverController>(Form::SelfAndInterfaces);
            container.Bind<Systems::TapFever::TapFeverAvailabilitySystem>(Form::SelfAndInterfaces);
            container.Bind<Systems::TapFever::TapFeverPauseSystem>(Form::SelfAndInterfaces);
            container.Bind<GameMode::TapFever::TapFeverEnergyIndicatorPresenter>(Form::SelfAndInterfaces);
            break;
        case InstallStep::StatModifiers:
            container.Bind<Systems::Train::TrainStatsModifierSystem>(Form::SelfAndInterfaces, When::FirstUse);
            break;
        // Steps without a case are ignored on purpose of the shared enumeration's shape: a value
        // this switch does not know binds nothing and raises no error. A newly added train step
        // therefore stays silent until it gets a case.
        default:
            break;
    }
}

void RegisterTemplates(Engine::TemplateLibrary& library, const Data::Configs::MainConfig& config) {
    TrainModels::Register(library, config.TrainControllerPrefab);
    // Has to come after the register call above, or the lookup could find nothing and the alias
    // would be skipped. The same template is added again under the configured prefab name, so a
    // wagon can be requested by either name. An empty configured name adds no alias.
    if (const auto* wagon = library.Find(TrainModels::WagonTemplateName);
        wagon && !config.Factory.Wagons.SimpleWagonPrefab.empty())
        library.Add(config.Factory.Wagons.SimpleWagonPrefab, *wagon);
    SpecialWagonModels::Register(library);
    // Follows the simple wagon's pattern: look up the code-built quest car, then add it under the
    // configured name if there is one.
    if (const auto* quest = library.Find(SpecialWagonModels::QuestWagonTemplateName);
        quest && !config.Factory.Wagons.QuestWagonPrefab.empty())
        library.Add(config.Factory.Wagons.QuestWagonPrefab, *quest);
    NavigationArrow::Register(library, config.Factory.Quests.NavigationArrowPrefab);
}

}  // namespace Game::Runtime::Gameplay::Train
