#pragma once
// The set of menus (windows and panels) open right now. Windows add themselves when they show and
// remove themselves when they hide; the HUD button bar shows no gated button while any is open.
#include "platform/core/Event.h"

#include <vector>

namespace Game::Runtime::UI {

class HudEventMediator final {
public:
    // Adds the menu (once) and raises OpenMenuEvent, also when it was open already.
    void OpenMenu(const void* menu);
    // Removes the menu (an absent one is ignored); when none is left, raises CloseAllMenuEvent
    // with the delay.
    void HideMenu(const void* menu, float delayToCloseEvent);

    bool IsAllMenuClosed() const { return _menuCollection.empty(); }
    size_t OpenCount() const { return _menuCollection.size(); }

    Engine::Event<> OpenMenuEvent;
    Engine::Event<float> CloseAllMenuEvent;

private:
    std::vector<const void*> _menuCollection;
};

}  // namespace Game::Runtime::UI
