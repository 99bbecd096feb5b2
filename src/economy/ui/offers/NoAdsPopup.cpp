/*
 * Fills one offer panel from two sources: texts fixed by the offer type, and the price, discount
 * and time left read from the offers system. Each enable writes the fixed texts, subscribes to
 * offer and price events and refreshes; those events then refresh again until the panel is
 * disabled. Update only redraws the countdown, and only while a discount is on. Everything is
 * driven by _parts, which has to be filled before the panel wakes and is enabled.
 */
#include "economy/ui/offers/NoAdsPopup.h"

#include "economy/offers/OffersSystem.h"
#include "economy/store/IapPriceService.h"
#include "economy/store/IapPurchase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/di/Container.h"
#include "platform/text/RichText.h"
#include "platform/ui/Text.h"
#include "shared/localization/LocKeys.h"
#include "shared/texts/LocalizationExtension.h"
#include "ui/buttons/UIButton.h"
#include "ui/windows/WindowManager.h"
#include "economy/ui/offers/NoAdsPopupWindow.h"

#include <fmt/format.h>

namespace Game::Runtime::UI {

using Data::OfferType;

void NoAdsPopup::Construct(WindowManager& windowManager, Services::Economy::OffersSystem& offersSystem,
                           Services::Economy::IapPriceService& iapPriceService) {
    _windowManager = &windowManager;
    _offersSystem = &offersSystem;
    _iapPriceService = &iapPriceService;
}

// All three services are taken or none: if one is not registered, a fresh panel keeps null
// pointers, so Refresh returns early and a press does nothing.
void NoAdsPopup::InjectDependencies(Engine::Di::Container& container) {
    auto* windows = container.TryResolve<WindowManager>();
    auto* offers = container.TryResolve<Services::Economy::OffersSystem>();
    auto* prices = container.TryResolve<Services::Economy::IapPriceService>();
    if (windows && offers && prices) Construct(*windows, *offers, *prices);
}

void NoAdsPopup::Awake() {
    // The button is bound once, to whatever _parts holds at this moment. The binding is kept apart
    // from _shown, so disabling the panel does not drop it.
    if (_parts.ActionButton) _press = _parts.ActionButton->PressButtonEvent.Subscribe([this] { PressActionButton(); });
}

void NoAdsPopup::OnEnable() {
    // Written on every enable, not just once, because panels can share a title label and the one
    // enabled last must own its text.
    WriteFixedTexts();
    if (_offersSystem)
        _shown += _offersSystem->OnOfferChanged.Subscribe([this](OfferType type) {
            if (type == _parts.Type) Refresh();
        });
    // A price event names no offer, so any price change refreshes the panel, unlike offer events,
    // which are filtered by type.
    if (_iapPriceService) _shown += _iapPriceService->OnPriceChanged.Subscribe([this] { Refresh(); });
    Refresh();
}

void NoAdsPopup::OnDisable() { _shown.Clear(); }

void NoAdsPopup::WriteFixedTexts() {
    auto set = [](Engine::Ui::Text* label, const std::string& text) {
        if (label) label->SetText(text);
    };
    std::array<std::string, MaxPerks> perks;
    std::string title;
    switch (_parts.Type) {
        case OfferType::NoAdsPass:
            title = LocKeys::NoAdsPass();
            perks = {LocKeys::SkipAllTheAdsAndKeepThe(), LocKeys::SkipAllTimersForFree(), LocKeys::RemoveForcedAds(),
                     LocKeys::PlayGameOffline()};
            set(_parts.ImmediateBenefits, LocKeys::ImmediateBenefitsWithoutAds());
            break;
        case OfferType::UnlimCapacity:
            title = LocKeys::UnlimCapacity();
            // The empty fourth entry makes the loop below hide that perk's row.
            perks = {LocKeys::TrainCapacityWillBeUnlimited(), LocKeys::RemoveForcedAds(), LocKeys::PlayGameOffline(), ""};
            break;
        case OfferType::NoAdsBundle:
            title = LocKeys::NoForcedAds();
            perks = {LocKeys::RemoveForcedAds(), LocKeys::UnlimTrainCapacityForever(), LocKeys::PlayGameOffline(),
                     LocKeys::GemsBonus()};
            break;
        // Takes plain no-ads and every type without a case of its own.
        default:
            title = LocKeys::NoForcedAds();
            perks = {LocKeys::RemoveForcedAds(), LocKeys::KeepOptionalAdsForReward(), LocKeys::PlayGameOffline(), ""};
            break;
    }
    set(_parts.Title, title);
    for (size_t i = 0; i < MaxPerks; ++i) {
        if (!_parts.Perks[i]) continue;
        _parts.Perks[i]->SetText(perks[i]);
        // A perk line without a perk is not shown at all.
        _parts.Perks[i]->gameObject().transform().Parent()->gameObject().SetActive(!perks[i].empty());
    }
}

void NoAdsPopup::Refresh() {
    if (!_offersSystem) return;
    const Services::Economy::OfferProduct::Variant* variant = nullptr;
    // An offer without a variant on sale leaves the panel as it was.
    if (!_offersSystem->TryGetCurrentOfferProduct(_parts.Type, variant) || !variant->Purchase) return;
    // The price is escaped so that characters in it cannot be read as rich text markup. A teaser
    // shows the unlock caption in place of a price.
    if (_parts.ActionButton)
        _parts.ActionButton->SetText(_parts.IsBuy ? Engine::RichText::Escape(variant->Purchase->Price) : LocKeys::Unlock());
    const bool discount = variant->IsDiscount();
    // Crown and discount block are opposites: exactly one of them is switched on after a refresh.
    if (_parts.Discount) _parts.Discount->SetActive(discount);
    if (_parts.Crown) _parts.Crown->SetActive(!discount);
    if (discount) {
        if (_parts.OldPrice && variant->Base && variant->Base->Purchase) {
            // The old price is that of the base variant, the one the discounted variant refers to.
            _parts.OldPrice->SetText(Engine::RichText::Escape(variant->Base->Purchase->Price));
            _parts.OldPrice->gameObject().SetActive(_parts.IsBuy);
        }
        if (_parts.Sticker) _parts.Sticker->SetText(fmt::format(fmt::runtime(LocKeys::Noff()), variant->DiscountPercent));
    }
    _timerRunning = discount;
    // A zero tick makes the next Update redraw at once and start a new one-second cycle, whatever
    // was left of the previous one.
    _nextTick = 0.0f;
    // Called without a discount too, since that is what hides a timer left over from an earlier
    // one.
    ShowTime();
}

void NoAdsPopup::ShowTime() {
    if (!_parts.Timer) return;
    const int32_t left = _timerRunning && _offersSystem ? _offersSystem->GetRemainingOfferSeconds(_parts.Type) : 0;
    // Below two seconds the countdown goes away.
    const bool visible = _timerRunning && left >= 2;
    _parts.Timer->gameObject().SetActive(visible);
    if (visible)
        _parts.Timer->SetText("<sprite=2> " + Util::Extensions::LocalizationExtension::FormatTimeDigital(left));
}

void NoAdsPopup::Update() {
    if (!_timerRunning) return;
    // Unscaled time keeps the countdown moving when game time is slowed or stopped.
    _nextTick -= Engine::Time::UnscaledDeltaTime();
    if (_nextTick > 0.0f) return;
    // The overshoot is dropped: at 0.01 left, a 0.05 frame gives -0.04 and the tick restarts at
    // 1.0. The shown time does not drift, because ShowTime asks the offers system for the seconds
    // again.
    _nextTick = 1.0f;
    ShowTime();
}

void NoAdsPopup::PressActionButton() {
    if (_parts.IsBuy) {
        if (_offersSystem)
            _offersSystem->PurchaseOffer(_parts.Type, gameObject().transform().Position(), _context).Forget();
        return;
    }
    if (!_windowManager) return;
    // A teaser opens the no-ads window on its own offer, ahead of anything queued.
    auto open = [](WindowManager* windows, OfferType type, std::string context) -> Engine::Task<void> {
        auto* window = co_await windows->OpenWindowAsync<NoAdsPopupWindow>(true);
        if (window) window->OnPostInit(type, context);
    };
    // The lambda captures nothing and takes its arguments by value, so the coroutine holds its own
    // copies of the type and context and does not need this panel to exist once the window has
    // opened.
    open(_windowManager, _parts.Type, _context).Forget();
}

}  // namespace Game::Runtime::UI
