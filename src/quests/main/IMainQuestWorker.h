#pragma once
// A running main quest as the runner, the quest cards and the autopilot see it.
#include "frame/save/data/QuestData.h"
#include "frame/types/MainQuestType.h"
#include "platform/core/Event.h"
#include "quests/main/QuestTimePressing.h"

#include <glm/vec3.hpp>

#include <optional>
#include <string>

namespace Game::Runtime::Data::Configs {
struct MainQuestConfig;
}
namespace Game::Runtime::Gameplay::Stations {
class ProgressionTask;
}

namespace Game::Runtime::Gameplay::Quests {

class IMainQuestWorker {
public:
    using MainQuestType = Data::MainQuestType;
    // (worker, the world point the coins fly from, taken on the screen rather than in a menu)
    using TakeRewardEvent = Engine::Event<IMainQuestWorker&, glm::vec3, bool>;
    // (worker, only this worker's card needs refreshing)
    using StateEvent = Engine::Event<IMainQuestWorker&, bool>;

    virtual ~IMainQuestWorker() = default;

    // Begins the quest: reads the world, creates its world objects, subscribes to game events.
    virtual void Start() = 0;
    // Stops listening to the game; the quest's world objects stay.
    virtual void Stop() = 0;
    virtual void OnUpdate() = 0;
    virtual TakeRewardEvent& OnTakeQuestRewardEvent() = 0;
    virtual StateEvent& UpdateStateEvent() = 0;

    // Binds the designer record and the saved progress record (edited in place).
    virtual void Init(std::shared_ptr<Data::Configs::MainQuestConfig> questConfig, Data::QuestData& currentSaveData) = 0;

    virtual bool IsCompleted() const = 0;
    virtual bool IsTakenReward() const = 0;
    virtual std::string QuestId() const = 0;
    virtual MainQuestType Type() const = 0;
    virtual std::string Description() const = 0;
    // A build task whose cost lines or countdown the card shows, or none.
    virtual Stations::ProgressionTask* ProgressionTask() const = 0;
    // A countdown the card shows, or none.
    virtual std::optional<QuestTimePressing> GetQuestTimePressing() const = 0;
    virtual int32_t CoinReward() const = 0;
    // The reward raised by the all-income modifiers, for display.
    virtual int32_t CoinRewardView() const = 0;
    virtual bool IsRewardAvailable() const = 0;
    virtual bool IsRunning() const = 0;
    virtual const std::string& Icon() const = 0;

    virtual void CompleteQuest() = 0;
    // Stops and announces a last state change.
    virtual void Clear() = 0;
    virtual void TakeReward(glm::vec3 rewardPoint, bool isScreenPlace) = 0;
    // Shows the player where the quest's target is.
    virtual void TryShowQuestDetail(bool isScreenPlace) = 0;
};

}  // namespace Game::Runtime::Gameplay::Quests
