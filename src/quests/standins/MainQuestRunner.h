#pragma once
// Stand-in for the main quest runner until the quests exist: no quest is active.
#include "quests/standins/IMainQuestWorker.h"

#include <vector>

namespace Game::Runtime::Gameplay::Quests {

class MainQuestRunner final {
public:
    const std::vector<IMainQuestWorker*>& GetActiveQuests() const { return _activeQuests; }
    // Tests stand a quest in for the ones the quests work will run.
    void SetActiveQuests(std::vector<IMainQuestWorker*> quests) { _activeQuests = std::move(quests); }

private:
    std::vector<IMainQuestWorker*> _activeQuests;
};

}  // namespace Game::Runtime::Gameplay::Quests
