#pragma once
// The quest area of the gameplay screen: the row of main-quest cards, the roulette bar of an
// event quest's mini-game, the place of the incident's progress view, and the status block of a
// running order (its message typed out, a second line and its countdown bar). The cards and the
// status belong to the screen's main elements; the roulette and the progress view to its
// event-quest elements, which the screen shows (hiding the driving HUD) while a progress view is up.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

#include <memory>
#include <string>

namespace Engine {
class Transform;
}
namespace Engine::Ui {
class RectTransform;
class Text;
}  // namespace Engine::Ui
namespace Game::Runtime::Gameplay::Quests {
class BaseQuestWorldInteractor;
class MainQuestRunner;
}  // namespace Game::Runtime::Gameplay::Quests

namespace Game::Runtime::UI {

class MainQuestScreenViewContainer;
class QuestRouletteView;
class UIProgressBarWithPercentage;

class GameQuestPanel final : public Engine::Component {
public:
    GameQuestPanel();
    ~GameQuestPanel() override;

    // The cards under the top bar of the screen (in `parent`); the roulette and the progress
    // view's place in `eventQuestLayer`.
    static GameQuestPanel& Build(Engine::Ui::RectTransform& parent, Engine::Ui::RectTransform& eventQuestLayer);

    void BindMainQuestData(Gameplay::Quests::MainQuestRunner& runner);
    // Side quests stay dormant: nothing to bind.
    template <class SideQuestRunner>
    void BindSideQuestData(SideQuestRunner&) {}
    // The status block follows this order until it lets go of the HUD (or another is bound).
    void BindWithQuestInteractor(Gameplay::Quests::BaseQuestWorldInteractor& interactor);

    // Shows the roulette bar with its pointer at `value` and the success zone over the range.
    void ShowRoulet(float value, float rangeMin, float rangeMax);
    void HideRoulet();
    bool IsRouletteShown() const;
    // The pointer stands inside the success zone of a shown roulette.
    bool IsRouletteOnHit() const;
    QuestRouletteView* Roulette() const { return _roulet; }

    Engine::Transform* CutsceneProgressViewRoot() const { return _cutsceneProgressViewRoot; }
    MainQuestScreenViewContainer* MainQuestViewPanel() const { return _mainQuestViewController; }

    // The status block as it stands, for the tests and the UI dump.
    bool IsStatusShown() const;
    bool IsSecondLineShown() const;
    bool IsTimerShown() const;
    Engine::Ui::Text* StatusMainText() const { return _statusMainText; }
    Engine::Ui::Text* StatusSecondText() const { return _statusSecondText; }
    UIProgressBarWithPercentage* QuestTimerProgressBar() const { return _questTimerProgressBar; }
    const Gameplay::Quests::BaseQuestWorldInteractor* BoundInteractor() const;

    float _printDescriptionSymbolDelay = 0.02f;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void BuildStatus(Engine::Ui::RectTransform& panel);
    void Unbind();
    void ClearStatus();
    void OnStateUpdate(Gameplay::Quests::BaseQuestWorldInteractor& interactor);
    void OnTimerUpdate(Gameplay::Quests::BaseQuestWorldInteractor& interactor);
    void ShowTimer(bool shown);

    Engine::Ui::RectTransform* _status = nullptr;
    Engine::GameObject* _msgContainer = nullptr;
    Engine::Ui::Text* _statusMainText = nullptr;
    Engine::Ui::Text* _statusSecondText = nullptr;
    UIProgressBarWithPercentage* _questTimerProgressBar = nullptr;
    Engine::Handle<Gameplay::Quests::BaseQuestWorldInteractor> _questInteractor;
    // The typewriter of the main line (held by name only here: its namespace would shadow ours
    // for the files that include this one).
    struct Printer;
    std::unique_ptr<Printer> _printer;
    Engine::SubscriptionBag _interactorSubscriptions;
    Engine::Transform* _cutsceneProgressViewRoot = nullptr;
    QuestRouletteView* _roulet = nullptr;
    MainQuestScreenViewContainer* _mainQuestViewController = nullptr;
};

}  // namespace Game::Runtime::UI
