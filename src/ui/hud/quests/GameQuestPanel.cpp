/*
 * Assembles the quest area under a given parent and passes the quest runner on to its row of
 * cards, which does the actual binding.
 */
#include "ui/hud/quests/GameQuestPanel.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/hud/quests/MainQuestScreenViewContainer.h"
#include "ui/look/UiLook.h"

namespace Game::Runtime::UI {

GameQuestPanel& GameQuestPanel::Build(Engine::Ui::RectTransform& parent) {
    // Anchor and pivot are both top centre, so the panel's upper edge lies 250 units below the
    // parent's top, whatever the panel's height.
    auto& rect = UiLook::Rect("GameQuestPanel", parent, {0.5f, 1.0f}, {0.5f, 1.0f}, {1080.0f, 420.0f}, {0.0f, -250.0f});
    auto& panel = rect.gameObject().AddComponent<GameQuestPanel>();
    auto& cards = MainQuestScreenViewContainer::Build(rect);
    cards.gameObject().GetComponent<Engine::Ui::RectTransform>()->SetAnchoredPosition({0.0f, 120.0f});
    panel._mainQuestViewController = &cards;
    panel._cutsceneProgressViewRoot = &UiLook::Rect("CutsceneProgressViewRoot", rect, {0.5f, 0.0f}, {10.0f, 10.0f}).transform();
    return panel;
}

void GameQuestPanel::BindMainQuestData(Gameplay::Quests::MainQuestRunner& runner) {
    if (_mainQuestViewController) _mainQuestViewController->BindModelWithView(runner);
}

}  // namespace Game::Runtime::UI
