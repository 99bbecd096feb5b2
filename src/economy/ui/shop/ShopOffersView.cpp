/*
 * Shows or hides each offer card as the availability system answers, stacks the visible ones
 * downwards and sizes the section to fit them, once at injection and again at each state change
 * until the view is destroyed.
 */
#include "economy/ui/shop/ShopOffersView.h"

#include "economy/offers/OfferAvailabilitySystem.h"
#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shared/localization/LocKeys.h"
#include "economy/ui/shop/ShopOfferView.h"
#include "economy/ui/shop/ShopWindow.h"

namespace Game::Runtime::UI {

namespace {
constexpr float TitleHeight = 110.0f;
constexpr float CardHeight = 250.0f;
constexpr float CardGap = 20.0f;
}  // namespace

void ShopOffersView::InjectDependencies(Engine::Di::Container& container) {
    _availability = container.TryResolve<Services::Economy::OfferAvailabilitySystem>();
    if (_availability) _subscription = _availability->OnStateChanged.Subscribe([this] { Refresh(); });
    if (_title) _title->SetText(LocKeys::SpecialOffers());
    Refresh();
}

void ShopOffersView::OnDestroy() { _subscription.Reset(); }

void ShopOffersView::Refresh() {
    if (!_availability) return;
    int shown = 0;
    float y = -TitleHeight;
    for (auto* card : {_noAdsPass, _unlimCapacity, _noAds, _noAdsBundle}) {
        if (!card) continue;
        const bool show = _availability->CanShow(card->_type);
        card->gameObject().SetActive(show);
        if (!show) continue;
        ++shown;
        // The shown cards stack under the title.
        if (auto* rect = card->gameObject().GetComponent<Engine::Ui::RectTransform>()) rect->SetAnchoredY(y);
        y -= CardHeight + CardGap;
    }
    // Two shown cards stand at -110 and -380 and leave y at -650, so the height is 650 - 20 = 630:
    // the gap after the last card is taken off.
    if (auto* rect = gameObject().GetComponent<Engine::Ui::RectTransform>())
        rect->SetSize({rect->Size().x, -y - CardGap});
    // The section's active state must be set before Relayout, which skips inactive sections. A
    // closed window needs no call here, as Show lays it out again.
    gameObject().SetActive(shown > 0);
    if (_shopWindow && _shopWindow->gameObject().ActiveSelf()) _shopWindow->Relayout();
}

}  // namespace Game::Runtime::UI
