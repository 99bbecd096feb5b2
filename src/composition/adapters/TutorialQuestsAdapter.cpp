/*
 * Serves the tutorial from two places: quest state and rewards come from the quest manager, while
 * card queries and limits go to the quest panel of the gameplay screen. The runner, the panel and
 * its card container are looked up at each call and may be null, in which case queries give an
 * empty answer and setters do nothing.
 */
#include "composition/adapters/TutorialQuestsAdapter.h"

#include "platform/core/Transform.h"
#include "quests/main/IMainQuestWorker.h"
#include "quests/main/QuestManager.h"
#include "hud/GameplayScreen.h"
#include "quests/ui/GameQuestPanel.h"
#include "quests/ui/MainQuestScreenViewContainer.h"
#include "quests/ui/MainQuestViewItem.h"

namespace Game::Runtime::Boot {

void TutorialQuestsAdapter::TryActiveQuests() { _questManager.TryActiveQuests(); }

bool TutorialQuestsAdapter::IsHasRunningMainQuest() const { return _questManager.IsHasRunningMainQuest(); }

void TutorialQuestsAdapter::UpdateMainQuestModel() { _questManager.UpdateMainQuestModel(); }

UI::MainQuestScreenViewContainer* TutorialQuestsAdapter::Cards() const {
    auto* panel = _gameplay.QuestPanel();
    return panel ? panel->MainQuestViewPanel() : nullptr;
}

void TutorialQuestsAdapter::SetOnScreenMaxViewCount(int32_t count) {
    if (auto* cards = Cards()) cards->SetOnScreenMaxViewCount(count);
}

void TutorialQuestsAdapter::SetOnScreenDefaultMaxCount() {
    if (auto* cards = Cards()) cards->SetOnScreenDefaultMaxCount();
}

bool TutorialQuestsAdapter::HasUncollectedReward() const {
    auto* runner = _questManager.MainRunner();
    if (!runner) return false;
    // One finished quest with its reward still waiting is enough; null workers are skipped.
    for (auto* worker : runner->GetActiveQuests())
        if (worker && worker->IsRewardAvailable()) return true;
    return false;
}

Engine::Subscription TutorialQuestsAdapter::SubscribeRewardTaken(std::function<void(Data::MainQuestType)> handler) {
    auto* runner = _questManager.MainRunner();
    // With no runner yet, or an empty handler, the caller gets an empty subscription and nothing
    // is retried later, so subscribe once the runner exists.
    if (!runner || !handler) return {};
    return runner->OnTakeQuestRewardEvent.Subscribe(
        [handler = std::move(handler)](Gameplay::Quests::MainQuestRunner&, Gameplay::Quests::IMainQuestWorker& worker) {
            handler(worker.Type());
        });
}

Engine::Transform* TutorialQuestsAdapter::FirstQuestCard() const {
    auto* cards = Cards();
    if (!cards) return nullptr;
    // Takes the first card in list order that is active together with its parents, so a card under
    // a hidden panel does not count.
    for (auto* card : cards->ViewItems())
        if (card && card->gameObject().ActiveInHierarchy()) return &card->transform();
    return nullptr;
}

}  // namespace Game::Runtime::Boot
