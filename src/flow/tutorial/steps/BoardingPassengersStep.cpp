/*
 * Waits for the train to reach the boarding station, then holds boarding, train and input while it
 * points out the station and the counter that boarding fills. Boarding is then released, and the
 * step waits for enough passengers and for a hold from the player before it puts everything back.
 * What is switched off at the start is switched on again in stages, so an added early exit has to
 * restore whatever is still off.
 */
#include "flow/tutorial/steps/BoardingPassengersStep.h"

#include "flow/tutorial/ITutorialHud.h"
#include "flow/tutorial/ITutorialOverlay.h"
#include "flow/tutorial/TutorialService.h"
#include "frame/remote/RemoteConfigService.h"
#include "platform/core/Time.h"
#include "platform/di/Container.h"
#include "platform/ui/RectTransform.h"
#include "shared/localization/LocKeys.h"
#include "stations/StationController.h"
#include "train/TrainController.h"
#include "train/interactor/TrainWorldInteractor.h"
#include "train/stats/TrainStatsService.h"
#include "world/camera/VirtualCameraController.h"

namespace Game::Runtime::Systems {

using Services::RemoteConfig::RemoteConfigService;

Engine::Task<void> BoardingPassengersStep::Execute(Engine::CancellationToken token, std::function<void()> start) {
    auto& hud = HudElements();
    hud.ShowGroup(ITutorialHud::Group::FirstQuest);
    auto* found = FindStation(static_cast<int32_t>(TutorialService::BoardingStation));
    // Returns before start is called, so no start is reported for this step.
    if (!found) co_return;
    auto& station = *found;

    auto atStation = [this, &station] { return IsTrainAtStation(station); };
    co_await Engine::Async::WaitUntil(atStation, token);

    station.SetCanShowEmotion(false);
    auto& interactor = Interactor();
    // Boarding is held from arrival until the message and the counter are on screen; otherwise
    // passengers could fill the counter before the player knows to watch it.
    interactor.BlockBoarding();
    start();
    Overlay().ShowScreen(false);
    auto& screen = Screen();
    screen.ClearMsg();
    screen.ResetAllAnimation();
    hud.ShowGroup(ITutorialHud::Group::SecondQuest);
    auto& train = Train();
    train.DisableMove();
    DisableInput();
    // Not awaited: the routine runs alongside the steps below, under the same token.
    ShowLocationPoint(station.transform().Position(), 0.2f, 0.5f, -1.0f, token).Forget();
    co_await Engine::Async::Delay(0.8f, token);

    // The counter the boarding fills: the station's goods, or the coins where goods are not shown.
    const bool showResources = RemoteConfigService::ShowResources();
    const auto resource = showResources ? station.ResourcesProduce().Type : Data::ResourceType::Coin;
    const glm::vec3 counter = hud.ResourceCounterPosition(resource);
    screen.ShowClickZone(counter, ITutorialOverlay::TypeZone::CIRCLE, {200.0f, 200.0f}, true, false);
    screen.ShowClickZone(station.transform().Position(), ITutorialOverlay::TypeZone::ROUNDED_RECT, {700.0f, 600.0f},
                         false, true);
    co_await Engine::Async::Delay(0.2f, token);

    const std::string text = showResources ? LocKeys::BoardPassengersToEarnStation() : LocKeys::BoardPassengersToEarnMoney();
    screen.SetMsg(text + "\n\n<size=50>" + LocKeys::TapToContinue(), 700.0f);
    hud.ShowPassengerCounter(true);
    co_await Engine::Async::Delay(0.5f, token);

    interactor.UnblockBoarding();
    screen.ShowDash(glm::vec2(counter));
    auto& stats = Container().Resolve<Gameplay::Train::Stats::TrainStatsService>();
    float waited = 0.0f;
    // Needs at least 5 units and at least 2 seconds. Five units after 1.2 s still wait for the
    // clock, and 4 units after 10 s still wait for a passenger. Each call adds a frame's time, so
    // the count is right only if this is polled once per frame.
    auto boarded = [&stats, &waited] {
        waited += Engine::Time::DeltaTime();
        return stats.UnitsCount() > 4 && waited >= 2.0f;
    };
    co_await Engine::Async::WaitUntil(boarded, token);

    // Input returns before the wait because the player answers with a hold. The train may not move
    // until EnableMove below, so this hold is not meant to drive it off.
    EnableInput();
    co_await WaitUntilHeld(token);

    screen.HideDash();
    Camera().ActiveFollowCamera();
    screen.ClearMsg();
    Overlay().ShowGameplayScreen();
    train.EnableMove();
    station.SetCanShowEmotion(true);
}

}  // namespace Game::Runtime::Systems
