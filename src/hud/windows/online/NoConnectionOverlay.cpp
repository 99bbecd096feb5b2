/*
 * Covers the game when the connection is lost and lets the player retry or go to the ad-free
 * offer. Build makes the hidden tree, Awake wires the buttons, and Init subscribes to the
 * connectivity service and to the end of the tutorial; both events lead to UpdateState, which
 * shows or hides the root. The two button routines hide the overlay, wait, and then decide anew
 * from the current state. Injected services may be null, so they are checked before use.
 */
#include "hud/windows/online/NoConnectionOverlay.h"

#include "flow/tutorial/TutorialService.h"

#include "economy/ads/AdsManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shared/connectivity/ConnectivityService.h"
#include "shared/localization/LocKeys.h"
#include "ui/buttons/ButtonBuilder.h"
#include "ui/look/UiLook.h"
#include "ui/windows/WindowManager.h"
#include "economy/ui/offers/NoAdsPopupWindow.h"

namespace Game::Runtime::UI {

using Services::Connectivity::InternetState;

NoConnectionOverlay& NoConnectionOverlay::Build(Engine::Ui::RectTransform& parent) {
    auto& root = UiLook::Fill("NoConnectionOverlay", parent);
    // The dim takes every touch: the game waits under it.
    auto& dim = root.gameObject().AddComponent<Engine::Ui::Image>();
    dim.Color = {0.02f, 0.04f, 0.09f, 0.82f};
    auto& overlay = root.gameObject().AddComponent<NoConnectionOverlay>();

    auto& card = UiLook::Rect("Card", root, {0.5f, 0.5f}, {860.0f, 900.0f}, {0.0f, 40.0f});
    UiLook::AddPanel(card, UiLook::PanelWindow).RaycastTarget = false;
    // A red disc sitting on the card's top edge, the crossed-out signal in it.
    auto& halo = UiLook::Rect("IconHalo", card, {0.5f, 1.0f}, {0.5f, 0.5f}, {230.0f, 230.0f}, {0.0f, -30.0f});
    // The halo is placed by its centre, 30 below the card's top edge, so 115 - 30 = 85 of its 230
    // height sticks out above the card.
    UiLook::AddIcon(halo, UiLook::Badge).RaycastTarget = false;
    auto& icon = UiLook::Rect("Icon", halo, {0.5f, 0.5f}, {140.0f, 140.0f}, {0.0f, 4.0f});
    UiLook::AddIcon(icon, "ui/icon_no_wifi").RaycastTarget = false;
    overlay._text = &UiLook::AddLabel(card, "Message", "", UiLook::TextWindowTitle, {760.0f, 260.0f}, {0.0f, -170.0f},
                                      {0.5f, 1.0f});
    overlay._text->Settings.AutoSize = true;
    overlay._text->Settings.MaxSize = 58.0f;
    overlay._text->RaycastTarget = false;

    ButtonSpec retry;
    retry.Style = UIButton::ButtonStyle::Green;
    retry.Size = {620.0f, 130.0f};
    retry.Anchor = {0.5f, 0.0f};
    retry.Position = {0.0f, 220.0f};
    retry.Text = "Try again";
    overlay._retryButton = &ButtonBuilder::Create(card, "RetryButton", retry);
    // Starts from the retry button's size and anchor. Its top comes to 60 + 130 = 190, which
    // leaves 30 up to the retry button's bottom at 220.
    ButtonSpec offline = retry;
    offline.Style = UIButton::ButtonStyle::Blue;
    offline.Position = {0.0f, 60.0f};
    offline.Text = "Play offline";
    overlay._buyNoAdsButton = &ButtonBuilder::Create(card, "PlayOfflineButton", offline);
    root.gameObject().SetActive(false);
    return overlay;
}

void NoConnectionOverlay::Construct(WindowManager* windowManager,
                                    Services::Connectivity::ConnectivityService* connectivityService,
                                    Services::Economy::AdsManager* adsManager) {
    _windowManager = windowManager;
    _connectivityService = connectivityService;
    _adsManager = adsManager;
}

void NoConnectionOverlay::InjectDependencies(Engine::Di::Container& container) {
    Construct(container.TryResolve<WindowManager>(), container.TryResolve<Services::Connectivity::ConnectivityService>(),
              container.TryResolve<Services::Economy::AdsManager>());
    _tutorialService = container.TryResolve<Systems::TutorialService>();
}

void NoConnectionOverlay::Awake() {
    // The handlers hold a handle rather than this, so a press that arrives after the overlay is
    // gone finds null and does nothing. The lifetime token lets a routine be cancelled while it
    // waits.
    Engine::Handle<NoConnectionOverlay> self(this);
    if (_retryButton)
        _retrySubscription = _retryButton->PressButtonEvent.Subscribe([self] {
            if (auto* overlay = self.Get()) RetryClick(overlay, Engine::Async::LifetimeToken(*overlay)).Forget();
        });
    if (_buyNoAdsButton)
        _buySubscription = _buyNoAdsButton->PressButtonEvent.Subscribe([self] {
            if (auto* overlay = self.Get()) BuyNoAdsClick(overlay, Engine::Async::LifetimeToken(*overlay)).Forget();
        });
}

// Injection must come first: a service that is still null here gets no subscription, and nothing
// subscribes to it later.
void NoConnectionOverlay::Init() {
    if (_connectivityService)
        _stateSubscription =
            _connectivityService->OnInternetStateChanged.Subscribe([this](InternetState state) { UpdateState(state); });
    // The ad-free offer is sold once the main tutorial is done: a player still in it is not
    // stopped by an offer that cannot be bought yet, and meets the overlay when it ends.
    if (_tutorialService && !_tutorialService->IsCompletedMainTutorial())
        _tutorialSubscription = _tutorialService->OnMainTutorialCompleted.Subscribe([this] {
            // Offline may have been reported and passed over during the tutorial, so the state is
            // read again now.
            if (_connectivityService) UpdateState(_connectivityService->State());
        });
    if (_text) _text->SetText(LocKeys::NoInternetNcheckYour());
    if (_retryButton && _retryButton->Label()) _retryButton->Label()->SetText(LocKeys::TryAgain());
    if (_buyNoAdsButton && _buyNoAdsButton->Label()) _buyNoAdsButton->Label()->SetText(LocKeys::PlayOffline());
}

void NoConnectionOverlay::OnDestroy() {
    // These two handlers capture this directly, so they must be cut before the object goes.
    _stateSubscription.Reset();
    _tutorialSubscription.Reset();
}

// Asks for a finished main tutorial and forced ads. A missing tutorial service counts as finished;
// a missing ads manager counts as no forced ads.
bool NoConnectionOverlay::ShouldShow() const {
    if (_tutorialService && !_tutorialService->IsCompletedMainTutorial()) return false;
    return _adsManager && _adsManager->IsForcedAds();
}

void NoConnectionOverlay::UpdateState(InternetState state) {
    // Only Offline can bring the overlay up; whatever other state is reported takes it down
    // without asking ShouldShow.
    if (state != InternetState::Offline) {
        Hide();
        return;
    }
    if (ShouldShow()) Show();
}

void NoConnectionOverlay::Show() { gameObject().SetActive(true); }

void NoConnectionOverlay::Hide() { gameObject().SetActive(false); }

bool NoConnectionOverlay::IsShown() const { return gameObject().ActiveSelf(); }

Engine::Task<void> NoConnectionOverlay::RetryClick(NoConnectionOverlay* self, Engine::CancellationToken token) {
    // Goes away at once, so the press has a visible effect; it comes back below only if the check
    // still finds the player offline.
    self->Hide();
    co_await Engine::Async::Delay(RetryDelay, token);
    if (self->_connectivityService) co_await self->_connectivityService->ForceRefreshAsync();
    // ForceRefreshAsync is given no token, so the overlay may have gone in the meantime; this
    // stops the routine before self is touched again.
    token.ThrowIfCancellationRequested();
    if (self->_connectivityService && self->_connectivityService->State() == InternetState::Offline &&
        self->ShouldShow())
        self->Show();
}

Engine::Task<void> NoConnectionOverlay::BuyNoAdsClick(NoConnectionOverlay* self, Engine::CancellationToken token) {
    if (!self->_windowManager) co_return;
    WindowManager* windows = self->_windowManager;
    auto* window = co_await windows->OpenWindowAsync<NoAdsPopupWindow>(false, token);
    if (window) window->OnPostInit(Data::OfferType::NoAds, NoConnectionContext);
    // Hidden only after the open has finished: until then the game stays covered.
    self->Hide();
    // Waits for all windows, not just the offer. If forced ads have ended by then, ShouldShow is
    // false and the overlay stays away even when still offline.
    co_await windows->WaitForAllWindowsToClose(token);
    if (self->_connectivityService && self->_connectivityService->State() == InternetState::Offline &&
        self->ShouldShow())
        self->Show();
}

}  // namespace Game::Runtime::UI
