#pragma once
// The root of the quest system in the gameplay scene: waits until the tutorial lets quests run,
// then runs its runners after a short delay and ticks them. The one runner is the main quest
// runner; the side quests stay dormant.
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "quests/main/IQuestRunner.h"
#include "quests/main/MainQuestRunner.h"

#include <memory>
#include <vector>

namespace Engine::Di {
class Container;
}
namespace Game::Runtime::Data::Providers {
class GameDataProvider;
}
namespace Game::Runtime::Systems {
class TutorialService;
}

namespace Game::Runtime::Gameplay::Quests {

class QuestManager final : public Engine::Di::ITickable, public Engine::Di::IDisposable {
public:
    using DiInterfaces = Engine::Di::Interfaces<Engine::Di::ITickable, Engine::Di::IDisposable>;

    // The tutorial step after which quests may run.
    static constexpr const char* QuestsAllowedStep = "StopTrainAtFirstStationStep";

    // The game data and the tutorial are taken from the scope at Init, when the start sequence
    // has loaded them.
    explicit QuestManager(Engine::Di::Container& diContainer);
    ~QuestManager() override;

    // Called by the start sequence, followed at once by RunAsync (not awaited).
    void Init();
    Engine::Task<void> RunAsync();
    void Tick() override;
    void Stop();
    void Dispose() override;

    // Allows quests at once and starts them (the tutorial shows the first quest).
    void TryActiveQuests();
    // The cards rebuild (tutorial).
    void UpdateMainQuestModel();
    // Development panel: completes every running main quest.
    void CompletedAllMainQuestsForCurrentLevel();

    bool IsRunning() const { return _isRunning; }
    bool IsCanRunQuests() const { return _isCanRunQuests; }
    bool IsHasRunningMainQuest() const;
    // The main runner; there is always one after Init.
    MainQuestRunner& MainQuestViewModel();
    MainQuestRunner* MainRunner();

    // Raised when the main runner exists (after Init), for views bound before it.
    Engine::Event<MainQuestRunner&> MainRunnerCreatedEvent;

private:
    static Engine::Task<void> RunRoutine(QuestManager* self, Engine::CancellationToken token);
    void OnTutorialStepCompleted();

    Engine::Di::Container& _diContainer;
    Data::Providers::GameDataProvider* _gameDataProvider = nullptr;
    Systems::TutorialService* _tutorialService = nullptr;
    float _starQuestSystemDelay = 1.0f;
    std::vector<std::unique_ptr<IQuestRunner>> _runners;
    bool _isCanRunQuests = false;
    bool _isRunning = false;
    bool _isStarting = false;
    // Raised by Stop, so that a start still waiting out its delay does not run the quests after all.
    uint32_t _startGeneration = 0;
    Engine::Subscription _tutorialSubscription;
    Engine::CancellationTokenSource _lifetime;
};

}  // namespace Game::Runtime::Gameplay::Quests
