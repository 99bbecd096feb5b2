#include "ui/hud/quests/GameQuestPanel.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/hud/quests/MainQuestScreenViewContainer.h"
#include "ui/hud/quests/QuestRouletteView.h"
#include "ui/look/UiLook.h"

namespace Game::Runtime::UI {

GameQuestPanel& GameQuestPanel::Build(Engine::Ui::RectTransform& parent, Engine::Ui::RectTransform& eventQuestLayer) {
    auto& rect = UiLook::Rect("GameQuestPanel", parent, {0.5f, 1.0f}, {0.5f, 1.0f}, {1080.0f, 420.0f}, {0.0f, -250.0f});
    auto& panel = rect.gameObject().AddComponent<GameQuestPanel>();
    auto& cards = MainQuestScreenViewContainer::Build(rect);
    cards.gameObject().GetComponent<Engine::Ui::RectTransform>()->SetAnchoredPosition({0.0f, 120.0f});
    panel._mainQuestViewController = &cards;
    // The incident's picture above the bar, both low on the screen, clear of the train.
    panel._cutsceneProgressViewRoot =
        &UiLook::Rect("CutsceneProgressViewRoot", eventQuestLayer, {0.5f, 0.0f}, {600.0f, 420.0f}, {0.0f, 620.0f}).transform();
    auto& rouletteSlot = UiLook::Rect("RouletteSlot", eventQuestLayer, {0.5f, 0.0f}, {900.0f, 200.0f}, {0.0f, 300.0f});
    panel._roulet = &QuestRouletteView::Build(rouletteSlot);
    panel.HideRoulet();
    return panel;
}

void GameQuestPanel::BindMainQuestData(Gameplay::Quests::MainQuestRunner& runner) {
    if (_mainQuestViewController) _mainQuestViewController->BindModelWithView(runner);
}

void GameQuestPanel::ShowRoulet(float value, float rangeMin, float rangeMax) {
    if (!_roulet) return;
    _roulet->Show();
    _roulet->SetProgress(value, rangeMin, rangeMax);
}

void GameQuestPanel::HideRoulet() {
    if (_roulet) _roulet->Hide();
}

bool GameQuestPanel::IsRouletteShown() const { return _roulet && _roulet->IsShown(); }

bool GameQuestPanel::IsRouletteOnHit() const { return IsRouletteShown() && _roulet->IsSuccessShown(); }

}  // namespace Game::Runtime::UI
