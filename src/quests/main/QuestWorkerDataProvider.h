#pragma once
// The scene services a main quest worker works with, gathered anew for every worker from the
// gameplay scope. A service the scene does not have (yet) reads as null.
namespace Engine::Di {
class Container;
}
namespace Game::Runtime::Services::Economy {
class BoosterManager;
}
namespace Game::Runtime::Services::Items {
class ItemGenerator;
}
namespace Game::Runtime::Systems::Train {
class TrainStatsModifierSystem;
}
namespace Game::Runtime::Data::Providers {
class GameDataProvider;
class LocationDataProvider;
class TrainStatsDataProvider;
}  // namespace Game::Runtime::Data::Providers
namespace Game::Runtime::Gameplay::Train {
class TrainWorldInteractor;
namespace Stats {
class TrainStatsService;
}
}  // namespace Game::Runtime::Gameplay::Train
namespace Game::Runtime::Gameplay::World {
class MapController;
}
namespace Game::Runtime::Gameplay::Stations {
class ProgressionManager;
}
namespace Game::Runtime::Gameplay::ArrowIndicator {
class ArrowIndicatorService;
}
namespace Game::Runtime::Gameplay::Train {
class TrainNavigator;
}

namespace Game::Runtime::Gameplay::Quests {

class IQuestWorldWidgets;
class QuestShowInfoProvider;

class QuestWorkerDataProvider {
public:
    explicit QuestWorkerDataProvider(Engine::Di::Container& container);
    // Tests: a bundle filled by hand.
    QuestWorkerDataProvider() = default;

    Services::Economy::BoosterManager* BoosterManager = nullptr;
    Train::Stats::TrainStatsService* TrainStats = nullptr;
    Train::TrainWorldInteractor* TrainInteractor = nullptr;
    QuestShowInfoProvider* ShowInfoProvider = nullptr;
    World::MapController* MapController = nullptr;
    Data::Providers::LocationDataProvider* LocationDataProvider = nullptr;
    IQuestWorldWidgets* QuestWidgets = nullptr;
    Data::Providers::GameDataProvider* GameDataProvider = nullptr;
    Systems::Train::TrainStatsModifierSystem* ModifierSystem = nullptr;
    Data::Providers::TrainStatsDataProvider* TrainStatsDataProvider = nullptr;
    Stations::ProgressionManager* ProgressionManager = nullptr;
    Services::Items::ItemGenerator* ItemGenerator = nullptr;
    Gameplay::ArrowIndicator::ArrowIndicatorService* ArrowIndicator = nullptr;
    Train::TrainNavigator* TrainNavigator = nullptr;
    // Kept for workers that resolve further services.
    Engine::Di::Container* Container = nullptr;
};

}  // namespace Game::Runtime::Gameplay::Quests
