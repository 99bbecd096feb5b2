#pragma once
// Offers one optional order at a time, picked at random from the location's side-quest list; the
// player accepts or rejects it, an accepted one is played by the worker of its kind, and after
// every order the runner waits a while before the next offer. Run when quests start, OnUpdate
// every frame while they run, Stop when the location is left: a runner the quest manager could
// run beside the main one (it does not).
#include "frame/config/GameQuestConfig.h"
#include "platform/core/Event.h"
#include "quests/main/IQuestRunner.h"
#include "quests/side/BaseSideQuestWorker.h"
#include "quests/side/SideQuestState.h"
#include "shared/timing/SyncedTimer.h"

#include <map>
#include <memory>
#include <vector>

namespace Engine::Di {
class Container;
}

namespace Game::Runtime::Gameplay::Quests::Side {

class SideQuestRunner final : public IQuestRunner {
public:
    SideQuestRunner(const Data::Configs::GameQuestConfig::SideQuest& config, Engine::Di::Container& container);
    ~SideQuestRunner() override;
    SideQuestRunner(const SideQuestRunner&) = delete;
    SideQuestRunner& operator=(const SideQuestRunner&) = delete;

    void Run() override;
    // The frame's scaled time.
    void OnUpdate() override;
    void OnUpdate(float deltaTime);
    void Stop() override;
    void TryStartNextQuest();
    void OnAccept();
    void OnReject();
    void SetUserObserveQuestState(bool isObserved);
    void UpdateState() { StateUpdateEvent.Invoke(*this); }

    SideQuestState State() const;
    SideQuestState GetCurrentState() const { return State(); }
    // Only valid while there is a current worker.
    const Data::Configs::SideQuestData* CurrentData() const;
    std::vector<Data::Configs::SideQuestDataPtr> AvailableQuestsData() const;
    bool IsHasRunningQuest() const override { return _currentQuestWorker && _currentQuestWorker->IsRunning; }
    int32_t Reward() const { return _currentQuestWorker ? _currentQuestWorker->Reward() : 0; }
    float TimeToNextQuest() const { return _nexQuestTime; }
    bool IsRunning() const { return _isRunning; }
    BaseSideQuestWorker* CurrentWorker() const { return _currentQuestWorker; }
    BaseSideQuestWorker* Worker(Data::SideQuestType type) const;
    const Utils::Timing::SyncedTimer& SkipQuestTimer() const { return _skipQuestTimer; }

    Engine::Event<SideQuestRunner&> StateUpdateEvent;

private:
    void StartSkipTimer();
    void StopSkipTimer() { _skipQuestTimer.Pause(); }
    void WaitNextQuest();
    void OnSkipTimerEnded();
    void OnWorkerResult(BaseSideQuestWorker& worker);

    std::map<Data::SideQuestType, std::unique_ptr<BaseSideQuestWorker>> _workers;
    std::vector<Data::Configs::SideQuestDataPtr> _allQuests;
    Data::Configs::GameQuestConfig::SideQuest _config;
    BaseSideQuestWorker* _currentQuestWorker = nullptr;
    Data::Configs::SideQuestDataPtr _previousQuestData;
    Utils::Timing::SyncedTimer _skipQuestTimer;
    bool _isWaitNextQuest = false;
    float _nexQuestTime = 0.0f;
    bool _isRunning = false;
    bool _isUserObservesQuestMenu = false;
    Engine::Subscription _skipTimerEnd;
    Engine::Subscription _workerResult;
};

}  // namespace Game::Runtime::Gameplay::Quests::Side
