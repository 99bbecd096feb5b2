#include "composition/adapters/TutorialQuestsAdapter.h"

#include "platform/core/Transform.h"
#include "quests/main/QuestManager.h"
#include "ui/hud/GameplayScreen.h"
#include "ui/hud/quests/GameQuestPanel.h"
#include "ui/hud/quests/MainQuestScreenViewContainer.h"
#include "ui/hud/quests/MainQuestViewItem.h"

namespace Game::Runtime::Boot {

void TutorialQuestsAdapter::TryActiveQuests() { _questManager.TryActiveQuests(); }

bool TutorialQuestsAdapter::IsHasRunningMainQuest() const { return _questManager.IsHasRunningMainQuest(); }

void TutorialQuestsAdapter::UpdateMainQuestModel() { _questManager.UpdateMainQuestModel(); }

Engine::Transform* TutorialQuestsAdapter::FirstQuestCard() const {
    auto* panel = _gameplay.QuestPanel();
    auto* cards = panel ? panel->MainQuestViewPanel() : nullptr;
    if (!cards) return nullptr;
    for (auto* card : cards->ViewItems())
        if (card && card->gameObject().ActiveInHierarchy()) return &card->transform();
    return nullptr;
}

}  // namespace Game::Runtime::Boot
