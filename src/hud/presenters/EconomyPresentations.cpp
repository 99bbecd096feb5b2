/*
 * Turns economy requests into windows and the loading screen. The plain Show methods record the
 * request and start a coroutine without waiting for it, so callers return before the window is
 * open. Each coroutine passes its scope's token, which lets a pending opening be cancelled.
 */
#include "platform/async/OperationCanceled.h"
#include "shared/analytics/GameAnalyticsService.h"
#include "shared/localization/LocKeys.h"
#include "hud/HudManager.h"
#include "hud/presenters/NotEnoughGemsPresentation.h"
#include "hud/presenters/OfferPopupPresentation.h"
#include "hud/presenters/PurchasesPresentation.h"
#include "ui/windows/WindowManager.h"
#include "economy/ui/offers/NoAdsPopupWindow.h"
#include "hud/windows/economy/NotEnoughGemsWindow.h"
#include "hud/windows/economy/TextInfoWindow.h"

namespace Game::Runtime::UI {

void NotEnoughGemsPresentation::Show() {
    ++_shownCount;
    Open().Forget();
}

Engine::Task<void> NotEnoughGemsPresentation::Open() {
    co_await _windowManager.OpenWindowAsync<NotEnoughGemsWindow>(true, _scope.Token());
}

void OfferPopupPresentation::Show(Data::OfferType type, std::string context) {
    // The context is recorded first because the next line moves the string away.
    _shown.emplace_back(type, context);
    Open(type, std::move(context)).Forget();
}

Engine::Task<void> OfferPopupPresentation::Open(Data::OfferType type, std::string context) {
    auto* window = co_await _windowManager.OpenWindowAsync<NoAdsPopupWindow>(false, _scope.Token());
    // The open may yield no window, in which case the offer's type and context are dropped.
    if (window) window->OnPostInit(type, context);
}

void PurchasesPresentation::ShowLoading(bool visible) {
    _isLoadingShown = visible;
    _hudManager.EnableLoadingFadeScreen(visible);
}

void PurchasesPresentation::ShowPurchaseFailed() {
    ++_failedShown;
    OpenFailed().Forget();
}

Engine::Task<void> PurchasesPresentation::OpenFailed() {
    auto* window = co_await _windowManager.OpenWindowAsync<TextInfoWindow>(true, _scope.Token());
    // The message can be set only after the await, once the window exists.
    if (window) window->Init(LocKeys::YourPaymentCouldNotBe());
}

void PurchasesPresentation::TryHideNoAdsWindow() {
    // Counts the requests to hide, whether or not a window was open to close.
    ++_noAdsHidden;
    _windowManager.TryCloseWindow<NoAdsPopupWindow>();
}

}  // namespace Game::Runtime::UI
