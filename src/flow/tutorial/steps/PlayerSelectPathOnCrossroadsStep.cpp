#include "flow/tutorial/steps/PlayerSelectPathOnCrossroadsStep.h"

#include "platform/di/Container.h"
#include "shared/localization/LocKeys.h"
#include "train/interactor/TrainWorldInteractor.h"
#include "hud/GameplayScreen.h"
#include "hud/HudManager.h"
#include "hud/TutorialScreen.h"
#include "hud/path/SelectPathViewPanel.h"

namespace Game::Runtime::Systems {

Engine::Task<void> PlayerSelectPathOnCrossroadsStep::Execute(Engine::CancellationToken token, std::function<void()> start) {
    auto& interactor = Interactor();
    _isStartSelectPath = false;
    _isSelectPathCompleted = false;
    auto started = interactor.TrainStartSelectPathEvent.Subscribe([this] { _isStartSelectPath = true; });
    auto isStarted = [this] { return _isStartSelectPath; };
    co_await Engine::Async::WaitUntil(isStarted, token);

    start();
    auto& screen = OpenScreenWithTimersPaused();
    screen.SetMsg(LocKeys::SelectARouteTheNumbersShow(), 0.6f * screen.Height());
    if (auto* panel = Gameplay().GetChildUIElement<UI::SelectPathViewPanel>())
        screen.ShowClickZone(panel->UIPosition(), UI::TutorialScreen::TypeZone::RECT, {1050.0f, 300.0f}, true, false);

    started = {};
    auto completed = interactor.TrainSelectPathCompletedEvent.Subscribe(
        [this](Gameplay::Stations::StationController*) { _isSelectPathCompleted = true; });
    co_await WaitThenCloseScreen([this] { return _isSelectPathCompleted; }, token);
}

}  // namespace Game::Runtime::Systems
