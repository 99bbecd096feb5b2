#pragma once
// Stand-in for the quest manager until the real one exists: there are no quests to run.
#include "platform/async/Awaitables.h"
#include "platform/async/Task.h"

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

private:
    bool _isRunning = false;
};

}  // namespace Game::Runtime::Gameplay::Quests
