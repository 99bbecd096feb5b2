#include "flow/tutorial/steps/OverviewMapModeTutorialStep.h"

#include "flow/tutorial/ITutorialOverlay.h"
#include "platform/core/Screen.h"
#include "platform/ui/RectTransform.h"

namespace Game::Runtime::Systems {

Engine::Task<void> OverviewMapModeTutorialStep::Execute(Engine::CancellationToken token, std::function<void()>) {
    Overlay().ShowScreen(false);
    auto& screen = Screen();
    // A point of the screen (a third of the way up) as a point of the overlay canvas.
    const glm::vec2 size = Engine::Screen::Size();
    const glm::vec2 at = Engine::Ui::ScreenToWorld({0.5f * size.x, size.y - 0.3f * size.y});
    screen.ShowInfinityPointer({at.x, at.y, 0.0f});
    co_await WaitForTouchDown(token);
    if (token.IsCancellationRequested()) co_return;
    Overlay().ShowGameplayScreen();
    screen.ResetAllAnimation();
}

}  // namespace Game::Runtime::Systems
