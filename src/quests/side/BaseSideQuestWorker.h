#pragma once
// Plays one kind of order: decides whether an offered record can start now (and where), creates
// the order's world interactor when the player accepts, and reports how the order ended.
#include "frame/config/SideQuestData.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "quests/side/SideQuestState.h"

#include <glm/glm.hpp>

#include <string>

namespace Engine::Di {
class Container;
}
namespace Game::Runtime::Services::Calculations {
class GameStatsCalculator;
}
namespace Game::Runtime::Gameplay::Stations {
class StationController;
}
namespace Game::Runtime::Gameplay::World {
class MapController;
}
namespace Game::Runtime::Gameplay::Train {
class TrainController;
}

namespace Game::Runtime::Gameplay::Quests {
class BaseQuestWorldInteractor;
}

namespace Game::Runtime::Gameplay::Quests::Side {

class BaseSideQuestWorker {
public:
    explicit BaseSideQuestWorker(Engine::Di::Container& container);
    virtual ~BaseSideQuestWorker();
    BaseSideQuestWorker(const BaseSideQuestWorker&) = delete;
    BaseSideQuestWorker& operator=(const BaseSideQuestWorker&) = delete;

    virtual const Data::Configs::SideQuestData* MyData() const = 0;
    virtual Data::SideQuestType Type() const = 0;
    // True when the record is this worker's kind and its places can be found now; the record
    // becomes the current one.
    virtual bool IsCanStartQuest(const Data::Configs::SideQuestDataPtr& data) = 0;
    virtual void Start();

    // 8 x the record's coins x the train's capacity level.
    int32_t Reward() const { return CalculateReward(); }
    std::string Title() const;
    void Stop();
    void SendResult(SideQuestResult result);
    BaseQuestWorldInteractor* Interactor() const;

    SideQuestResult Result = SideQuestResult::None;
    bool IsRunning = false;
    Engine::Event<BaseSideQuestWorker&> OnSetResultEvent;

protected:
    virtual BaseQuestWorldInteractor* CreateInteractor() = 0;
    int32_t CalculateReward() const;
    void Clear();

    // What the feasibility rules read; null when the scene lacks it.
    World::MapController* Map() const;
    Train::TrainController* Train() const;
    glm::vec3 TrainPosition() const;
    // Active stations of the location, in the map's order.
    std::vector<Stations::StationController*> ActiveStations() const;

    Services::Calculations::GameStatsCalculator* _calculator = nullptr;
    Engine::Handle<BaseQuestWorldInteractor> _interactor;
    Data::Configs::SideQuestDataPtr _myCurrentQuestData;
    Engine::Di::Container& _diContainer;

private:
    void OnInteractorResult(SideQuestResult result);

    Engine::SubscriptionBag _interactorSubscriptions;
};

}  // namespace Game::Runtime::Gameplay::Quests::Side
