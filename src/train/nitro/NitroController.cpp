/*
 * Runs the idle toggle and charges nitro for idle driving. Show builds the view; its presses ask
 * the switcher for a mode, and the switcher's event brings the result back to the view and to
 * analytics. Step burns portions while the train moves in idle and returns it to manual when one
 * cannot be paid. Start must supply the interactor, as without it no idle time is counted and no
 * unloading is rewarded. In variant A idle driving costs nothing, and only variant B earns nitro
 * from unloadings.
 */
#include "train/nitro/NitroController.h"

#include "flow/tutorial/TutorialService.h"
#include "frame/config/MainConfig.h"
#include "platform/async/Async.h"
#include "platform/core/Log.h"
#include "shared/analytics/GameAnalyticsService.h"
#include "shared/localization/LocKeys.h"
#include "train/interactor/TrainWorldInteractor.h"
#include "train/mode/IAutoModeVariantProvider.h"
#include "train/mode/IGameModeSwitcher.h"
#include "train/nitro/NitroService.h"
#include "ui/floating/PopupManager.h"
#include "economy/ads/RefillNitroPresentation.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Game::Runtime::Gameplay::GameMode::Nitro {

// The last offer time starts at the lowest float, so the first empty tank passes the cooldown test
// however early it comes.
NitroController::NitroController(INitroViewFactory& factory, IGameModeSwitcher& switcher,
                                 IAutoModeVariantProvider& variantProvider, Services::Currency::NitroService& nitroService,
                                 const Data::Configs::MainConfig& config,
                                 Runtime::UI::RefillNitroPresentation& refillNitroPresentation,
                                 Runtime::UI::PopupManager& popupManager, Systems::TutorialService& tutorialService)
    : _factory(factory),
      _switcher(switcher),
      _nitroService(nitroService),
      _variantProvider(variantProvider),
      _config(config.AutopilotConfig.NitroConfig),
      _refillNitroPresentation(refillNitroPresentation),
      _popupManager(popupManager),
      _tutorialService(tutorialService),
      _lastShowRefillTime(std::numeric_limits<float>::lowest()) {
    _subscriptions += switcher.OnModeChanged.Subscribe([this](GameMode mode) { OnModeChanged(mode); });
    _subscriptions += variantProvider.VariantChanged.Subscribe([this](Data::AutoModeVariant) {
        // A variant change before Show builds nothing; Show then reads the current variant itself.
        if (_isShowing) BuildView();
    });
    _subscriptions += nitroService.OnNitroChanged.Subscribe([this](float amount) { OnNitroChanged(amount); });
    // The time is static and starts at -1, so only the first controller sets it here. A later one
    // goes on measuring from the last mode change.
    if (_lastToggleTime < 0.0f) _lastToggleTime = static_cast<float>(Engine::Time::TimeSinceStart());
}

bool NitroController::IsInfiniteIdle() const { return _variantProvider.IsVariantA(); }

void NitroController::Show() {
    _isShowing = true;
    BuildView();
}

void NitroController::Start(Train::TrainWorldInteractor& interactor) {
    _interactor = &interactor;
    _started = true;
    _unloadedSubscription = interactor.PassengersUnloadedEvent.Subscribe([this] { OnPassengersUnloaded(); });
    if (!_tutorialService.IsTutorCompleted(IdleModeTutorialStep))
        _tutorialService.TryShowNonMainTutorial(IdleModeTutorialStep, true).Forget();
}

// Adds the full amount; the cap on unloading rewards is not applied here.
void NitroController::RefillByAds() { _nitroService.AddNitro(_config.RefillAmount); }

void NitroController::BuildView() {
    // The old view goes back before a new one is requested, and both handles are emptied so that
    // variant None or a failed Create leaves no stale view behind.
    if (auto* view = _view.Get()) view->Reclaim();
    _view = nullptr;
    _fuelView = nullptr;
    if (_variantProvider.AutoModeVariant() == Data::AutoModeVariant::None) return;
    auto* view = _factory.Create(_variantProvider.AutoModeVariant());
    if (!view) return;
    _view = view;
    view->SetClickAction([this] { OnToggleIdleMode(); });
    // A rebuild can happen in the middle of idle driving, so the new view takes over the current
    // mode.
    view->SetActiveState(_switcher.CurrentMode() == GameMode::Idle);
    if (IsInfiniteIdle()) return;
    // Null when the view has no gauge; every use of the handle checks for that.
    _fuelView = dynamic_cast<INitroFuelGauge*>(view);
    OnNitroChanged(_nitroService.Nitro());
}

void NitroController::OnToggleIdleMode() {
    if (_switcher.CurrentMode() == GameMode::Idle) {
        _switcher.SwitchTo(GameMode::Manual);
        return;
    }
    // The order matters: with infinite idle the payment is never tried. A refused press shows the
    // offer at once, without the cooldown that TryShowRefill applies.
    if (!IsInfiniteIdle() && !TryConsumeNitro()) {
        _refillNitroPresentation.Show();
        return;
    }
    // The switch itself has just paid a portion, so the next one is due only after a full interval
    // of movement.
    _timer = 0.0f;
    _switcher.SwitchTo(GameMode::Idle);
}

void NitroController::Step(float dt) {
    if (_switcher.CurrentMode() == GameMode::Manual || IsInfiniteIdle()) return;
    // Idle in the nitro variant before the train was handed over: the train counts as standing.
    const auto* interactor = _interactor.Get();
    if (interactor && interactor->IsMoving()) _timer += dt;
    // The loop catches up after a long frame: with an interval of 5 and a timer of 12 it takes two
    // portions and keeps 2. An interval of zero or less skips it, as it would otherwise never end.
    while (_timer >= _config.ConsumeInterval && _config.ConsumeInterval > 0.0f) {
        _timer -= _config.ConsumeInterval;
        if (TryConsumeNitro()) continue;
        TryShowRefill();
        _switcher.SwitchTo(GameMode::Manual);
        return;
    }
}

bool NitroController::TryConsumeNitro() {
    const bool paid = _nitroService.TryRemoveNitro(_config.ConsumeAmount);
    // The warning plays when a payment empties the tank, not when a later payment fails.
    if (paid && !_nitroService.HasNitro())
        if (auto* gauge = _fuelView.Get()) gauge->PlayEmptyVfx();
    return paid;
}

void NitroController::TryShowRefill() {
    const auto now = static_cast<float>(Engine::Time::RealtimeSinceStartup());
    // Uses real time since startup. With a cooldown of 60, an offer exactly 60 seconds after the
    // last is still held back.
    if (now - _lastShowRefillTime <= _config.DepletedShowPopupCooldown) return;
    _lastShowRefillTime = now;
    _refillNitroPresentation.Show();
}

// Driven by the switcher's event, so mode changes that did not start at the toggle also reach the
// view and analytics.
void NitroController::OnModeChanged(GameMode mode) {
    if (auto* view = _view.Get()) view->SetActiveState(mode == GameMode::Idle);
    const auto now = static_cast<float>(Engine::Time::TimeSinceStart());
    // Whole seconds since the last change, cut off rather than rounded: 12.9 becomes 12.
    const auto elapsed = static_cast<int32_t>(std::trunc(now - _lastToggleTime));
    _lastToggleTime = now;
    const auto variant = _variantProvider.AutoModeVariant();
    const char* type = variant == Data::AutoModeVariant::A ? "auto" : variant == Data::AutoModeVariant::B ? "nitro" : "none";
    Services::Analytics::GameAnalyticsService::Instance().Automode(type, mode == GameMode::Idle, elapsed);
}

void NitroController::OnNitroChanged(float amount) {
    if (auto* gauge = _fuelView.Get()) gauge->SetValue(amount, _config.ManualRefillCap);
}

// The text names what really went into the tank: near the cap only part of the reward fits.
void NitroController::OnPassengersUnloaded() {
    if (_switcher.CurrentMode() != GameMode::Manual || !_variantProvider.IsVariantB()) return;
    // With a cap of 10, 9.6 in the tank and a reward of 1, 0.4 is added and the popup says 0.4. A
    // tank at or above the cap earns nothing and shows nothing.
    const float room = _config.ManualRefillCap - _nitroService.Nitro();
    if (room <= 0.0f) return;
    const float added = std::min(room, _config.ManualReward);
    _nitroService.AddNitro(added);
    // The nitro is already credited here, so a train that is gone costs only the popup.
    if (auto* interactor = _interactor.Get())
        _popupManager.ShowPopup(Runtime::UI::PopupType::WORLD, interactor->Position(),
                                fmt::format(fmt::runtime(LocKeys::LNitro()), fmt::format("{:.1f}", added)),
                                _config.PopupTextColor, Runtime::UI::PopupSpredMode::Min);
    if (auto* gauge = _fuelView.Get()) gauge->PlayRefillVfx();
}

// The unloading subscription is held apart from the bag because it begins with Start, not in the
// constructor.
void NitroController::Dispose() {
    _subscriptions.Clear();
    _unloadedSubscription = {};
}

}  // namespace Game::Runtime::Gameplay::GameMode::Nitro
