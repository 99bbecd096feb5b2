/*
 * Opens the start window, hands it the quest's data and turns its presses into answers to the
 * choice. Hide detaches the choice, closes the window and forgets the pointer.
 */
#include "hud/windows/quests/EventQuestStartPresentation.h"

#include "ui/windows/WindowManager.h"
#include "hud/windows/quests/EventQuestStartWindow.h"

namespace Game::Runtime::UI {

Engine::Task<void> EventQuestStartPresentation::Show(bool ready, int32_t timeSeconds, std::string title,
                                                     Data::Configs::EventPlace place) {
    auto* window = co_await _windowManager.OpenWindowAsync<EventQuestStartWindow>(false, _scope.Token());
    _window = window;
    // If no window opened, the choice has nothing to watch and Show simply ends.
    if (!window) co_return;
    _choice.Watch(*window);
    // The window reports closing separately, but both ends of this list lead to ActionClick.
    window->PostInit(
        ready, timeSeconds, title, place, [this] { ActionClick(); }, [this] { GemsClick(); }, [this] { AdsClick(); },
        [this] { ActionClick(); });
}

void EventQuestStartPresentation::Hide() {
    _choice.Unwatch();
    _windowManager.TryCloseWindow<EventQuestStartWindow>();
    _window = nullptr;
}

}  // namespace Game::Runtime::UI
