#pragma once
// The quest area of the gameplay screen: the row of main-quest cards, the event quests' timing
// bar, the place of an event quest's progress view, and a status block for a quest world
// interactor (only side quests bind one, so in play it stays hidden).
#include "platform/core/Component.h"

namespace Engine {
class Transform;
}
namespace Engine::Ui {
class RectTransform;
}
namespace Game::Runtime::Gameplay::Quests {
class MainQuestRunner;
}

namespace Game::Runtime::UI {

class MainQuestScreenViewContainer;
class QuestRouletteView;

class GameQuestPanel final : public Engine::Component {
public:
    // Under the top bar of the screen.
    static GameQuestPanel& Build(Engine::Ui::RectTransform& parent);

    void BindMainQuestData(Gameplay::Quests::MainQuestRunner& runner);
    // Side quests stay dormant: nothing to bind.
    template <class SideQuestRunner>
    void BindSideQuestData(SideQuestRunner&) {}

    void ShowRoulet(float value, float rangeMin, float rangeMax);
    void HideRoulet();

    Engine::Transform* CutsceneProgressViewRoot() const { return _cutsceneProgressViewRoot; }
    MainQuestScreenViewContainer* MainQuestViewPanel() const { return _mainQuestViewController; }
    QuestRouletteView* Roulette() const { return _roulet; }

private:
    Engine::Transform* _cutsceneProgressViewRoot = nullptr;
    QuestRouletteView* _roulet = nullptr;
    MainQuestScreenViewContainer* _mainQuestViewController = nullptr;
};

}  // namespace Game::Runtime::UI
