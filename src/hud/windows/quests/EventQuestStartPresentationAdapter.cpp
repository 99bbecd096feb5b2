/*
 * Passes each call straight to the wrapped presentation. Show and WaitForAction return its tasks
 * unchanged, so their completion and result are those of the presentation.
 */
#include "hud/windows/quests/EventQuestStartPresentationAdapter.h"

#include "hud/windows/quests/EventQuestStartPresentation.h"

#include <utility>

namespace Game::Runtime::UI {

Engine::Task<void> EventQuestStartPresentationAdapter::Show(bool ready, int32_t timeSeconds, std::string title,
                                                            Data::Configs::EventPlace place) {
    return _presentation.Show(ready, timeSeconds, std::move(title), place);
}

Engine::Task<UnlockGateResult> EventQuestStartPresentationAdapter::WaitForAction() {
    return _presentation.WaitForAction();
}

void EventQuestStartPresentationAdapter::Hide() { _presentation.Hide(); }

// Ends an open wait only; unlike Hide, it does not close the window.
void EventQuestStartPresentationAdapter::Cancel() { _presentation.Cancel(); }

}  // namespace Game::Runtime::UI
