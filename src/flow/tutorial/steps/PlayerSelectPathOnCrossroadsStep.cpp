/*
 * Waits for the train to begin a route choice, then explains it and waits until the choice is
 * made. Two events from the interactor set two flags, and the waits poll those flags.
 */
#include "flow/tutorial/steps/PlayerSelectPathOnCrossroadsStep.h"

#include "flow/tutorial/ITutorialHud.h"
#include "flow/tutorial/ITutorialOverlay.h"
#include "platform/di/Container.h"
#include "shared/localization/LocKeys.h"
#include "train/interactor/TrainWorldInteractor.h"

namespace Game::Runtime::Systems {

Engine::Task<void> PlayerSelectPathOnCrossroadsStep::Execute(Engine::CancellationToken token, std::function<void()> start) {
    auto& interactor = Interactor();
    // Cleared before subscribing, so flags left from an earlier run cannot end the waits at once.
    _isStartSelectPath = false;
    _isSelectPathCompleted = false;
    auto started = interactor.TrainStartSelectPathEvent.Subscribe([this] { _isStartSelectPath = true; });
    auto isStarted = [this] { return _isStartSelectPath; };
    co_await Engine::Async::WaitUntil(isStarted, token);

    start();
    auto& screen = OpenScreenWithTimersPaused();
    screen.SetMsg(LocKeys::SelectARouteTheNumbersShow(), 0.6f * screen.Height());
    // The panel may have no position; the message is then shown without a cut-out.
    if (const auto panel = HudElements().SelectPathPanelPosition())
        screen.ShowClickZone(*panel, ITutorialOverlay::TypeZone::RECT, {1050.0f, 300.0f}, true, false);

    // Drops the first subscription, which has done its work.
    started = {};
    auto completed = interactor.TrainSelectPathCompletedEvent.Subscribe(
        [this](Gameplay::Stations::StationController*) { _isSelectPathCompleted = true; });
    co_await WaitThenCloseScreen([this] { return _isSelectPathCompleted; }, token);
}

}  // namespace Game::Runtime::Systems
