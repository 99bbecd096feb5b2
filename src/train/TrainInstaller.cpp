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

#include <memory>

namespace Game::Runtime::Gameplay::Train {

using Engine::Di::Container;
using Engine::Di::Form;
using Engine::Di::When;
using Installers::InstallStep;

namespace {
void BindAutopilot(Container& container) {
    namespace Autopilot = GameMode::Autopilot;
    container.Bind<Autopilot::Rules::QuestExecutionRule>(Form::SelfAndInterfaces);
    container.Bind<Autopilot::Rules::OpportunisticStationUpgradeRule>(Form::SelfAndInterfaces);
    container.Bind<Autopilot::Rules::CrossingYieldRule>(Form::SelfAndInterfaces);
    container.Bind<Autopilot::Rules::BlockedPauseRule>(Form::SelfAndInterfaces);
    // The one variant provider; it takes every bound rule.
    container.BindFactory<GameMode::IdleAutopilot>(
        [](Container& c) {
            return std::make_unique<GameMode::IdleAutopilot>(c.Resolve<GameMode::IGameModeSwitcher>(),
                                                             c.Resolve<Autopilot::AutopilotContext>(),
                                                             c.ResolveAll<Autopilot::Rules::IAutopilotRule>());
        },
        Form::SelfAndInterfaces);
    container.Bind<TrainSeatRegistry>(Form::Self, When::FirstUse);
}

void BindTapFever(Container& container) {
    container.Bind<GameMode::TapFever::TapFeverBonusProvider>();
    container.Bind<Systems::TapFever::TapFeverSystem>(Form::SelfAndInterfaces);
}
}  // namespace

void Install(Container& container, InstallStep step) {
    switch (step) {
        case InstallStep::TrainServices:
            container.Bind<TrainNavigator>(Form::SelfAndInterfaces);
            container.Bind<Player::PlayerController>(Form::SelfAndInterfaces);
            break;
        case InstallStep::Capacity:
            container.Bind<AddictiveTrainCapacityWorker>(Form::SelfAndInterfaces);
            break;
        case InstallStep::Nitro:
            container.Bind<Services::Currency::NitroService>();
            break;
        case InstallStep::DrivingModes:
            container.Bind<GameMode::GameModeSwitcher>(Form::Interfaces);
            break;
        case InstallStep::Autopilot:
            BindAutopilot(container);
            break;
        case InstallStep::TapFever:
            BindTapFever(container);
            break;
        case InstallStep::TapFeverPlay:
            container.Bind<Systems::TapFever::TapFeverAvailabilitySystem>(Form::SelfAndInterfaces);
            break;
        case InstallStep::TapFeverIndicator:
            container.Bind<GameMode::TapFever::TapFeverEnergyIndicatorPresenter>(Form::SelfAndInterfaces);
            break;
        default:
            break;
    }
}

void RegisterTemplates(Engine::TemplateLibrary& library, const Data::Configs::MainConfig& config) {
    TrainModels::Register(library, config.TrainControllerPrefab);
    if (const auto* wagon = library.Find(TrainModels::WagonTemplateName);
        wagon && !config.Factory.Wagons.SimpleWagonPrefab.empty())
        library.Add(config.Factory.Wagons.SimpleWagonPrefab, *wagon);
    SpecialWagonModels::Register(library);
    if (const auto* quest = library.Find(SpecialWagonModels::QuestWagonTemplateName);
        quest && !config.Factory.Wagons.QuestWagonPrefab.empty())
        library.Add(config.Factory.Wagons.QuestWagonPrefab, *quest);
    NavigationArrow::Register(library, config.Factory.Quests.NavigationArrowPrefab);
}

}  // namespace Game::Runtime::Gameplay::Train
