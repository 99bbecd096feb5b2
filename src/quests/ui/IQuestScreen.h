#pragma once
// What the quests need of the gameplay screen: its quest and main modes, the blocker over it while
// the camera shows a quest's target, a message over the tutorial overlay, the quest panel with its
// main quest cards, and the place where an incident's progress view shows. The HUD implements and
// binds it.
#include <string>

namespace Engine {
class Transform;
}
namespace Game::Runtime::UI {
class GameQuestPanel;
}

namespace Game::Runtime::Gameplay::Quests {

class BaseCutsceneProgressView;
class MainQuestRunner;

class IQuestScreen {
public:
    virtual ~IQuestScreen() = default;
    virtual void ShowQuestOverviewMapUI() = 0;
    virtual void ShowMainUI() = 0;
    virtual void EnableGameplayScreenBlocker(bool isActive) = 0;
    // The tutorial overlay comes up with the message `bottomOffset` pixels over the bottom; hiding
    // it brings the gameplay screen back.
    virtual void ShowMessageOnScreen(const std::string& message, float bottomOffset) = 0;
    virtual void HideMessageOnScreen() = 0;
    virtual Runtime::UI::GameQuestPanel* QuestPanel() const = 0;
    // The main quest runner hands itself to the quest panel's cards.
    virtual void BindMainQuestDataWithView(MainQuestRunner& runner) = 0;
    // Where an incident's progress view goes; once it is there the screen switches to its
    // event-quest elements until the view is reclaimed.
    virtual Engine::Transform* CutsceneProgressViewRoot() const = 0;
    virtual void HoldCutsceneProgressView(BaseCutsceneProgressView& view) = 0;
};

}  // namespace Game::Runtime::Gameplay::Quests
