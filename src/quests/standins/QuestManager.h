#pragma once
// Stand-in for the quest manager until the real one exists: there are no quests to run, so no
// main runner steers the autopilot.
#include "platform/async/Awaitables.h"
#include "platform/async/Task.h"
#include "quests/standins/MainQuestRunner.h"

namespace Game::Runtime::Gameplay::Quests {

class QuestManager final {
public:
    void Init() {}
    Engine::Task<void> RunAsync() {
        _isRunning = true;
        return Engine::Async::Completed();
    }
    void Stop() { _isRunning = false; }
    bool IsRunning() const { return _isRunning; }
    MainQuestRunner* MainRunner() { return &_mainRunner; }
    MainQuestRunner& MainRunnerForTests() { return _mainRunner; }

private:
    bool _isRunning = false;
    MainQuestRunner _mainRunner;
};

}  // namespace Game::Runtime::Gameplay::Quests
