/*
 * Fills the service bundle of a quest worker by asking the container for each service once, at
 * construction. The bundle owns nothing, so the services and the container have to outlive the
 * workers that use it.
 */
#include "quests/main/QuestWorkerDataProvider.h"

#include "economy/boosters/BoosterManager.h"
#include "frame/providers/GameDataProvider.h"
#include "frame/providers/LocationDataProvider.h"
#include "frame/providers/TrainStatsDataProvider.h"
#include "platform/di/Container.h"
#include "quests/navigation/QuestShowInfoProvider.h"
#include "shared/factories/ItemGenerator.h"
#include "stations/progression/ProgressionManager.h"
#include "train/interactor/TrainWorldInteractor.h"
#include "train/stats/TrainStatsModifierSystem.h"
#include "train/stats/TrainStatsService.h"
#include "quests/ui/IQuestWorldWidgets.h"
#include "world/map/MapController.h"
#include "train/navigation/TrainNavigator.h"
#include "world/arrows/ArrowIndicatorService.h"

namespace Game::Runtime::Gameplay::Quests {

// TryResolve lets a scene without some service still build a bundle, so a worker has to test a
// pointer before using it. A null stays null for the life of the bundle, even if the service
// appears later; a worker that needs it then has to ask Container again. The initializers follow
// the order of the member declarations, which is the order the language runs them in. Several
// members bear the name of their type, hence the qualified type names.
QuestWorkerDataProvider::QuestWorkerDataProvider(Engine::Di::Container& container)
    : BoosterManager(container.TryResolve<Services::Economy::BoosterManager>()),
      TrainStats(container.TryResolve<Train::Stats::TrainStatsService>()),
      TrainInteractor(container.TryResolve<Train::TrainWorldInteractor>()),
      ShowInfoProvider(container.TryResolve<QuestShowInfoProvider>()),
      MapController(container.TryResolve<World::MapController>()),
      LocationDataProvider(container.TryResolve<Data::Providers::LocationDataProvider>()),
      QuestWidgets(container.TryResolve<IQuestWorldWidgets>()),
      GameDataProvider(container.TryResolve<Data::Providers::GameDataProvider>()),
      ModifierSystem(container.TryResolve<Systems::Train::TrainStatsModifierSystem>()),
      TrainStatsDataProvider(container.TryResolve<Data::Providers::TrainStatsDataProvider>()),
      ProgressionManager(container.TryResolve<Stations::ProgressionManager>()),
      ItemGenerator(container.TryResolve<Services::Items::ItemGenerator>()),
      ArrowIndicator(container.TryResolve<Gameplay::ArrowIndicator::ArrowIndicatorService>()),
      TrainNavigator(container.TryResolve<Train::TrainNavigator>()),
      Container(&container) {}

}  // namespace Game::Runtime::Gameplay::Quests
