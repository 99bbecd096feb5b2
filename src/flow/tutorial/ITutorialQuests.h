#pragma once
// What the tutorial needs of the quests: starting them early, whether the first main quest runs,
// rebuilding its cards and where the first card stands. The composition answers over the quest
// manager.
namespace Engine {
class Transform;
}

namespace Game::Runtime::Systems {

class ITutorialQuests {
public:
    virtual ~ITutorialQuests() = default;
    virtual void TryActiveQuests() = 0;
    virtual bool IsHasRunningMainQuest() const = 0;
    virtual void UpdateMainQuestModel() = 0;
    // The first main-quest card on screen; null while there is none.
    virtual Engine::Transform* FirstQuestCard() const = 0;
};

}  // namespace Game::Runtime::Systems
