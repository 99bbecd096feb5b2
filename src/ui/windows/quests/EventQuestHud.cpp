/*
 * Builds the event-quest layer on the first call of Of and returns the same component on later
 * calls for that screen. The layer holds a root for progress pictures and a roulette bar that
 * starts hidden. Bringing up a picture switches the screen to this layer, and the picture's
 * reclaim event leads back to the main UI.
 */
#include "ui/windows/quests/EventQuestHud.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/look/UiLook.h"
#include "ui/windows/quests/EventQuestRouletteBar.h"

namespace Game::Runtime::UI {

EventQuestHud& EventQuestHud::Of(GameplayScreen& screen) {
    if (auto* hud = screen.gameObject().GetComponentInChildren<EventQuestHud>(true)) return *hud;
    auto* screenRect = screen.gameObject().GetComponent<Engine::Ui::RectTransform>();
    auto& rect = UiLook::Fill("EventQuestElements", *screenRect);
    auto& group = rect.gameObject().AddComponent<Engine::Ui::CanvasGroup>();
    group.BlocksRaycasts = false;
    // The screen gets the group by pointer, so it can switch this layer together with its other
    // event-quest elements.
    screen.ElementGroups()._eventQuestElements.push_back(&group);
    auto& hud = rect.gameObject().AddComponent<EventQuestHud>();
    hud._screen = &screen;
    hud._progressRoot = &UiLook::Rect("CutsceneProgressViewRoot", rect, {0.5f, 0.0f}, {600.0f, 420.0f}, {0.0f, 620.0f});
    auto& rouletteSlot = UiLook::Rect("RouletteSlot", rect, {0.5f, 0.0f}, {900.0f, 200.0f}, {0.0f, 300.0f});
    hud._roulette = &EventQuestRouletteBar::Build(rouletteSlot);
    hud._roulette->Hide();
    return hud;
}

Engine::Transform& EventQuestHud::CutsceneProgressViewRoot() const { return _progressRoot->transform(); }

void EventQuestHud::ShowRoulet(float value, float rangeMin, float rangeMax) {
    _roulette->Show();
    _roulette->SetProgress(value, rangeMin, rangeMax);
}

void EventQuestHud::HideRoulet() { _roulette->Hide(); }

// Also answers false while no bar has been attached yet.
bool EventQuestHud::IsRouletteShown() const { return _roulette && _roulette->IsShown(); }

// The shown state is asked first, so a success state left in a hidden bar does not count as a hit.
bool EventQuestHud::IsRouletteOnHit() const { return _roulette->IsShown() && _roulette->IsSuccessShown(); }

// Called from the picture's own reclaim event; the subscription goes with the next picture.
void EventQuestHud::OnReclaimQuestCutsceneProgressView() {
    if (_screen) _screen->ShowMainUI();
}

}  // namespace Game::Runtime::UI
