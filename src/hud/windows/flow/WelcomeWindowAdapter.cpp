/*
 * Opens the welcome window through the window manager and fills it once it is there.
 */
#include "hud/windows/flow/WelcomeWindowAdapter.h"

#include "hud/windows/flow/WelcomeWindow.h"
#include "ui/windows/WindowManager.h"

namespace Game::Runtime::UI {

Engine::Task<void> WelcomeWindowAdapter::ShowAsync(std::function<WelcomeSettings()> settings,
                                                   std::function<void()> useSkinClick, Engine::CancellationToken token) {
    auto* window = co_await _windowManager.OpenWindowAsync<WelcomeWindow>(/*isPriority=*/false, token);
    // The settings are asked for now, not when the request was made, so they are current after a
    // wait.
    window->PostInit(settings(), std::move(useSkinClick));
}

}  // namespace Game::Runtime::UI
