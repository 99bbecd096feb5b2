/*
 * Forwards each interface call to the wrapped presentation. The tasks are returned as they come,
 * with no coroutine added here, so the caller awaits the presentation's own work.
 */
#include "hud/windows/quests/EventQuestFailPresentationAdapter.h"

#include "hud/windows/quests/EventQuestFailPresentation.h"

#include <utility>

namespace Game::Runtime::UI {

Engine::Task<void> EventQuestFailPresentationAdapter::ShowTime(std::string title, int32_t minutes,
                                                               Data::Configs::EventPlace place) {
    // The title arrives by value and is moved on, which spares a second copy of the text.
    return _presentation.ShowTime(std::move(title), minutes, place);
}

Engine::Task<void> EventQuestFailPresentationAdapter::ShowMiniGame(std::string title, Data::Configs::EventPlace place) {
    return _presentation.ShowMiniGame(std::move(title), place);
}

Engine::Task<UnlockGateResult> EventQuestFailPresentationAdapter::WaitForAction() {
    return _presentation.WaitForAction();
}

void EventQuestFailPresentationAdapter::Hide() { _presentation.Hide(); }

}  // namespace Game::Runtime::UI
