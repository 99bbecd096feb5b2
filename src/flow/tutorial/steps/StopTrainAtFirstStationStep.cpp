/*
 * Leads the player to the first stop in stages: wait until the train is near, show the station
 * with the camera, show the quest card, then wait for the arrival. Input is disabled around the
 * camera and quest changes and enabled before each wait for a tap, because WaitForTouchDown
 * ignores touches while it is off. The step ends with the train stopped, boarding blocked and
 * input disabled.
 */
#include "flow/tutorial/steps/StopTrainAtFirstStationStep.h"

#include "flow/tutorial/ITutorialHud.h"
#include "flow/tutorial/ITutorialOverlay.h"
#include "flow/tutorial/ITutorialQuests.h"
#include "flow/tutorial/TutorialService.h"
#include "platform/di/Container.h"
#include "shared/localization/LocKeys.h"
#include "stations/StationController.h"
#include "train/TrainController.h"
#include "train/interactor/TrainWorldInteractor.h"
#include "world/camera/VirtualCameraController.h"

namespace Game::Runtime::Systems {

Engine::Task<void> StopTrainAtFirstStationStep::Execute(Engine::CancellationToken token, std::function<void()> start) {
    auto& overlay = Overlay();
    overlay.ShowGameplayScreen();
    overlay.ShowScreen(false);
    auto& screen = Screen();
    screen.ClearMsg();
    screen.ResetAllAnimation();
    HudElements().ShowGroup(ITutorialHud::Group::FirstQuest);
    auto* found = FindStation(static_cast<int32_t>(TutorialService::FirstStopStation));
    if (!found) co_return;
    auto& station = *found;

    // The limit is exclusive: a train 14.9 away begins the step, one at exactly 15 does not.
    auto near = [this, &station] { return DistanceToTrain(station.transform()) < 15.0f; };
    co_await Engine::Async::WaitUntil(near, token);

    start();
    screen.SetMsg(LocKeys::StopBeforeTheLineToGetA(), 700.0f);
    DisableInput();
    co_await ShowLocationPoint(station.transform().Position(), 0.25f, 0.5f, -1.0f, token);
    co_await Engine::Async::Delay(0.5f, token);

    EnableInput();
    co_await WaitForTouchDown(token);

    DisableInput();
    Camera().ActiveFollowCamera();
    auto* quests = Container().TryResolve<ITutorialQuests>();
    if (quests) {
        quests->TryActiveQuests();
        auto running = [quests] { return quests->IsHasRunningMainQuest(); };
        co_await Engine::Async::WaitUntil(running, token);
        // The model is refreshed once a main quest is running and before its card is looked up
        // below.
        quests->UpdateMainQuestModel();
    }
    co_await Engine::Async::Delay(1.5f, token);

    screen.ResetAllAnimation();
    screen.SetMsg(LocKeys::FinishMissionsToReachNew(), 1500.0f);
    // Without a quest service or a card only the highlight is left out; the message and the wait
    // for a tap remain.
    if (auto* card = quests ? quests->FirstQuestCard() : nullptr)
        screen.ShowClickZone(card->Position(), ITutorialOverlay::TypeZone::ROUNDED_RECT, {700.0f, 250.0f}, true, false);
    co_await Engine::Async::Delay(0.5f, token);

    EnableInput();
    co_await WaitForTouchDown(token);

    screen.ResetAllAnimation();
    screen.ClearMsg();
    auto atStation = [this, &station] { return IsTrainAtStation(station); };
    co_await Engine::Async::WaitUntil(atStation, token);
    if (token.IsCancellationRequested()) co_return;
    station.SetCanShowEmotion(false);
    Train().FastStopAndDisableMove();
    Interactor().BlockBoarding();
    screen.ClearMsg();
    overlay.ShowGameplayScreen();
    DisableInput();
    Camera().ActiveFollowCamera();
}

}  // namespace Game::Runtime::Systems
