#pragma once
// A running main quest as the autopilot asks about it.
namespace Game::Runtime::Gameplay::Quests {

class IMainQuestWorker {
public:
    virtual ~IMainQuestWorker() = default;
    virtual bool IsRunning() const = 0;
    virtual bool IsCompleted() const = 0;
};

}  // namespace Game::Runtime::Gameplay::Quests
