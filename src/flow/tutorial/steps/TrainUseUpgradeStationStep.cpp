/*
 * Finds the depot on branch A, waits for the train to reach the start position, shows the depot
 * with the camera, then guides the player there and waits for a press on the seats button. Train
 * and input are switched separately: the train is freed for the drive and at the end, input also
 * for the taps. The button is raised onto the tutorial screen for the press and put back however
 * the wait ends, if the scene lives. Last, the HUD returns to its main group and the hidden
 * station is shown.
 */
#include "flow/tutorial/steps/TrainUseUpgradeStationStep.h"

#include "flow/tutorial/ITutorialGuidance.h"
#include "flow/tutorial/ITutorialHud.h"
#include "flow/tutorial/ITutorialOverlay.h"
#include "flow/tutorial/TutorialService.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/ui/RectTransform.h"
#include "shared/localization/LocKeys.h"
#include "stations/StationController.h"
#include "train/TrainController.h"
#include "world/audio/AudioManager.h"
#include "world/camera/VirtualCameraController.h"
#include "world/depot/TrainUpgradeStation.h"
#include "world/map/MapController.h"

#include <algorithm>
#include <stdexcept>

namespace Game::Runtime::Systems {

Engine::Task<void> TrainUseUpgradeStationStep::Execute(Engine::CancellationToken token, std::function<void()> start) {
    const auto alive = SceneAlive();
    auto& hud = HudElements();
    hud.ShowGroup(ITutorialHud::Group::ThirdQuest);
    Gameplay::Train::TrainUpgradeStation* depot = nullptr;
    if (auto* map = Container().TryResolve<Gameplay::World::MapController>())
        for (auto* candidate : map->UpgradeStations())
            if (candidate && candidate->Branch() == Data::BranchType::A) {
                depot = candidate;
                break;
            }
    // Covers both a missing map controller and a map without such a depot. The step ends before
    // start(), though the third quest group is already shown.
    if (!depot) {
        Engine::Log::Warning("[TutorialService] {}: this location has no depot on line A; nothing to show here", Name());
        co_return;
    }

    auto& train = Train();
    // Compares squared lengths, so 25 means a radius of 5: an offset of (3, 0, 3) gives 18 and
    // passes, (4, 0, 4) gives 32 and does not.
    auto atStart = [&train] {
        const glm::vec3 d = train.transform().Position() - TutorialService::StartTutorialStepTrainPosition;
        return glm::dot(d, d) < 25.0f;
    };
    co_await Engine::Async::WaitUntil(atStart, token);

    start();
    DisableInput();
    train.FastStopAndDisableMove();
    Overlay().ShowScreen(false);
    auto& screen = Screen();
    screen.ResetAllAnimation();
    screen.ClearMsg();
    co_await ShowLocationPoint(depot->transform().Position(), 0.25f, 1.0f, 0.5f, token);

    if (auto* audio = Gameplay::Audio::AudioManager::Instance) audio->PlayUpgradePlatformSound();
    // Map() can be resolved here, because the depot was found through the same map controller.
    Map().ShowFirstUpgradeStation(true);
    co_await Engine::Async::Delay(1.5f, token);

    auto* guidance = Container().TryResolve<ITutorialGuidance>();
    // Guidance is optional: without it the arrow and the navigation are left out, but the player
    // still has to drive to the depot.
    if (guidance) guidance->ShowBigArrow(depot->transform());
    screen.SetMsg(LocKeys::MoveToTheDepotToUpgrade(), 800.0f);
    screen.ShowClickPointer({0.0f, 500.0f, 0.0f}, true, LocKeys::TapToContinue(), true);
    // Must come before the wait, which ignores touches while input is disabled.
    EnableInput();
    co_await WaitForTouchDown(token);

    screen.ResetAllAnimation();
    screen.ClearMsg();
    Camera().ActiveFollowCamera();
    co_await Engine::Async::Delay(1.0f, token);

    EnableInput();
    train.EnableMove();
    if (guidance) guidance->ShowNavigationToObject(depot->transform());
    auto atDepot = [this, depot] { return IsTrainAtDepot(depot->transform()); };
    co_await Engine::Async::WaitUntil(atDepot, token);

    train.FastStopAndDisableMove();
    DisableInput();
    if (guidance) {
        guidance->HideNavigation();
        guidance->HideArrow(depot->transform());
    }
    co_await Engine::Async::Delay(0.5f, token);

    // Cleared before subscribing, so a press from an earlier run does not count. The subscription
    // object has to live until the wait is over, and is reset after it.
    _isPressedSeatsButton = false;
    auto presses = hud.SubscribePressed(ITutorialHud::Target::SeatsUpgradeButton, [this] { _isPressedSeatsButton = true; });
    Engine::Transform& button = hud.Find(ITutorialHud::Target::SeatsUpgradeButton)->transform();
    Engine::Transform* parent = button.Parent();
    // Read while the button is still in its row; both ways out of the wait need this place to put
    // it back.
    const int sibling = button.GetSiblingIndex();
    auto shown = [&hud] { return hud.IsUpgradeRowShown(); };
    co_await Engine::Async::WaitUntil(shown, token);
    // The row slides in: the button is raised where it comes to rest.
    glm::vec3 last = button.Position() + glm::vec3(1.0f);
    // last starts one unit off on each axis, about 1.73 away, so a button that has not moved yet
    // fails the first check. Later checks compare with the check before: a move of 0.3 counts as
    // resting, one of 0.5 does not.
    auto resting = [&button, &last] {
        const glm::vec3 now = button.Position();
        const bool still = glm::distance(now, last) < 0.5f;
        last = now;
        return still;
    };
    co_await Engine::Async::WaitUntil(resting, token);
    // The message stands just over the raised button, where the row does not cover it.
    float messageAt = 450.0f;
    // Without a RectTransform the finger points at the transform's own position and the message
    // stays at 450.
    glm::vec3 centre = button.Position();
    if (auto* rect = button.gameObject().GetComponent<Engine::Ui::RectTransform>()) {
        const auto corners = rect->WorldCorners();
        // 450 is the lowest place for the message: a corner at 300 gives 390 and loses to it, one
        // at 400 gives 490 and wins.
        messageAt = std::max(messageAt, screen.BottomOffsetOf(corners[1]) + 90.0f);
        // Halfway between opposite corners is the centre wherever the pivot lies: (100, 200) and
        // (300, 260) give (200, 230).
        centre = (corners[0] + corners[2]) * 0.5f;
    }
    // The finger points at the price the player pays.
    if (auto* price = hud.Find(ITutorialHud::Target::SeatsUpgradePrice))
        if (auto* rect = price->gameObject().GetComponent<Engine::Ui::RectTransform>()) {
            const auto corners = rect->WorldCorners();
            centre = (corners[0] + corners[2]) * 0.5f;
        }
    screen.SetMsg(LocKeys::UpgradeSeats(), messageAt);
    screen.ShowClickPointer(centre, true, {}, false);
    // Raised only after its position and corners were read, so the message and the finger are
    // placed from where it rests in the row.
    screen.ShowUIElementOverClearBackground(&button);

    EnableInput();
    auto pressed = [this] { return _isPressedSeatsButton; };
    try {
        co_await Engine::Async::WaitUntil(pressed, token);
    } catch (...) {
        // The button goes back under its row whatever ends the wait, while the scene lives.
        if (*alive && parent) screen.Reparent(button, *parent, sibling);
        throw;
    }

    if (parent) screen.Reparent(button, *parent, sibling);
    presses.Reset();
    screen.HideClickZone();
    screen.ResetAllAnimation();
    screen.ClearMsg();
    Overlay().ShowGameplayScreen();
    hud.ShowGroup(ITutorialHud::Group::Main);
    Gameplay::Stations::StationController* hospital = nullptr;
    // The result and the pointer are both tested; a location without this station skips the reveal
    // and the step still finishes.
    if (Map().TryGetStationByID(TutorialService::HiddenStation, hospital) && hospital) {
        hospital->ShowOnBranch();
        hospital->SetCanShowBuyButton(true);
    }
    train.EnableMove();
    EnableInput();
}

}  // namespace Game::Runtime::Systems
