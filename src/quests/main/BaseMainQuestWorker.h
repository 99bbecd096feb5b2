#pragma once
// What every main quest worker shares: its designer record and saved progress, completion and
// reward taking, the card text and the analytics of a quest's life. A concrete worker derives
// from BaseMainQuestWorker<its record type> and adds its goal, guidance and autopilot steering.
#include "frame/config/MainQuestConfig.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "quests/main/IMainQuestWorker.h"
#include "quests/main/QuestWorkerDataProvider.h"

#include <memory>
#include <optional>
#include <typeinfo>

namespace Engine {
class Transform;
}
namespace Game::Runtime::Gameplay::Stations {
class ProgressionTask;
class StationController;
}  // namespace Game::Runtime::Gameplay::Stations

namespace Game::Runtime::Gameplay::Quests {

class MainQuestWorkerBase : public IMainQuestWorker {
public:
    explicit MainQuestWorkerBase(QuestWorkerDataProvider dataProvider);
    ~MainQuestWorkerBase() override;

    TakeRewardEvent& OnTakeQuestRewardEvent() override { return _onTakeQuestRewardEvent; }
    StateEvent& UpdateStateEvent() override { return _updateStateEvent; }

    void Init(std::shared_ptr<Data::Configs::MainQuestConfig> questConfig, Data::QuestData& currentSaveData) override;
    void Start() override;
    void OnUpdate() override {}
    void Stop() override;
    void Clear() override;

    bool IsCompleted() const override { return _isCompleted; }
    bool IsTakenReward() const override { return _isTakenReward; }
    std::string QuestId() const override;
    std::string Description() const override { return GetQuestDescription(); }
    Stations::ProgressionTask* ProgressionTask() const override { return _progressionTask; }
    std::optional<QuestTimePressing> GetQuestTimePressing() const override { return _questTimePressing; }
    int32_t CoinReward() const override;
    int32_t CoinRewardView() const override;
    bool IsRewardAvailable() const override { return _isCompleted && !_isTakenReward; }
    bool IsRunning() const override { return _isRunning; }
    const std::string& Icon() const override;

    void CompleteQuest() override;
    void TakeReward(glm::vec3 rewardPoint, bool isScreenPlace) override;
    void TryShowQuestDetail(bool isScreenPlace) override;

    const Data::QuestData& SaveData() const { return *_questSaveData; }

    // 0 when the target is 0 or less, else current / target clamped to 0..1.
    static float GetProgress(int32_t currentValue, int32_t targetValue);

protected:
    virtual void OnTryShowQuestDetail() {}
    virtual std::string GetQuestDescription() const;

    void UpdateProgress() { UpdateState(false); }
    void ActiveReward() { UpdateState(false); }
    void UpdateProgressSelfPriority() { UpdateState(true); }
    void UpdateState(bool isSelfPriority);

    // A station that makes what the task still lacks (not coins), nearest to the train; none when
    // nothing is lacking (affordable) or nobody makes it. The station picked stays the target
    // until some of what it makes comes in (or it stops making it): the nearest one changes as the
    // train drives, and a target that changes at every junction is never reached.
    Engine::Transform* GetResourceGatherTarget(const Stations::ProgressionTask* task, bool& affordable);

    const Data::Configs::MainQuestConfig& BaseConfig() const { return *_baseConfig; }
    Data::QuestData& QuestSave() { return *_questSaveData; }

    bool _isRunning = false;
    bool _isCompleted = false;
    bool _isTakenReward = false;
    Stations::ProgressionTask* _progressionTask = nullptr;
    std::optional<QuestTimePressing> _questTimePressing;
    // Scene objects a worker tracks are held by handle: a quest stopped at any time, even while
    // its scene is going, reaches only what is still alive.
    Engine::Handle<Stations::StationController> _targetStation;

    QuestWorkerDataProvider _questWorkerDataProvider;

private:
    std::shared_ptr<Data::Configs::MainQuestConfig> _baseConfig;
    Data::QuestData* _questSaveData = nullptr;
    Data::QuestData _emptySave;
    Engine::Subscription _boosterSubscription;
    // The station the train is sent to for a lacking resource, and how much of it the task had then.
    Engine::Handle<Stations::StationController> _gatherStation;
    int32_t _gatherAvailable = 0;
    TakeRewardEvent _onTakeQuestRewardEvent;
    StateEvent _updateStateEvent;
};

template <class T>
class BaseMainQuestWorker : public MainQuestWorkerBase {
public:
    using MainQuestWorkerBase::MainQuestWorkerBase;

    // The runner pairs every record with the worker of its own kind; anything else is a fault.
    void Init(std::shared_ptr<Data::Configs::MainQuestConfig> questConfig, Data::QuestData& currentSaveData) override {
        auto typed = std::dynamic_pointer_cast<T>(questConfig);
        if (!typed) throw std::bad_cast();
        _questConfig = std::move(typed);
        MainQuestWorkerBase::Init(std::move(questConfig), currentSaveData);
    }

protected:
    const T& Config() const { return *_questConfig; }

private:
    std::shared_ptr<T> _questConfig;
};

}  // namespace Game::Runtime::Gameplay::Quests
