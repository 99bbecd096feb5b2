/*
 * Passes quest calls on to the gameplay screen and the HUD manager, both held through handles that
 * are checked on each call. Without its target a command does nothing and a getter returns null,
 * so callers must check what QuestPanel, CutsceneProgressViewRoot and BindProgressionWidget give
 * them. Messages go through the HUD manager, which switches between the tutorial and gameplay
 * screens.
 */
#include "hud/QuestScreenAdapter.h"

#include "hud/GameplayScreen.h"
#include "hud/HudManager.h"
#include "hud/TutorialScreen.h"
#include "platform/di/Container.h"

namespace Game::Runtime::UI {

// Both lookups happen once, here; a screen or manager bound later is not picked up by this
// adapter.
QuestScreenAdapter::QuestScreenAdapter(Engine::Di::Container& container)
    : _screen(container.TryResolve<GameplayScreen>()), _hud(container.TryResolve<HudManager>()) {}

void QuestScreenAdapter::ShowQuestOverviewMapUI() {
    if (auto* screen = _screen.Get()) screen->ShowQuestOverviewMapUI();
}

void QuestScreenAdapter::ShowMainUI() {
    if (auto* screen = _screen.Get()) screen->ShowMainUI();
}

void QuestScreenAdapter::EnableGameplayScreenBlocker(bool isActive) {
    if (auto* hud = _hud.Get()) hud->EnableGameplayScreenBlocker(isActive);
}

// The tutorial screen is shown before its overlay is asked for, and the earlier message is cleared
// before the new one is set.
void QuestScreenAdapter::ShowMessageOnScreen(const std::string& message, float bottomOffset) {
    auto* hud = _hud.Get();
    if (!hud) return;
    hud->ShowTutorialScreen(false);
    if (auto* overlay = hud->Tutorial()) {
        overlay->ClearMsg();
        overlay->SetMsg(message, bottomOffset);
    }
}

// The switch back to the gameplay screen happens even with no overlay or no message set, so a
// stray call still changes the screen.
void QuestScreenAdapter::HideMessageOnScreen() {
    auto* hud = _hud.Get();
    if (!hud) return;
    if (auto* overlay = hud->Tutorial()) overlay->ClearMsg();
    hud->ShowGameplayScreen();
}

GameQuestPanel* QuestScreenAdapter::QuestPanel() const {
    auto* screen = _screen.Get();
    return screen ? screen->QuestPanel() : nullptr;
}

void QuestScreenAdapter::BindMainQuestDataWithView(Gameplay::Quests::MainQuestRunner& runner) {
    if (auto* screen = _screen.Get()) screen->BindMainQuestDataWithView(runner);
}

Engine::Transform* QuestScreenAdapter::CutsceneProgressViewRoot() const {
    auto* screen = _screen.Get();
    return screen ? screen->CutsceneProgressViewRoot() : nullptr;
}

void QuestScreenAdapter::HoldCutsceneProgressView(Gameplay::Quests::BaseCutsceneProgressView& view) {
    if (auto* screen = _screen.Get()) screen->HoldCutsceneProgressView(view);
}

void QuestScreenAdapter::BindQuestZoneWidget(Gameplay::Quests::QuestZoneWidget& widget) {
    if (auto* screen = _screen.Get()) screen->BindQuestZoneWidget(widget);
}

// The screen returns a reference; it becomes a pointer here so that null can stand for a missing
// screen. ReleaseProgressionWidget takes a reference, so check for null before handing the result
// back.
ProgressionWidget* QuestScreenAdapter::BindProgressionWidget(Gameplay::Stations::ProgressionTask& task,
                                                             const glm::vec3& position) {
    auto* screen = _screen.Get();
    return screen ? &screen->BindProgressionWidget(task, position) : nullptr;
}

void QuestScreenAdapter::ReleaseProgressionWidget(ProgressionWidget& widget) {
    if (auto* screen = _screen.Get()) screen->ReleaseProgressionWidget(widget);
}

void QuestScreenAdapter::ShowStationWidgetHand(Gameplay::Stations::StationController& station) {
    if (auto* screen = _screen.Get()) screen->ShowStationWidgetHand(station);
}

void QuestScreenAdapter::HideStationWidgetHand(Gameplay::Stations::StationController& station) {
    if (auto* screen = _screen.Get()) screen->HideStationWidgetHand(station);
}

}  // namespace Game::Runtime::UI
