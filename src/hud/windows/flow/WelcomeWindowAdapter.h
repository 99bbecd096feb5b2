#pragma once
// The welcome of a new location as the HUD shows it: the welcome window, opened through the
// window queue as an ordinary request.
#include "flow/locations/ILocationWelcomeWindow.h"

namespace Game::Runtime::UI {

class WindowManager;

class WelcomeWindowAdapter final : public Systems::ILocationWelcomeWindow {
public:
    explicit WelcomeWindowAdapter(WindowManager& windowManager) : _windowManager(windowManager) {}

    Engine::Task<void> ShowAsync(std::function<WelcomeSettings()> settings, std::function<void()> useSkinClick,
                                 Engine::CancellationToken token) override;

private:
    WindowManager& _windowManager;
};

}  // namespace Game::Runtime::UI
