/*
 * Gives the tutorial a narrow view of quests, joining the quest manager's state with the cards
 * drawn on the gameplay screen. It owns neither object, so both must outlive it.
 */
#pragma once
// The quests as the tutorial sees them, over the scene's quest manager.
#include "flow/tutorial/ITutorialQuests.h"

namespace Game::Runtime::Gameplay::Quests {
class QuestManager;
}
namespace Game::Runtime::UI {
class GameplayScreen;
class MainQuestScreenViewContainer;
}  // namespace Game::Runtime::UI

namespace Game::Runtime::Boot {

class TutorialQuestsAdapter final : public Systems::ITutorialQuests {
public:
    TutorialQuestsAdapter(Gameplay::Quests::QuestManager& questManager, UI::GameplayScreen& gameplay)
        : _questManager(questManager), _gameplay(gameplay) {}

    void TryActiveQuests() override;
    bool IsHasRunningMainQuest() const override;
    void UpdateMainQuestModel() override;
    // Null when there is no card container or no card is active, so check it before use.
    Engine::Transform* FirstQuestCard() const override;
    void SetOnScreenMaxViewCount(int32_t count) override;
    void SetOnScreenDefaultMaxCount() override;
    bool HasUncollectedReward() const override;
    Engine::Subscription SubscribeRewardTaken(std::function<void(Data::MainQuestType)> handler) override;

private:
    // Shared by the card methods; null while the screen has no quest panel.
    UI::MainQuestScreenViewContainer* Cards() const;

    Gameplay::Quests::QuestManager& _questManager;
    UI::GameplayScreen& _gameplay;
};

}  // namespace Game::Runtime::Boot
