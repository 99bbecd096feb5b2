/*
 * Builds a small HUD panel and runs a countdown on it before handing over to the ads manager. One
 * event from AdsManager starts the countdown through Show, another stops it through
 * ForceHideTimer, and at the end the view calls AdsManager::ShowInterstitial. The cancellation
 * source _timerRoutine ties these together: replacing or cancelling it ends the running countdown.
 */
#include "economy/ads/AdsInterstitialView.h"

#include "economy/ads/AdsManager.h"
#include "platform/async/Async.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shared/localization/LocKeys.h"
#include "ui/look/UiLook.h"

#include <fmt/format.h>

namespace Game::Runtime::Services::Economy {

using UI::UiLook;

AdsInterstitialView& AdsInterstitialView::Build(Engine::Ui::RectTransform& parent) {
    UiLook::Install();
    auto& root = UiLook::Rect("AdsInterstitialView", parent, {0.5f, 1.0f}, {10.0f, 10.0f}, {0.0f, -330.0f});
    auto& view = root.gameObject().AddComponent<AdsInterstitialView>();
    auto& holder = UiLook::Rect("TimerHolder", root, {0.5f, 0.5f}, {380.0f, 110.0f});
    // Raycasts are off for the panel and the icon, so neither takes touches meant for what lies
    // under it.
    UiLook::AddPanel(holder, UiLook::PanelDark).RaycastTarget = false;
    auto& icon = UiLook::Rect("AdIcon", holder, {0.0f, 0.5f}, {70.0f, 70.0f}, {60.0f, 0.0f});
    UiLook::AddIcon(icon, 5).RaycastTarget = false;
    view._timerText = &UiLook::AddLabel(holder, "Text", "", UiLook::TextHudValue, {260.0f, 90.0f}, {40.0f, 0.0f});
    view._timerHolder = &holder.gameObject();
    view._timerHolder->SetActive(false);
    return view;
}

void AdsInterstitialView::Init(AdsManager& adsManager) {
    _adsManager = &adsManager;
    // Dropping old subscriptions first keeps a second Init from starting two countdowns per event.
    _subscriptions.Clear();
    _subscriptions += adsManager.AdsInterstitialChangedEvent.Subscribe([this] { Show(); });
    _subscriptions += adsManager.AdsInterstitialResetEvent.Subscribe([this] { ForceHideTimer(); });
}

void AdsInterstitialView::Show() {
    if (!_adsManager || !_adsManager->IsForcedAds()) return;
    _timerRoutine.Cancel();
    _timerRoutine = Engine::CancellationTokenSource();
    CountdownAsync(_timerRoutine.Token()).Forget();
}

Engine::Task<void> AdsInterstitialView::CountdownAsync(Engine::CancellationToken token) {
    const auto life = Engine::Async::LifetimeToken(*this);
    // Captures the two tokens by value and not the view, so the check stays valid after the view
    // is destroyed.
    auto gone = [token, life] { return token.IsCancellationRequested() || life.IsCancellationRequested(); };
    // Not while the player holds the screen.
    auto released = [gone] { return gone() || Engine::Input::TouchCount() == 0; };
    co_await Engine::Async::WaitUntil(released);
    if (gone()) co_return;
    _timerHolder->SetActive(true);
    // Four passes, 3, 2, 1 and 0, last one second each, so the ad is requested about four seconds
    // after the panel appears.
    for (int t = 3; t >= 0; --t) {
        std::string text = LocKeys::AdIn0();
        try {
            // A translation with a broken placeholder throws here, and the raw text is then shown
            // without the number.
            text = fmt::format(fmt::runtime(text), t);
        } catch (const fmt::format_error&) {
        }
        _timerText->SetText(text);
        co_await Engine::Async::Delay(1.0f);
        if (gone()) co_return;
    }
    _timerHolder->SetActive(false);
    if (_adsManager) _adsManager->ShowInterstitial();
}

void AdsInterstitialView::ForceHideTimer() {
    _timerRoutine.Cancel();
    if (_timerHolder) _timerHolder->SetActive(false);
}

bool AdsInterstitialView::IsCounting() const { return _timerHolder && _timerHolder->ActiveSelf(); }
std::string AdsInterstitialView::TimerText() const { return _timerText ? _timerText->GetText() : std::string(); }

void AdsInterstitialView::OnDestroy() {
    _timerRoutine.Cancel();
    _subscriptions.Clear();
    _adsManager = nullptr;
}

}  // namespace Game::Runtime::Services::Economy
