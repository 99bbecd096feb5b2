#include "economy/EconomyInstaller.h"

#include "economy/ads/AdsService.h"
#include "economy/ads/RefillNitroPresentation.h"
#include "economy/features/PlayerFeatures.h"
#include "economy/rewards/GemsSpendSystem.h"
#include "economy/rewards/RewardSystem.h"
#include "economy/wallet/ResourcesSystem.h"
#include "economy/ui/IEconomyHudPlaces.h"
#include "economy/timewarp/ITimeWarpContextProvider.h"
#include "economy/timewarp/ITimeWarpRewardCalculator.h"
#include "economy/timewarp/ITimeWarpRewardGranter.h"
#include "economy/timewarp/ITimeWarpYieldModel.h"
#include "economy/timewarp/ITimeWarpUsePresentation.h"
#include "economy/timewarp/TimeWarpActivationSystem.h"
#include "economy/timewarp/TimeWarpButtonController.h"
#include "economy/timewarp/TimeWarpContextProvider.h"
#include "economy/timewarp/TimeWarpRewardCalculator.h"
#include "economy/timewarp/TimeWarpRewardGranter.h"
#include "economy/timewarp/TimeWarpService.h"
#include "economy/timewarp/TimeWarpYieldModel.h"
#include "frame/config/MainConfig.h"
#include "frame/providers/GameDataProvider.h"
#include "frame/providers/TrainStatsDataProvider.h"
#include "frame/save/data/GameStateData.h"
#include "ui/windows/WindowManager.h"

namespace Game::Runtime::Services::Economy {

using Engine::Di::Container;
using Engine::Di::Form;
using Engine::Di::When;
using Installers::InstallStep;

void Install(Container& container, InstallStep step) {
    switch (step) {
        case InstallStep::Presentation:
            container.Bind<UI::RefillNitroPresentation>();
            break;
        case InstallStep::TimeWarp:
            container.Bind<TimeWarpService>(Form::Self, When::FirstUse);
            container.BindTo<ITimeWarpYieldModel, TimeWarpYieldModel>(When::FirstUse);
            container.BindTo<ITimeWarpRewardGranter, TimeWarpRewardGranter>(When::FirstUse);
            container.BindTo<ITimeWarpContextProvider, TimeWarpContextProvider>(When::FirstUse);
            container.BindTo<ITimeWarpRewardCalculator, TimeWarpRewardCalculator>(When::FirstUse);
            container.Bind<TimeWarpActivationSystem>(Form::Self, When::FirstUse);
            container.Bind<TimeWarpButtonController>(Form::Interfaces);
            break;
        default:
            break;
    }
}

}  // namespace Game::Runtime::Services::Economy
