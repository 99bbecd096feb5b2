#include "composition/adapters/TutorialQuestsAdapter.h"

#include "quests/standins/QuestManager.h"
#include "ui/hud/GameplayScreen.h"

namespace Game::Runtime::Boot {

// The quest manager of today has no quests to start: the first quest is there at once, and no
// card stands on the HUD.
void TutorialQuestsAdapter::TryActiveQuests() {}
bool TutorialQuestsAdapter::IsHasRunningMainQuest() const { return true; }
void TutorialQuestsAdapter::UpdateMainQuestModel() {}
Engine::Transform* TutorialQuestsAdapter::FirstQuestCard() const {
    (void)_questManager;
    (void)_gameplay;
    return nullptr;
}

}  // namespace Game::Runtime::Boot
