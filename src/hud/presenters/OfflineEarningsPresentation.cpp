/*
 * Show opens the window, keeps a pointer to it and hands it the figures with three callbacks, each
 * of which answers the shared choice that the flow waits on. The pointer then serves From until
 * Hide clears it.
 */
#include "hud/presenters/OfflineEarningsPresentation.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/windows/WindowManager.h"
#include "hud/windows/flow/OfflineEarningsWindow.h"

namespace Game::Runtime::UI {

Engine::Task<void> OfflineEarningsPresentation::Show(int32_t reward, int32_t passedSeconds, int32_t maxSeconds,
                                                     int32_t gemsMultiplier, int32_t gemsPrice, int32_t adsMultiplier) {
    auto* window = co_await _windowManager.OpenWindowAsync<OfflineEarningsWindow>(/*isPriority=*/true, _scope.Token());
    _window = window;
    window->OnPostInit(reward, passedSeconds, maxSeconds, gemsMultiplier, gemsPrice, adsMultiplier,
                       [this] { GemsClicked(); }, [this] { AdsClicked(); }, [this] { CloseClicked(); });
}

void OfflineEarningsPresentation::Hide() {
    _window = nullptr;
    _windowManager.TryCloseWindow<OfflineEarningsWindow>();
}

// The start point falls back in steps: the coin text if the window has one, else the window
// itself, else the zero vector before Show has finished or after Hide.
glm::vec3 OfflineEarningsPresentation::From() const {
    if (!_window) return glm::vec3(0.0f);
    if (auto* coins = _window->CoinsText()) return coins->transform().Position();
    return _window->transform().Position();
}

}  // namespace Game::Runtime::UI
