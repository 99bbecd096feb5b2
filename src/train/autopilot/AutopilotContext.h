#pragma once
// The blackboard of one autopilot pass: the services the rules need (found when first read, as
// they come up during the start sequence), the active main quest, the navigation wish and the
// hold request. Commit hands the wish to the train.
#include "platform/core/Object.h"
#include "train/mode/GameMode.h"

#include <glm/vec3.hpp>

#include <climits>

namespace Engine {
class Transform;
namespace Di {
class Container;
}
}  // namespace Engine
namespace Game::Runtime::Gameplay::Quests {
class IMainQuestWorker;
class QuestManager;
}  // namespace Game::Runtime::Gameplay::Quests
namespace Game::Runtime::Gameplay::Train {
class ITrainHud;
class TrainController;
class TrainUpgradeStation;
class TrainWorldInteractor;
}  // namespace Game::Runtime::Gameplay::Train
namespace Game::Runtime::Gameplay::World {
class MapController;
}
namespace Game::Runtime::Gameplay::Stations {
class IStationMenu;
}
namespace Game::Runtime::Gameplay::UpgradeSystem {
class IUpgradePanel;
}

namespace Game::Runtime::Gameplay::GameMode {
class IDeliveryModeProvider;
}

namespace Game::Runtime::Gameplay::GameMode::Autopilot {

class AutopilotContext final {
public:
    static constexpr float ArriveDistance = 5.0f;
    static constexpr float ArriveDistanceSqr = 25.0f;

    AutopilotContext(Engine::Di::Container& container, Quests::QuestManager& questManager);

    Train::TrainController* Train();
    Train::TrainWorldInteractor* Interactor();
    World::MapController* MapController();
    Train::ITrainHud* GameplayScreen();
    // The station menu of the gameplay screen and its train-upgrade row; none until the HUD has them.
    Stations::IStationMenu* StationMenu();
    UpgradeSystem::IUpgradePanel* UpgradeStats();
    DeliveryType ActiveDeliveryType();

    Quests::IMainQuestWorker* ActiveWorker = nullptr;
    bool HoldRequested = false;

    void Tick();
    Quests::IMainQuestWorker* ResolveActiveWorker();
    void SetNavigation(Engine::Transform* target, bool centerStop, int priority);
    void RequestHold() { HoldRequested = true; }
    bool HasArrived(const glm::vec3& point);
    Train::TrainUpgradeStation* GetNearestUpgradeStation();
    void Commit();

    Engine::Transform* NavTarget() const { return _navTarget; }
    bool NavCenterStop() const { return _navCenterStop; }
    int NavPriority() const { return _navPriority; }

private:
    Engine::Di::Container& _container;
    Quests::QuestManager& _questManager;
    Engine::Handle<Train::TrainController> _train;
    Engine::Handle<Train::TrainWorldInteractor> _interactor;
    Engine::Handle<World::MapController> _mapController;
    Engine::Handle<Train::ITrainHud> _gameplayScreen;
    Engine::Handle<UpgradeSystem::IUpgradePanel> _upgradeStats;
    IDeliveryModeProvider* _deliveryModeProvider = nullptr;
    Engine::Transform* _navTarget = nullptr;
    bool _navCenterStop = false;
    int _navPriority = INT_MIN;
};

}  // namespace Game::Runtime::Gameplay::GameMode::Autopilot
