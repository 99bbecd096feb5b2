/*
 * Waits until the location is at its maximum level and the train may move, then until no window,
 * path choice or map view is in the way, and points at the location button until it is pressed.
 * The button is lifted onto the tutorial screen for that time and put back under its old parent
 * afterwards. A HUD subscription sets the pressed flag, and the wait polls it.
 */
#include "flow/tutorial/steps/ShowLocationMenuWindowStep.h"

#include "flow/tutorial/ITutorialHud.h"
#include "flow/tutorial/ITutorialOverlay.h"
#include "frame/providers/GameDataProvider.h"
#include "frame/providers/LocationDataProvider.h"
#include "platform/di/Container.h"
#include "train/TrainController.h"
#include "train/input/MapOverviewState.h"
#include "train/input/PlayerController.h"
#include "ui/windows/WindowManager.h"
#include "world/map/MapController.h"

namespace Game::Runtime::Systems {

Engine::Task<void> ShowLocationMenuWindowStep::Execute(Engine::CancellationToken token, std::function<void()> start) {
    const auto alive = SceneAlive();
    auto& locations = Container().Resolve<Data::Providers::GameDataProvider>().LocationDataProvider();
    auto complete = [&locations] { return locations.IsMaxLevel(); };
    co_await Engine::Async::WaitUntil(complete, token);
    auto& train = Train();
    auto mayMove = [&train] { return !train.IsBlockedMoving(); };
    co_await Engine::Async::WaitUntil(mayMove, token);
    co_await Engine::Async::Delay(2.0f, token);

    auto* map = Container().TryResolve<Gameplay::World::MapController>();
    auto& windows = Container().Resolve<UI::WindowManager>();
    auto& player = Container().Resolve<Gameplay::Player::PlayerController>();
    auto& hud = HudElements();
    // The map controller may be null; no location show can be running then, so that part of the
    // test passes.
    auto calm = [map, &windows, &player, &hud] {
        return !(map && map->IsShowLocationRunning()) && !hud.IsSelectPathPanelShowing() &&
               !player.IsIn<Gameplay::Player::FSM::State::MapOverviewState>() && windows.IsAllWindowsClosed();
    };
    co_await Engine::Async::WaitUntil(calm, token);
    // If the flag is already set, the step ends here, before start() is called or the screen is
    // touched.
    if (token.IsCancellationRequested() || _isLocationButtonPressed) co_return;

    auto* button = hud.Find(ITutorialHud::Target::SelectLocationButton);
    if (!button) co_return;
    start();
    Overlay().ShowScreen(false);
    auto& screen = Screen();
    screen.ClearMsg();
    screen.ResetAllAnimation();
    Engine::Transform& element = button->transform();
    Engine::Transform* parent = element.Parent();
    // Parent and sibling index are read before the button is raised, because Reparent needs the
    // place it had in the HUD.
    const int sibling = element.GetSiblingIndex();
    screen.ShowClickPointer(element.Position() + glm::vec3(90.0f, -12.0f, 0.0f), true, {}, false);
    screen.ShowUIElementOverClearBackground(&element);
    auto pressed =
        hud.SubscribePressed(ITutorialHud::Target::SelectLocationButton, [this] { _isLocationButtonPressed = true; });
    train.FastStopAndDisableMove();

    auto isPressed = [this] { return _isLocationButtonPressed; };
    try {
        co_await Engine::Async::WaitUntil(isPressed, token);
    } catch (...) {
        // The scene flag is tested first: a cancelled wait can outlive the scene, and the button
        // and its parent would then be gone.
        if (*alive && parent) screen.Reparent(element, *parent, sibling);
        throw;
    }
    pressed = {};
    if (parent) screen.Reparent(element, *parent, sibling);
    screen.ClearMsg();
    screen.ResetAllAnimation();
    train.EnableMove();
}

}  // namespace Game::Runtime::Systems
