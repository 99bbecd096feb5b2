#pragma once
// Completes every running main quest of the current location, so the next ones can be tried.
#include "hud/development/DevPanelBase.h"

namespace Engine::Ui {
class RectTransform;
}
namespace Game::Runtime::UI {
class UIButton;
}

namespace Game::Runtime::Gameplay::UI::Development {

class QuestDevPanel final : public DevPanelBase {
public:
    static QuestDevPanel& Build(Engine::Ui::RectTransform& parent);
    void Init(Engine::Di::Container& container) override;

    Runtime::UI::UIButton* _completedQuestesButton = nullptr;

private:
    void CompleteQuests();
    Engine::Di::Container* _diContainer = nullptr;
};

}  // namespace Game::Runtime::Gameplay::UI::Development
