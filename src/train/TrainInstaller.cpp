#include "train/TrainInstaller.h"

#include "frame/config/MainConfig.h"
#include "shared/tapfever/TapFeverService.h"
#include "train/autopilot/AutopilotContext.h"
#include "train/autopilot/BlockedPauseRule.h"
#include "train/autopilot/CrossingYieldRule.h"
#include "train/autopilot/IdleAutopilot.h"
#include "train/autopilot/OpportunisticStationUpgradeRule.h"
#include "train/autopilot/QuestExecutionRule.h"
#include "train/input/PlayerController.h"
#include "train/mode/IGameModeSwitcher.h"
#include "train/tapfever/TapFeverBonusProvider.h"
#include "train/tapfever/TapFeverController.h"
#include "train/tapfever/TapFeverSystem.h"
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
        case InstallStep::Autopilot:
            BindAutopilot(container);
            break;
        case InstallStep::TapFever:
            BindTapFever(container);
            break;
        default:
            break;
    }
}

}  // namespace Game::Runtime::Gameplay::Train
