/*
 * Teaches the switch to idle mode, with a text that depends on the auto-mode variant. It first
 * waits until the hint makes sense: a variant is set, variant B has nitro, and no window is open.
 * Then it frames the toggle, points at it, and closes the screen once the mode really changes to
 * idle.
 */
#include "flow/tutorial/steps/IdleModeTutorialStep.h"

#include "flow/tutorial/ITutorialHud.h"
#include "flow/tutorial/ITutorialOverlay.h"
#include "platform/di/Container.h"
#include "platform/ui/RectTransform.h"
#include "shared/localization/LocKeys.h"
#include "train/mode/IAutoModeVariantProvider.h"
#include "train/mode/IGameModeSwitcher.h"
#include "train/nitro/NitroService.h"
#include "ui/windows/WindowManager.h"

namespace Game::Runtime::Systems {

using Gameplay::GameMode::GameMode;

Engine::Task<void> IdleModeTutorialStep::Execute(Engine::CancellationToken token, std::function<void()> start) {
    co_await Engine::Async::Delay(1.0f, token);
    const auto variant = Container().Resolve<Gameplay::GameMode::IAutoModeVariantProvider>().AutoModeVariant();
    // This return and the one for a train already in idle mode come before start, so neither
    // reports a start.
    if (variant == Data::AutoModeVariant::None) co_return;
    if (variant == Data::AutoModeVariant::B) {
        auto& nitro = Container().Resolve<Services::Currency::NitroService>();
        auto fuelled = [&nitro] { return nitro.HasNitro(); };
        co_await Engine::Async::WaitUntil(fuelled, token);
    }
    co_await Container().Resolve<UI::WindowManager>().WaitForAllWindowsToClose(token);
    // A train already driving itself has nothing left to learn here.
    auto& switcher = Container().Resolve<Gameplay::GameMode::IGameModeSwitcher>();
    if (switcher.CurrentMode() == GameMode::Idle) co_return;

    start();
    auto& screen = OpenScreenWithTimersPaused();
    screen.SetMsg(variant == Data::AutoModeVariant::B ? LocKeys::TurnOnNitroModeToLetThe() : LocKeys::TurnOnAutoModeToLetThe(),
                  0.5f * screen.Height());
    // The cut-out frames the toggle's button: the root it sits in spans the whole screen.
    auto& hud = HudElements();
    auto* toggle = hud.Find(ITutorialHud::Target::ModeToggleButton);
    auto* button = toggle ? toggle->gameObject().GetComponent<Engine::Ui::RectTransform>() : nullptr;
    // Fallback when the toggle or its rectangle is not found: a 220 by 220 area at the toggle
    // root's position.
    glm::vec2 size(220.0f, 220.0f);
    glm::vec3 at = hud.ModeToggleRootPosition();
    if (button) {
        // The middle of two opposite corners is the button's centre: (100, 200) and (300, 280)
        // give (200, 240).
        const auto corners = button->WorldCorners();
        at = (corners[0] + corners[2]) * 0.5f;
        size = button->Size();
    }
    // The zone is a little larger than the button: the fallback size becomes 240 by 230.
    screen.ShowClickZone(at + glm::vec3(0.0f, 10.0f, 0.0f), ITutorialOverlay::TypeZone::ROUNDED_RECT,
                         {size.x + 20.0f, size.y + 10.0f}, true, false);
    screen.ShowClickPointer(at + glm::vec3(-50.0f, -50.0f, 0.0f), true, {}, false, {-1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, -30.0f});

    // Reset because the service keeps the step object and may run it again.
    _isSwitched = false;
    // There is no wait between the mode check above and this subscription, so a switch is not
    // missed in between. The local keeps the subscription for as long as the wait below needs it.
    auto changed = switcher.OnModeChanged.Subscribe([this](GameMode mode) {
        if (mode == GameMode::Idle) _isSwitched = true;
    });
    co_await WaitThenCloseScreen([this] { return _isSwitched; }, token);
}

}  // namespace Game::Runtime::Systems
