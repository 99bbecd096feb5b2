/*
 * Registers the leaderboard's types with the container and its interface templates with the
 * template library. Install acts on a single install step. Each binding says whether a type is
 * also offered through its interfaces and, with When::FirstUse, that it can wait until something
 * needs it. Types that must react by themselves, such as the runner and the window presenter, are
 * bound without that delay.
 */
#include "leaderboard/LeaderboardInstaller.h"

#include "leaderboard/EventMilestoneClaimSystem.h"
#include "leaderboard/EventRewardAggregator.h"
#include "leaderboard/EventRewardSorter.h"
#include "leaderboard/EventRewardViewBuilder.h"
#include "leaderboard/EventScoreFlyDispatcher.h"
#include "leaderboard/EventScoreFlyFactory.h"
#include "leaderboard/EventScoreSystem.h"
#include "leaderboard/LastOpenedResourcesProvider.h"
#include "leaderboard/LeaderboardBotDebugDump.h"
#include "leaderboard/LeaderboardBotRoster.h"
#include "leaderboard/LeaderboardEventAvailabilitySystem.h"
#include "leaderboard/LeaderboardEventController.h"
#include "leaderboard/LeaderboardEventPresenter.h"
#include "leaderboard/LeaderboardEventRewardCoordinator.h"
#include "leaderboard/LeaderboardEventRewardGranter.h"
#include "leaderboard/LeaderboardEventRunner.h"
#include "leaderboard/LeaderboardEventService.h"
#include "leaderboard/LeaderboardEventSession.h"
#include "leaderboard/LeaderboardEventTimer.h"
#include "leaderboard/LeaderboardEventUnlockedPresenter.h"
#include "leaderboard/LeaderboardSnapshotProvider.h"
#include "leaderboard/LeaderboardTutorialFlag.h"
#include "leaderboard/MilestoneAnimationPlanner.h"
#include "leaderboard/MilestoneProgressResolver.h"
#include "leaderboard/PlayerCountryResolver.h"
#include "leaderboard/PlayerNameSystem.h"
#include "leaderboard/PlayerNameValidator.h"
#include "leaderboard/ResourcePackResolver.h"
#include "leaderboard/ScoreBoosterSystem.h"
#include "frame/config/MainConfig.h"
#include "frame/providers/LocationDataProvider.h"
#include "frame/save/SaveLoadManager.h"
#include "leaderboard/IEventRewardEconomy.h"
#include "train/stats/TrainStatsModifierSystem.h"
#include "leaderboard/ui/LeaderboardEventButtonView.h"
#include "ui/windows/WindowManager.h"
#include "leaderboard/ui/LeaderboardEventUnlockedWindow.h"
#include "world/camera/MainCameraHolder.h"
#include "leaderboard/ui/LeaderboardTemplates.h"

namespace Game::Runtime::Gameplay::Leaderboard {

using Engine::Di::Container;
using Engine::Di::Form;
using Engine::Di::When;
using Installers::InstallStep;

// May be called with any step; the others return without binding anything, so no type is
// registered by the wrong one.
void Install(Container& container, InstallStep step) {
    if (step != InstallStep::Leaderboard) return;
    // The session needs the service, which is bound further down, so it has to be built after the
    // bindings are complete and not on this line.
    container.Bind<LeaderboardEventSession>(Form::Self, When::FirstUse);
    // Its work happens in Tick and Dispose, which are reached through its interfaces, so it must
    // not depend on another type asking for it by name.
    container.Bind<LeaderboardEventRunner>(Form::SelfAndInterfaces);
    container.Bind<LeaderboardEventController>(Form::SelfAndInterfaces);
    container.Bind<LeaderboardSnapshotProvider>(Form::Self, When::FirstUse);
    container.Bind<LeaderboardEventRewardGranter>(Form::Self, When::FirstUse);
    // The runner and the window presenter have to share one timer: the presenter hears only the
    // ticks of the instance it subscribed to.
    container.Bind<LeaderboardEventTimer>(Form::Self, When::FirstUse);
    container.Bind<MilestoneProgressResolver>(Form::Self, When::FirstUse);
    container.Bind<EventRewardAggregator>(Form::Self, When::FirstUse);
    // Its events belong to the instance. A second service over the same save would change the
    // score without the open window noticing.
    container.Bind<LeaderboardEventService>(Form::Self, When::FirstUse);
    container.Bind<LeaderboardEventAvailabilitySystem>(Form::SelfAndInterfaces, When::FirstUse);
    container.Bind<EventScoreSystem>(Form::SelfAndInterfaces, When::FirstUse);
    container.Bind<EventMilestoneClaimSystem>(Form::Self, When::FirstUse);
    container.Bind<ScoreBoosterSystem>();
    container.Bind<LeaderboardTutorialFlag>(Form::Self, When::FirstUse);
    container.Bind<LeaderboardEventPresenter>(Form::SelfAndInterfaces);
    // Offers ShowAsync through ILeaderboardUnlockedFlow and lets Initialize and Dispose be called
    // through theirs. Without Initialize the window could open, but nothing would fill it.
    container.Bind<LeaderboardEventUnlockedPresenter>(Form::SelfAndInterfaces);
    container.Bind<LastOpenedResourcesProvider>(Form::Self, When::FirstUse);
    container.Bind<ResourcePackResolver>(Form::Self, When::FirstUse);
    container.Bind<LeaderboardBotRoster>(Form::Self, When::FirstUse);
    container.Bind<PlayerNameValidator>(Form::Self, When::FirstUse);
    container.Bind<PlayerNameSystem>();
    container.Bind<LeaderboardBotDebugDump>(Form::Self, When::FirstUse);
    container.Bind<EventScoreFlyFactory>(Form::SelfAndInterfaces, When::FirstUse);
    container.Bind<EventScoreFlyDispatcher>(Form::SelfAndInterfaces, When::FirstUse);
    container.Bind<PlayerCountryResolver>(Form::Self, When::FirstUse);
    container.Bind<EventRewardViewBuilder>(Form::Self, When::FirstUse);
    container.Bind<EventRewardSorter>(Form::Self, When::FirstUse);
    container.Bind<MilestoneAnimationPlanner>(Form::Self, When::FirstUse);
    // The window's pump waits on this object's IsBusy, so other claims have to go through the same
    // instance for the two to take turns.
    container.Bind<LeaderboardEventRewardCoordinator>(Form::SelfAndInterfaces);
}

// Uses only the library and the score fly configuration, not the container, so it does not rely on
// Install having run.
void RegisterTemplates(Engine::TemplateLibrary& library, const Data::Configs::MainConfig& config) {
    Runtime::UI::LeaderboardTemplates::Register(library, config.Factory.EventScoreFlyConfig);
}

}  // namespace Game::Runtime::Gameplay::Leaderboard
