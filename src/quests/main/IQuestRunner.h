#pragma once
// One list of quests the quest manager runs.
namespace Game::Runtime::Gameplay::Quests {

class IQuestRunner {
public:
    virtual ~IQuestRunner() = default;
    virtual bool IsHasRunningQuest() const = 0;
    virtual void Run() = 0;
    virtual void OnUpdate() {}
    virtual void Stop() = 0;
};

}  // namespace Game::Runtime::Gameplay::Quests
