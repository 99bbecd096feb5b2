#pragma once
// The quest area of the gameplay screen: the row of main-quest cards and the place of an event
// quest's progress view. (The event quests' timing bar has its own HUD.)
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

class GameQuestPanel final : public Engine::Component {
public:
    // Under the top bar of the screen.
    static GameQuestPanel& Build(Engine::Ui::RectTransform& parent);

    void BindMainQuestData(Gameplay::Quests::MainQuestRunner& runner);
    // Side quests stay dormant: nothing to bind.
    template <class SideQuestRunner>
    void BindSideQuestData(SideQuestRunner&) {}

    Engine::Transform* CutsceneProgressViewRoot() const { return _cutsceneProgressViewRoot; }
    MainQuestScreenViewContainer* MainQuestViewPanel() const { return _mainQuestViewController; }

private:
    Engine::Transform* _cutsceneProgressViewRoot = nullptr;
    MainQuestScreenViewContainer* _mainQuestViewController = nullptr;
};

}  // namespace Game::Runtime::UI
