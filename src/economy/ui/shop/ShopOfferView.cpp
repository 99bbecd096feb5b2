/*
 * Keeps a shop offer card in step with the current variant of its offer and handles its two
 * buttons: one buys the offer, the other opens the no-ads window on it. Refresh runs on enable and
 * on offer or price events until the card is disabled. The button bindings are made once in Awake
 * and kept apart from those subscriptions.
 */
#include "economy/ui/shop/ShopOfferView.h"

#include "economy/offers/OfferProduct.h"
#include "economy/offers/OffersSystem.h"
#include "economy/store/IapPriceService.h"
#include "economy/store/IapPurchase.h"
#include "platform/async/OperationCanceled.h"
#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/text/RichText.h"
#include "shared/analytics/GameAnalyticsService.h"
#include "ui/buttons/UIButton.h"
#include "ui/windows/WindowManager.h"
#include "economy/ui/offers/NoAdsPopupWindow.h"
#include "economy/ui/shop/OfferButton.h"
#include "economy/ui/shop/ShopTimer.h"

namespace Game::Runtime::UI {

void ShopOfferView::InjectDependencies(Engine::Di::Container& container) {
    _offers = container.TryResolve<Services::Economy::OffersSystem>();
    _prices = container.TryResolve<Services::Economy::IapPriceService>();
    _windows = container.TryResolve<WindowManager>();
}

void ShopOfferView::Awake() {
    if (_button)
        _presses += _button->PressButtonEvent.Subscribe([this] {
            if (_offers) _offers->PurchaseOffer(_type, transform().Position(), "shop").Forget();
        });
    if (_extraButton) _presses += _extraButton->PressButtonEvent.Subscribe([this] { OpenDetails().Forget(); });
}

void ShopOfferView::OnEnable() {
    if (_offers)
        _shown += _offers->OnOfferChanged.Subscribe([this](Data::OfferType type) {
            // Offer events are filtered by type; price events name no offer, so each one refreshes
            // the card.
            if (type == _type) Refresh();
        });
    if (_prices) _shown += _prices->OnPriceChanged.Subscribe([this] { Refresh(); });
    Refresh();
}

void ShopOfferView::OnDisable() { _shown.Clear(); }

void ShopOfferView::SetActionButtonText(const std::string& text) {
    if (_button) _button->SetText(text);
}

void ShopOfferView::Refresh() {
    const Services::Economy::OfferProduct::Variant* variant = nullptr;
    // With nothing on sale the card keeps its last texts.
    if (!_offers || !_offers->TryGetCurrentOfferProduct(_type, variant) || !variant || !variant->Purchase) return;
    // Store prices are outside text.
    SetActionButtonText(Engine::RichText::Escape(variant->Purchase->Price));
    // A discount whose base price is missing is shown as a plain offer, as there is no old price
    // to cross out.
    if (variant->IsDiscount() && variant->Base && variant->Base->Purchase) {
        if (_offerButton) _offerButton->SetDiscount(Engine::RichText::Escape(variant->Base->Purchase->Price), variant->DiscountPercent);
        if (_timer) _timer->ShowTimer(_offers->GetRemainingOfferSeconds(_type));
    } else {
        if (_offerButton) _offerButton->SetActive(false);
        if (_timer) _timer->HideTimer();
    }
}

Engine::Task<void> ShopOfferView::OpenDetails() {
    if (!_windows) co_return;
    // Copied before the wait, so the code after it does not read the card.
    const auto type = _type;
    NoAdsPopupWindow* window = nullptr;
    try {
        // The token ties the wait to this card's lifetime; a cancelled wait ends quietly, without
        // touching a window.
        const auto token = Engine::Async::LifetimeToken(*this);
        window = co_await _windows->OpenWindowAsync<NoAdsPopupWindow>(false, token);
    } catch (const Engine::OperationCanceled&) {
        co_return;
    }
    // The window shows no offer until this call picks the panel.
    if (window) window->OnPostInit(type, "shop_details");
}

}  // namespace Game::Runtime::UI
