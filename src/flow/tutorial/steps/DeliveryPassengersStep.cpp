/*
 * Waits until the train is at the first station of branch A with passengers aboard, then stops
 * train and input while a message and a look at the Police station show where to go. Afterwards
 * the gameplay screen and follow camera return first, and the counter, input and train a second
 * later.
 */
#include "flow/tutorial/steps/DeliveryPassengersStep.h"

#include "flow/tutorial/ITutorialHud.h"
#include "flow/tutorial/ITutorialOverlay.h"
#include "platform/di/Container.h"
#include "stations/StationController.h"
#include "train/TrainController.h"
#include "train/stats/TrainStatsService.h"
#include "world/camera/VirtualCameraController.h"
#include "world/map/MapController.h"
#include "world/rail/PathManager.h"

namespace Game::Runtime::Systems {

Engine::Task<void> DeliveryPassengersStep::Execute(Engine::CancellationToken token, std::function<void()> start) {
    auto* first = FirstStationOf(Data::BranchType::A);
    if (!first) co_return;
    Engine::Handle<Gameplay::Stations::StationController> station(first);
    // Polled over many frames, so the handle is tested each time in case the station has gone; the
    // wait then lasts until it is cancelled. Within 2 units always counts, and under 7 only when
    // the train stands still: at 5 units a moving train is not there yet, a stopped one is.
    auto atStation = [this, station] {
        if (!station) return false;
        const float distance = DistanceToTrain(station->transform());
        return distance < 2.0f || (!Train().IsMoving() && distance < 7.0f);
    };
    co_await Engine::Async::WaitUntil(atStation, token);
    auto& stats = Container().Resolve<Gameplay::Train::Stats::TrainStatsService>();
    auto aboard = [&stats] { return stats.UnitsCount() > 0; };
    co_await Engine::Async::WaitUntil(aboard, token);

    start();
    Overlay().ShowScreen(false);
    auto& screen = Screen();
    auto& train = Train();
    train.DisableMove();
    DisableInput();
    screen.SetMsg("Deliver the passengers to the next station", 800.0f);
    auto& hud = HudElements();
    hud.ShowPassengerCounter(false);
    Gameplay::Stations::StationController* police = nullptr;
    for (auto* candidate : Map().GetPathManager().GetStationsByBranch(Data::BranchType::A))
        if (candidate && candidate->StationID() == Data::StationID::Police) police = candidate;
    // Without a Police station on the branch only the message is shown.
    if (police) co_await ShowLocationPoint(police->transform().Position(), 0.5f, 1.0f, -1.0f, token);
    co_await Engine::Async::Delay(1.0f, token);
    screen.ResetAllAnimation();
    screen.ClearMsg();
    Overlay().ShowGameplayScreen();
    Camera().ActiveFollowCamera();
    co_await Engine::Async::Delay(1.0f, token);
    if (token.IsCancellationRequested()) co_return;
    hud.ShowPassengerCounter(true);
    EnableInput();
    train.EnableMove();
}

}  // namespace Game::Runtime::Systems
