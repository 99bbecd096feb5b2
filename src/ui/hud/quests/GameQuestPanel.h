#pragma once
// The quest area of the gameplay screen: the row of main-quest cards, the roulette bar of an
// event quest's mini-game and the place of the incident's progress view. The cards belong to the
// screen's main elements; the roulette and the progress view to its event-quest elements, which
// the screen shows (hiding the driving HUD) while a progress view is up.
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
    // The cards under the top bar of the screen (in `parent`); the roulette and the progress
    // view's place in `eventQuestLayer`.
    static GameQuestPanel& Build(Engine::Ui::RectTransform& parent, Engine::Ui::RectTransform& eventQuestLayer);

    void BindMainQuestData(Gameplay::Quests::MainQuestRunner& runner);
    // Side quests stay dormant: nothing to bind.
    template <class SideQuestRunner>
    void BindSideQuestData(SideQuestRunner&) {}

    // Shows the roulette bar with its pointer at `value` and the success zone over the range.
    void ShowRoulet(float value, float rangeMin, float rangeMax);
    void HideRoulet();
    bool IsRouletteShown() const;
    // The pointer stands inside the success zone of a shown roulette.
    bool IsRouletteOnHit() const;
    QuestRouletteView* Roulette() const { return _roulet; }

    Engine::Transform* CutsceneProgressViewRoot() const { return _cutsceneProgressViewRoot; }
    MainQuestScreenViewContainer* MainQuestViewPanel() const { return _mainQuestViewController; }

private:
    Engine::Transform* _cutsceneProgressViewRoot = nullptr;
    QuestRouletteView* _roulet = nullptr;
    MainQuestScreenViewContainer* _mainQuestViewController = nullptr;
};

}  // namespace Game::Runtime::UI
