/*
 * Keeps each open menu once, compared by address only, and signals openings and the emptying of
 * the list.
 */
#include "ui/windows/HudEventMediator.h"

#include <algorithm>

namespace Game::Runtime::UI {

void HudEventMediator::OpenMenu(const void* menu) {
    if (std::find(_menuCollection.begin(), _menuCollection.end(), menu) == _menuCollection.end())
        _menuCollection.push_back(menu);
    OpenMenuEvent.Invoke();
}

void HudEventMediator::HideMenu(const void* menu, float delayToCloseEvent) {
    _menuCollection.erase(std::remove(_menuCollection.begin(), _menuCollection.end(), menu), _menuCollection.end());
    // Also raised when an absent menu is hidden while the list is empty.
    if (_menuCollection.empty()) CloseAllMenuEvent.Invoke(delayToCloseEvent);
}

}  // namespace Game::Runtime::UI
