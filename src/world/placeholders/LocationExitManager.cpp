/*
 * Opens a gate once, at once or after half a second, and hides its closed-state decorations.
 */
#include "world/placeholders/LocationExitManager.h"

#include "platform/async/Awaitables.h"

namespace Game::Runtime::Gameplay::Locations {

void LocationExitManager::TryActivate() {
    if (_isActive) return;
    _isActive = true;
    for (auto* decoration : NotActiveDecorations)
        if (decoration) decoration->SetActive(false);
}

Engine::Task<void> LocationExitManager::TryActivateAsync() {
    if (_isActive) co_return;
    co_await Engine::Async::Delay(0.5f);
    // Checks the flag again, so a gate opened during the wait stays untouched.
    TryActivate();
}

}  // namespace Game::Runtime::Gameplay::Locations
