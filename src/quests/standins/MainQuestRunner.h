#pragma once
// Stand-in for the main quest runner until the quests exist: no quest is active.
#include "quests/standins/IMainQuestWorker.h"

#include <vector>

namespace Game::Runtime::Gameplay::Quests {

class MainQuestRunner final {
public:
    const std::vector<IMainQuestWorker*>& GetActiveQuests() const { return _activeQuests; }

private:
    std::vector<IMainQuestWorker*> _activeQuests;
};

}  // namespace Game::Runtime::Gameplay::Quests
