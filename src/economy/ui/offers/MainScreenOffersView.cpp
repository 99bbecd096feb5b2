/*
 * Shows up to two offer buttons on the main screen, one for the no-ads pass and one for the simple
 * no-ads offers. Refresh is the single place that decides what is visible: it asks the
 * availability system whether an offer may show and the offers system for its current product. It
 * runs when the view is enabled, when either system reports a change, and once a second while a
 * discount sticker is on. A press opens the details window.
 */
#include "economy/ui/offers/MainScreenOffersView.h"

#include "economy/offers/OfferAvailabilitySystem.h"
#include "economy/offers/OffersSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/di/Container.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shared/analytics/GameAnalyticsService.h"
#include "shared/localization/LocKeys.h"
#include "shared/texts/LocalizationExtension.h"
#include "ui/buttons/ButtonBuilder.h"
#include "ui/look/UiLook.h"
#include "ui/windows/WindowManager.h"
#include "economy/ui/offers/NoAdsPopupWindow.h"

#include <fmt/format.h>

namespace Game::Runtime::UI {

using Data::OfferType;

namespace {
MainScreenOfferButton BuildButton(Engine::Ui::RectTransform& main, const char* name, UIButton::ButtonStyle style,
                                  glm::vec2 position) {
    // Creates the button with its caption and corner sticker and returns pointers to them. Button
    // and sticker both start hidden, so nothing shows until Refresh has found an offer.
    MainScreenOfferButton b;
    ButtonSpec spec;
    spec.Style = style;
    spec.Size = {210.0f, 110.0f};
    spec.Anchor = {0.0f, 0.5f};
    spec.Position = position;
    spec.Text = " ";
    b.Button = &ButtonBuilder::Create(main, name, spec);
    b.Caption = b.Button->Label();
    if (b.Caption) {
        b.Caption->Settings.AutoSize = true;
        b.Caption->Settings.MaxSize = 36.0f;
    }
    auto& rect = *b.Button->gameObject().GetComponent<Engine::Ui::RectTransform>();
    auto& sticker = UiLook::Rect("Sticker", rect, {1.0f, 1.0f}, {0.5f, 0.5f}, {120.0f, 54.0f}, {-10.0f, -4.0f});
    auto& image = sticker.gameObject().AddComponent<Engine::Ui::Image>();
    image.Color = {0.93f, 0.33f, 0.55f, 1.0f};
    image.RaycastTarget = false;
    b.StickerText = &UiLook::AddLabel(sticker, "Text", "", UiLook::TextBadge, {116.0f, 50.0f});
    b.StickerText->Settings.AutoSize = true;
    b.StickerText->Settings.MaxSize = 30.0f;
    b.Sticker = &sticker.gameObject();
    b.Sticker->SetActive(false);
    b.Button->gameObject().SetActive(false);
    return b;
}
}  // namespace

// The full-price form: a plain caption, with the sticker of an earlier discount taken off.
void MainScreenOfferButton::Show(const std::string& text) {
    if (!Button) return;
    Button->gameObject().SetActive(true);
    if (Caption) Caption->SetText(text);
    if (Sticker) Sticker->SetActive(false);
}

// The discount form: the caption becomes the countdown and the sticker the price cut, so a percent
// of 30 reads "-30%". The active sticker is also what Update takes as the sign of a running
// countdown.
void MainScreenOfferButton::Show(int32_t seconds, int32_t percent) {
    if (!Button) return;
    Button->gameObject().SetActive(true);
    if (Caption) Caption->SetText(Util::Extensions::LocalizationExtension::FormatTimeDigital(seconds));
    if (Sticker) Sticker->SetActive(true);
    if (StickerText) StickerText->SetText(fmt::format("-{0}%", percent));
}

void MainScreenOfferButton::Hide() {
    if (Button) Button->gameObject().SetActive(false);
}

bool MainScreenOfferButton::IsShown() const { return Button && Button->gameObject().ActiveSelf(); }

MainScreenOffersView& MainScreenOffersView::Build(Engine::Ui::RectTransform& main) {
    auto& holder = UiLook::Fill("MainScreenOffers", main);
    auto& view = holder.gameObject().AddComponent<MainScreenOffersView>();
    view._noAdsPassButton = BuildButton(holder, "NoAdsPassButton", UIButton::ButtonStyle::Purple, {130.0f, 260.0f});
    // Placed 140 below the pass button; at a height of 110 that leaves a gap of 30.
    view._noAdsButton = BuildButton(holder, "NoAdsButton", UIButton::ButtonStyle::Pink, {130.0f, 120.0f});
    return view;
}

// A service may be absent, so each pointer is checked before use. Without the availability system
// Refresh does nothing and the buttons stay hidden, as Build left them.
void MainScreenOffersView::InjectDependencies(Engine::Di::Container& container) {
    _availability = container.TryResolve<Services::Economy::OfferAvailabilitySystem>();
    _offersSystem = container.TryResolve<Services::Economy::OffersSystem>();
    _windowManager = container.TryResolve<WindowManager>();
    if (_availability) _subscriptions += _availability->OnStateChanged.Subscribe([this] { Refresh(); });
    if (_offersSystem) _subscriptions += _offersSystem->OnOfferChanged.Subscribe([this](OfferType) { Refresh(); });
}

// Presses are connected only here, so Build must have set the buttons by the time this runs.
void MainScreenOffersView::Awake() {
    if (_noAdsPassButton.Button)
        _presses += _noAdsPassButton.Button->PressButtonEvent.Subscribe([this] { OpenDetails(true); });
    if (_noAdsButton.Button) _presses += _noAdsButton.Button->PressButtonEvent.Subscribe([this] { OpenDetails(false); });
}

void MainScreenOffersView::OnEnable() { Refresh(); }
void MainScreenOffersView::OnDisable() {}

// Being allowed to show is not enough: without a current product there is no price to offer, and
// the button is hidden. The variant is read only after the lookup succeeded.
void MainScreenOffersView::ShowButton(MainScreenOfferButton& button, OfferType type, const std::string& baseText) {
    const Services::Economy::OfferProduct::Variant* variant = nullptr;
    if (!_offersSystem || !_offersSystem->TryGetCurrentOfferProduct(type, variant)) {
        button.Hide();
        return;
    }
    if (variant->IsDiscount())
        button.Show(_offersSystem->GetRemainingOfferSeconds(type), variant->DiscountPercent);
    else
        button.Show(baseText);
}

void MainScreenOffersView::Refresh() {
    if (!_availability) return;
    if (_availability->CanShow(OfferType::NoAdsPass))
        ShowButton(_noAdsPassButton, OfferType::NoAdsPass, LocKeys::VipPass());
    else
        _noAdsPassButton.Hide();
    if (_availability->CanShow(OfferType::NoAds) || _availability->CanShow(OfferType::NoAdsBundle)) {
        // The two simple offers share one button, and plain NoAds wins when both could show.
        _noAdsOfferType = _availability->CanShow(OfferType::NoAds) ? OfferType::NoAds : OfferType::NoAdsBundle;
        ShowButton(_noAdsButton, _noAdsOfferType, LocKeys::NoAds());
    } else {
        _noAdsButton.Hide();
    }
}

void MainScreenOffersView::Update() {
    // Discount countdowns move once a second.
    _nextTick -= Engine::Time::UnscaledDeltaTime();
    if (_nextTick > 0.0f) return;
    _nextTick = 1.0f;
    // One Refresh updates both buttons, so the second sticker is checked only when the first is
    // off. Without a discount there is no countdown and nothing to redo.
    if (_noAdsPassButton.Sticker && _noAdsPassButton.Sticker->ActiveSelf()) Refresh();
    else if (_noAdsButton.Sticker && _noAdsButton.Sticker->ActiveSelf()) Refresh();
}

void MainScreenOffersView::OpenDetails(bool pass) {
    OfferType type = OfferType::NoAdsPass;
    // The simple offer is asked for at the moment of the press, and nothing opens if there is
    // none; the pass needs no such lookup.
    if (!pass && (!_availability || !_availability->TryGetSimpleOfferType(type))) return;
    if (!_windowManager) return;
    // The lambda captures nothing and takes its values as parameters, which the coroutine keeps in
    // its own frame. Captures would be lost once this method returns, while the window is still
    // opening.
    auto open = [](WindowManager* windows, OfferType offer) -> Engine::Task<void> {
        auto* window = co_await windows->OpenWindowAsync<NoAdsPopupWindow>(false);
        if (window) window->OnPostInit(offer, "user_click");
    };
    open(_windowManager, type).Forget();
    Services::Analytics::GameAnalyticsService::Instance().OnNoAdsShow(true);
}

}  // namespace Game::Runtime::UI
