/*
 * Runs the HUD's time-warp button. A click uses a stored warp if there is one and otherwise opens
 * the offer window, where an ad pays for a warp used at once and gems pay for a pack that is put
 * into storage. The window pointer and its subscriptions live and die together through
 * ForgetWindow, and _alive lets the coroutines notice after a wait that the controller is gone.
 */
#include "economy/timewarp/TimeWarpButtonController.h"

#include "economy/features/PlayerFeatures.h"
#include "economy/rewards/GemsSpendSystem.h"
#include "economy/ads/AdsService.h"
#include "economy/ui/IEconomyHudPlaces.h"
#include "economy/timewarp/ITimeWarpUsePresentation.h"
#include "economy/timewarp/TimeWarpConfig.h"
#include "economy/timewarp/TimeWarpService.h"
#include "frame/constants/GameConstants.h"
#include "frame/remote/RemoteConfigService.h"
#include "platform/async/OperationCanceled.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "economy/ui/offers/TimeWarpButtonView.h"
#include "ui/windows/WindowManager.h"
#include "economy/ui/shop/TimeWarpOfferWindow.h"

namespace Game::Runtime::Services::Economy {

namespace {
constexpr int32_t HudMinutes = TimeWarpConfig::Hud::Warp.Minutes;
}

TimeWarpButtonController::TimeWarpButtonController(IEconomyHudPlaces& hud, TimeWarpService& service,
                                                   UI::WindowManager& windowManager, PlayerFeatures& features,
                                                   AdsService& ads, GemsSpendSystem& gemsSpend,
                                                   ITimeWarpUsePresentation& usePresentation)
    : _view(hud.TimeWarpButton()),
      _service(service),
      _windowManager(windowManager),
      _features(features),
      _ads(ads),
      _gemsSpend(gemsSpend),
      _usePresentation(usePresentation) {}

// Coroutines hold only a weak pointer to this flag, so they find it false or expired and stop
// before touching a member.
TimeWarpButtonController::~TimeWarpButtonController() { *_alive = false; }

// The ad and the gem spend share this name, so both are reported under one placement; a 30-minute
// warp would give time_warp_30.
std::string TimeWarpButtonController::Placement() { return "time_warp_" + std::to_string(HudMinutes); }

void TimeWarpButtonController::Initialize() {
    if (_view) _subscriptions += _view->ClickEvent.Subscribe([this] { OnClick(); });
    _subscriptions += _service.OnChanged.Subscribe([this] { Refresh(); });
    // Called once by hand, since the subscription above reports later changes only and the button
    // needs a state from the start.
    Refresh();
    _subscriptions += RemoteConfig::RemoteConfigService::OnRemoteStateChanged.Subscribe([this] { UpdateVisibility(); });
    UpdateVisibility();
}

void TimeWarpButtonController::Dispose() {
    _subscriptions.Clear();
    _windowSubscriptions.Clear();
    _window = nullptr;
    *_alive = false;
}

void TimeWarpButtonController::UpdateVisibility() {
    if (!_view) return;
    const bool on = RemoteConfig::RemoteConfigService::TimeWarp;
    _view->gameObject().SetActive(on);
    // The parent is switched along with the button, so whatever else it holds appears and
    // disappears too.
    if (auto* parent = _view->gameObject().transform().Parent()) parent->gameObject().SetActive(on);
}

void TimeWarpButtonController::Refresh() {
    if (!_view) return;
    const int32_t count = _service.GetCount(HudMinutes);
    if (count > 0)
        _view->SetUseState(count);
    else
        _view->SetPurchaseState();
}

void TimeWarpButtonController::OnClick() {
    if (_service.GetCount(HudMinutes) > 0) {
        _usePresentation.TryUseStored(HudMinutes);
        return;
    }
    OpenOfferWindow().Forget();
}

Engine::Task<void> TimeWarpButtonController::OpenOfferWindow() {
    // _window covers an open offer and _opening the wait before the pointer is set, so quick
    // clicks do not open two windows.
    if (_window || _opening) co_return;
    _opening = true;
    std::weak_ptr<bool> alive = _alive;
    UI::TimeWarpOfferWindow* window = nullptr;
    try {
        const Engine::CancellationToken none;
        window = co_await _windowManager.OpenWindowAsync<UI::TimeWarpOfferWindow>(false, none);
    } catch (const Engine::OperationCanceled&) {
        co_return;
    }
    // Has to come before any member is used, because the controller may have been disposed or
    // destroyed during the wait.
    if (auto a = alive.lock(); !a || !*a || !window) co_return;
    _opening = false;
    _window = window;
    window->SetAdsAvailable(!_features.SkipAds());
    _windowSubscriptions += window->OnAdsClicked.Subscribe([this] { PurchaseByAds().Forget(); });
    _windowSubscriptions += window->OnGemsClicked.Subscribe([this] { PurchaseByGems(); });
    _windowSubscriptions += window->OnCloseEvent.Subscribe([this](UI::BaseUIWindow&) { ForgetWindow(); });
    // Ad skipping can change while the offer is open, so the window is updated in place.
    _windowSubscriptions += _features.OnStateChanged.Subscribe([this] {
        if (_window) _window->SetAdsAvailable(!_features.SkipAds());
    });
}

void TimeWarpButtonController::ForgetWindow() {
    // Without this reset the next click would take the offer for still open and do nothing.
    _window = nullptr;
    _windowSubscriptions.Clear();
}

Engine::Task<void> TimeWarpButtonController::PurchaseByAds() {
    if (_isBusy) co_return;
    _isBusy = true;
    std::weak_ptr<bool> alive = _alive;
    // A player who skips ads counts as having watched one and gets the warp without a wait.
    bool watched = _features.SkipAds();
    if (!watched) {
        std::string placement = Placement();
        watched = co_await _ads.ShowRewarded(std::move(placement));
    }
    // Checked before _isBusy is written, as the ad may outlast the controller.
    if (auto a = alive.lock(); !a || !*a) co_return;
    _isBusy = false;
    // A failed or cancelled ad leaves the offer open.
    if (watched) UseImmediateAndClose();
}

void TimeWarpButtonController::PurchaseByGems() {
    if (_isBusy) return;
    // The gems are taken first; if that fails, nothing is added and the offer stays open.
    if (!_gemsSpend.TrySpendGems(TimeWarpConfig::Hud::GemsPrice, Data::GameConstants::HardGems::Action::TimeWarp,
                                 Placement()))
        return;
    _service.Add(HudMinutes, TimeWarpConfig::Hud::GemsPackSize);
    if (_window) _window->Close(true);
}

void TimeWarpButtonController::UseImmediateAndClose() {
    // The watched ad is the price: the warp is granted whenever its reward window closes.
    _usePresentation.UseImmediate(HudMinutes);
    if (_window) _window->Close(true);
}

}  // namespace Game::Runtime::Services::Economy
