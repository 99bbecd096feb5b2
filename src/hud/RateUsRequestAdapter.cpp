/*
 * Opens the rate-us window on request, looking the window manager up each time and doing nothing
 * without one; the result is not awaited.
 */
#include "hud/RateUsRequestAdapter.h"

#include "hud/windows/online/RateUsWindow.h"
#include "platform/di/Container.h"
#include "ui/windows/WindowManager.h"

namespace Game::Runtime::UI {

RateUsRequestAdapter::RateUsRequestAdapter(Engine::Di::Container& container) : _container(container) {}

void RateUsRequestAdapter::RequestRateUs(Engine::CancellationToken token) {
    if (auto* windows = _container.TryResolve<WindowManager>()) windows->OpenWindowAsync<RateUsWindow>(false, token).Forget();
}

}  // namespace Game::Runtime::UI
