#pragma once
// Runs the current location's main quests one at a time, in list order, each through the worker
// of its kind: skips the quests completed in the save, resumes a started one with its saved
// progress, pays a quest's coins when its card takes the reward, counts it toward the location's
// progress and puts a pause before the next quest. The HUD's quest cards and the autopilot read
// the running quests from here.
#include "frame/config/MainQuestConfig.h"
#include "frame/save/data/QuestData.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "quests/main/IMainQuestWorker.h"
#include "quests/main/IQuestRunner.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Engine::Di {
class Container;
}
namespace Game::Runtime::Data::Providers {
class GameDataProvider;
class LocationDataProvider;
class QuestDataProvider;
}  // namespace Game::Runtime::Data::Providers
namespace Game::Runtime::Gameplay::World {
class MapController;
}
namespace Game::Runtime::Services::Economy {
class RewardSystem;
}

namespace Game::Runtime::Gameplay::Quests {

class MainQuestRunner final : public IQuestRunner {
public:
    static constexpr int32_t MAX_WORKERS_COUNT = 1;

    // One quest taken from the list.
    struct WaitQuestData {
        Data::QuestData SaveData;
        Data::Configs::MainQuestConfigPtr Config;
        bool IsNewQuest = false;
        bool IsWaitRun = false;  // in the pause queue
        float Timer = 0.0f;      // seconds of the pause left
        bool IsPrepareCompleted = false;

        void SetTimer(float time) { Timer = time; }
        void DecreaseTime(float deltaTime);
    };

    explicit MainQuestRunner(Engine::Di::Container& container);
    ~MainQuestRunner() override;
    MainQuestRunner(const MainQuestRunner&) = delete;
    MainQuestRunner& operator=(const MainQuestRunner&) = delete;

    void Run() override;
    void OnUpdate() override;
    void Stop() override;
    bool IsHasRunningQuest() const override { return !_runningWorkers.empty(); }

    // The started quests whose reward is not taken yet, in start order.
    std::vector<IMainQuestWorker*> GetActiveQuests() const;
    // Quests in the pause plus started ones.
    int32_t AllPlannedQuestCount() const;
    bool IsAllQuestsCompleted() const;
    bool IsHasRunningAndNoCollectedRewardQuests() const;
    int32_t CurrentProgressLevel() const;
    int32_t CompletedQuestCount() const;
    int32_t AllQuestCount() const;
    std::vector<const WaitQuestData*> GetNextQuestsData() const;
    bool GetQuestData(const std::string& id, Data::QuestData& saveData);
    bool IsRunning() const { return _isRunning; }

    // Development panel: completes every started quest.
    void CompletedAllQuestsForCurrentLevel();
    void RaiseUpdateData() { UpdateDataEvent.Invoke(*this); }

    Engine::Event<MainQuestRunner&> UpdateDataEvent;          // the list or a quest's state changed
    Engine::Event<MainQuestRunner&> UpdateViewEvent;          // declared for the views; never raised
    Engine::Event<MainQuestRunner&, IMainQuestWorker&> UpdateOneDataItemEvent;  // only that card changes
    Engine::Event<MainQuestRunner&> CompletedAllQuestsForLevelEvent;
    Engine::Event<MainQuestRunner&, IMainQuestWorker&> QuestCompleteEvent;
    Engine::Event<MainQuestRunner&, IMainQuestWorker&> OnTakeQuestRewardEvent;

    // Tests: a worker in place of the one the kind would get.
    std::function<std::unique_ptr<IMainQuestWorker>(const Data::Configs::MainQuestConfig&)> WorkerFactoryOverride;

private:
    struct Running {
        std::unique_ptr<IMainQuestWorker> Worker;
        Engine::Subscription State;
        Engine::Subscription Reward;
    };

    static Engine::Task<void> StartNewQuestListAsync(MainQuestRunner* self, float startDelay,
                                                     Engine::CancellationToken token);
    void BuildQuestList();
    bool IsViewListFull() const;
    void TryRunNextQuestFromQueue();
    void StartQuest(std::unique_ptr<IMainQuestWorker> worker);
    void OnQuestUpdateState(IMainQuestWorker& worker, bool isSelfPriority);
    void OnTakeQuestReward(IMainQuestWorker& worker, glm::vec3 rewardPoint, bool isScreenPlace);
    void TryUpdatePrepareQuestQueue();
    void TryShowRateUs(const std::string& questId);
    std::unique_ptr<IMainQuestWorker> MakeWorker(const Data::Configs::MainQuestConfig& config);
    Running* Find(const IMainQuestWorker& worker);
    void RemoveRunning(const IMainQuestWorker& worker);
    void StartListBuilding(float startDelay);

    Engine::Di::Container& _diContainer;
    Data::Providers::QuestDataProvider& _questDataProvider;
    Data::Providers::LocationDataProvider& _locationDataProvider;
    Data::Providers::GameDataProvider& _gameDataProvider;
    World::MapController* _mapController = nullptr;
    Services::Economy::RewardSystem* _rewardSystem = nullptr;

    std::vector<Running> _runningWorkers;
    // Workers already dropped from the list, kept until the frame's calls into them are over.
    std::vector<std::unique_ptr<IMainQuestWorker>> _finishedWorkers;
    std::deque<WaitQuestData> _waitQuestQueue;
    std::deque<WaitQuestData> _prepareRunQuestQueue;
    std::optional<Engine::CancellationTokenSource> _startQuestsCts;
    Engine::CancellationTokenSource _lifetime;
    Engine::Subscription _openBranchSubscription;
    bool _isRunning = false;
    bool _useFlow = false;
};

}  // namespace Game::Runtime::Gameplay::Quests
