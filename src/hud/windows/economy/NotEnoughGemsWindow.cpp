/*
 * Offers gem packs on a two-column grid of cards, with a strip of daily free gems below them.
 * BuildTemplate creates the cards and stores their parts in _gemsItems; OnInit finds the services
 * and subscribes the buy buttons; OnEnable listens for feature and price changes and refreshes the
 * cards. The index of a card is also the index of its pack in ShopGemsSystem, for showing and for
 * buying alike. A press runs BuyGems, which closes the window only after a successful purchase.
 */
#include "hud/windows/economy/NotEnoughGemsWindow.h"

#include "economy/features/PlayerFeatures.h"
#include "economy/shop/ShopGemsSystem.h"
#include "economy/store/IapPriceService.h"
#include "economy/store/IapPurchase.h"
#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/text/RichText.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shared/analytics/GameAnalyticsService.h"
#include "shared/localization/LocKeys.h"
#include "ui/buttons/ButtonBuilder.h"
#include "ui/look/UiLook.h"
#include "ui/windows/WindowLayout.h"
#include "economy/ui/shop/DailyGemsView.h"
#include "economy/ui/shop/ShopTimer.h"

#include <string>

namespace Game::Runtime::UI {

namespace {
constexpr glm::vec4 GemBlue{0.16f, 0.42f, 0.78f, 1.0f};
constexpr glm::vec4 Muted{0.45f, 0.42f, 0.38f, 1.0f};
constexpr glm::vec4 StrikeRed{0.86f, 0.22f, 0.2f, 1.0f};
constexpr glm::vec4 NoAdsPink{0.93f, 0.33f, 0.55f, 1.0f};
// Counted from zero, so this is the fourth card, in the right column of the second row. It indexes
// _gemsItems and must stay below RowsCount.
constexpr size_t TopSalesRow = 3;
// The size without the daily strip. OnEnable starts from this height each time and adds
// DailyHeight if the strip is shown: 1300 or 1540.
constexpr glm::vec2 PanelSize{900.0f, 1300.0f};
constexpr float DailyHeight = 240.0f;

// The daily free gems under the packs: the gem, what a claim gives, and the claim button.
DailyGemsView& BuildDailyGems(Engine::Ui::RectTransform& body) {
    // The strip is always built, below the last row of cards; whether it shows is settled in
    // OnEnable through the view's ShowIfNeeded.
    auto& strip = UiLook::Rect("DailyGems", body, {0.5f, 1.0f}, {800.0f, 200.0f}, {0.0f, -1218.0f});
    UiLook::AddPanel(strip, UiLook::PanelInset, {0.75f, 0.9f, 1.0f, 1.0f}).RaycastTarget = false;
    auto& view = strip.gameObject().AddComponent<DailyGemsView>();
    auto& gem = UiLook::Rect("Gem", strip, {0.0f, 0.5f}, {100.0f, 100.0f}, {45.0f, 18.0f});
    UiLook::AddIcon(gem, 10).RaycastTarget = false;
    // The view's parts are assigned field by field, so a part added to DailyGemsView has to be
    // assigned here as well.
    view._gemsCount = &UiLook::AddLabel(strip, "Count", "", UiLook::TextWindowTitle, {130.0f, 52.0f}, {30.0f, -58.0f},
                                        {0.0f, 0.5f});
    view._gemsCount->Color = GemBlue;
    view._gemsCount->Settings.AutoSize = true;
    view._gemsCount->Settings.MaxSize = 48.0f;
    view._freeGemsText = &UiLook::AddLabel(strip, "FreeGems", "", UiLook::TextWindowTitle, {330.0f, 70.0f},
                                           {170.0f, -25.0f}, {0.0f, 1.0f});
    view._freeGemsText->Color = GemBlue;
    view._jumpText = &UiLook::AddLabel(strip, "Jump", "", UiLook::TextWindowBody, {330.0f, 90.0f}, {170.0f, 20.0f},
                                       {0.0f, 0.0f});
    view._jumpText->Color = {0.27f, 0.2f, 0.14f, 1.0f};
    view._jumpText->Settings.AutoSize = true;
    view._jumpText->Settings.MaxSize = 32.0f;
    ButtonSpec claim;
    claim.Style = UIButton::ButtonStyle::Blue;
    claim.Size = {250.0f, 104.0f};
    claim.Anchor = {1.0f, 0.5f};
    claim.Position = {-30.0f, 0.0f};
    claim.Text = " ";
    view._button = &ButtonBuilder::Create(strip, "ClaimButton", claim);
    auto& mark = UiLook::Rect("Notification", strip, {1.0f, 1.0f}, {54.0f, 54.0f}, {-8.0f, -8.0f});
    UiLook::AddIcon(mark, UiLook::Badge).RaycastTarget = false;
    // The whole badge object is kept rather than its image, so the mark can be switched on and off
    // as one.
    view._notification = &mark.gameObject();
    return view;
}

// Even indexes go to the left column and odd ones to the right, and index / 2 is the row. Index 5
// gives x = 205 and y = -250 - 2 * 330 = -910. The division is done on integers before the cast;
// on floats it would give 2.5 and push the right column down by half a row.
NotEnoughGemsWindow::Row BuildCard(Engine::Ui::RectTransform& body, size_t index) {
    const float x = index % 2 == 0 ? -205.0f : 205.0f;
    const float y = -250.0f - static_cast<float>(index / 2) * 330.0f;
    auto& card = UiLook::Rect("Pack" + std::to_string(index + 1), body, {0.5f, 1.0f}, {390.0f, 310.0f}, {x, y});
    UiLook::AddPanel(card, UiLook::PanelInset).RaycastTarget = false;
    NotEnoughGemsWindow::Row row;
    auto& icon = UiLook::Rect("GemIcon", card, {0.5f, 1.0f}, {86.0f, 86.0f}, {-95.0f, -62.0f});
    UiLook::AddIcon(icon, 10);
    // The amount must be a direct child of the card, because BuildTemplate finds the top card by
    // asking this text for its parent.
    row.Amount = &UiLook::AddLabel(card, "Amount", "", UiLook::TextWindowTitle, {190.0f, 80.0f}, {40.0f, -62.0f},
                                   {0.5f, 1.0f});
    row.Amount->Settings.Color = GemBlue;
    // The earlier amount gets a box of its own with the text and the strike line inside, so
    // RefreshGemsPacks can hide both by switching off the text's parent.
    auto& old = UiLook::Rect("OldAmount", card, {0.5f, 1.0f}, {160.0f, 50.0f}, {40.0f, -120.0f});
    row.OldAmount = &UiLook::AddLabel(old, "Text", "", UiLook::TextWindowBody, {160.0f, 50.0f});
    row.OldAmount->Settings.Color = Muted;
    // The width of 80 is provisional: RefreshGemsPacks fits the line to the number of digits.
    auto& strike = UiLook::Rect("Strike", old, {0.5f, 0.5f}, {80.0f, 5.0f});
    auto& strikeImage = strike.gameObject().AddComponent<Engine::Ui::Image>();
    strikeImage.Color = StrikeRed;
    strikeImage.RaycastTarget = false;
    row.OldAmountStrike = &strike.gameObject();
    auto& badge = UiLook::Rect("NoAdsIcon", card, {1.0f, 1.0f}, {150.0f, 56.0f}, {-14.0f, -14.0f});
    UiLook::AddPanel(badge, UiLook::PanelDark, NoAdsPink).RaycastTarget = false;
    // This text is set while the card is built; OnCreated fills only the title, the offer line and
    // the ribbon.
    auto& badgeText = UiLook::AddLabel(badge, "Text", LocKeys::NoAds(), UiLook::TextBadge, {140.0f, 50.0f});
    badgeText.Settings.AutoSize = true;
    badgeText.Settings.MaxSize = 30.0f;
    row.NoAdsIcon = &badge.gameObject();
    ButtonSpec spec;
    spec.Style = UIButton::ButtonStyle::Green;
    spec.Size = {330.0f, 110.0f};
    spec.Anchor = {0.5f, 0.0f};
    spec.Position = {0.0f, 24.0f};
    // Shown until RefreshGemsPacks writes the store's price, and it stays if the pack has no Iap
    // entry.
    spec.Text = "$0.99";
    row.BuyButton = &ButtonBuilder::Create(card, "BuyButton", spec);
    row.Price = row.BuyButton->Label();
    return row;
}
}  // namespace

void NotEnoughGemsWindow::BuildTemplate(Engine::GameObject& root) {
    const WindowFrame frame = WindowLayout::Build(root, "", PanelSize);
    auto& window = root.AddComponent<NotEnoughGemsWindow>();
    window.SetParts(*frame.Container, frame.CloseButton);
    window._notEnoughGemsText = frame.Title;
    window._bestOfferForYouText = &UiLook::AddLabel(*frame.Body, "BestOfferForYou", "", UiLook::TextWindowBody,
                                                    {800.0f, 70.0f}, {0.0f, -110.0f}, {0.5f, 1.0f});
    window._bestOfferForYouText->Settings.Bold = true;
    // All cards must exist before the ribbon is made, because the ribbon is attached to one of
    // them.
    for (size_t i = 0; i < RowsCount; ++i) window._gemsItems[i] = BuildCard(*frame.Body, i);
    // The best-selling pack wears a ribbon over its corner.
    auto* topCard = window._gemsItems[TopSalesRow].Amount->gameObject().transform().Parent();
    // The ribbon is a child of the card itself, so it moves and hides together with it.
    auto& ribbon = UiLook::Rect("TopSales", *topCard->gameObject().template GetComponent<Engine::Ui::RectTransform>(),
                                {0.0f, 1.0f}, {0.5f, 0.5f}, {170.0f, 50.0f}, {70.0f, 0.0f});
    auto& ribbonImage = ribbon.gameObject().AddComponent<Engine::Ui::Image>();
    ribbonImage.Color = glm::vec4(0.98f, 0.62f, 0.1f, 1.0f);
    ribbonImage.RaycastTarget = false;
    window._topSalesText = &UiLook::AddLabel(ribbon, "Text", "", UiLook::TextBadge, {160.0f, 46.0f});
    window._topSalesText->Settings.AutoSize = true;
    window._topSalesText->Settings.MaxSize = 28.0f;
    window._dailyGemsView = &BuildDailyGems(*frame.Body);
}

// These texts don't depend on the packs, so they are set here and left alone by RefreshGemsPacks.
void NotEnoughGemsWindow::OnCreated() {
    if (_notEnoughGemsText) _notEnoughGemsText->SetText(LocKeys::NotEnoughGems());
    if (_bestOfferForYouText) _bestOfferForYouText->SetText(LocKeys::BestOfferForYou());
    if (_topSalesText) _topSalesText->SetText(LocKeys::TopSales());
}

// The container must already be set, since it is used without a check. The services may be absent:
// each pointer can be null and is tested where it is used.
void NotEnoughGemsWindow::OnInit() {
    _shopGemsSystem = _diContainer->TryResolve<Services::Economy::ShopGemsSystem>();
    _playerFeatures = _diContainer->TryResolve<Services::Economy::PlayerFeatures>();
    _iapPriceService = _diContainer->TryResolve<Services::Economy::IapPriceService>();
    for (size_t i = 0; i < RowsCount; ++i) {
        UIButton* button = _gemsItems[i].BuyButton;
        if (!button) continue;
        const auto index = static_cast<int32_t>(i);
        // The index is captured by value, so each button keeps its own pack number after the loop
        // has ended. The button's position is read at the moment of the press, not now, and goes
        // along with the purchase as its starting point.
        _presses += button->PressButtonEvent.Subscribe([this, index, button] {
            BuyGems(index, button->gameObject().transform().Position()).Forget();
        });
    }
}

// Runs at each showing. The change subscriptions go into _shown, which OnDisable empties;
// otherwise a second showing would refresh the cards twice for each change. The button presses
// live in _presses and are not touched by this.
void NotEnoughGemsWindow::OnEnable() {
    if (_playerFeatures) _shown += _playerFeatures->OnStateChanged.Subscribe([this] { RefreshGemsPacks(); });
    if (_iapPriceService) _shown += _iapPriceService->OnPriceChanged.Subscribe([this] { RefreshGemsPacks(); });
    // Changes that came while the window was hidden were not heard, so the cards are brought up to
    // date at once.
    RefreshGemsPacks();
    if (_dailyGemsView) {
        // The free gems show only while a claim is open; the panel grows to hold them.
        _dailyGemsView->ShowIfNeeded();
        // ShowIfNeeded has to come first, because the height follows from IsShown. The size is set
        // outright rather than added to, so opening the window repeatedly doesn't make it grow.
        if (Container())
            Container()->SetSize({PanelSize.x, PanelSize.y + (_dailyGemsView->IsShown() ? DailyHeight : 0.0f)});
    }
    Services::Analytics::GameAnalyticsService::Instance().NotEnoughGemsOpen();
}

void NotEnoughGemsWindow::OnDisable() { _shown.Clear(); }

// Rewrites every card from the current packs and can be called at any time; without the shop
// service it leaves the cards as they are.
void NotEnoughGemsWindow::RefreshGemsPacks() {
    if (!_shopGemsSystem) return;
    // Without the features service the player counts as not owning no-ads, so the badge shows on
    // packs that give it.
    const bool ownsNoAds = _playerFeatures && _playerFeatures->NoAds();
    for (size_t i = 0; i < RowsCount; ++i) {
        const auto& pack = _shopGemsSystem->GetShopItem(static_cast<int32_t>(i));
        auto& row = _gemsItems[i];
        if (row.Amount) row.Amount->SetText(std::to_string(pack.Gems));
        // An earlier amount is shown only if it was smaller: 80 against 100 appears struck
        // through, 100 against 100 is hidden.
        const bool showOld = pack.OldGems < pack.Gems;
        if (row.OldAmount) {
            const std::string old = std::to_string(pack.OldGems);
            row.OldAmount->SetText(old);
            // The earlier amount's box holds its text and the line through it.
            row.OldAmount->gameObject().transform().Parent()->gameObject().SetActive(showOld);
            // The line is 22 wide per digit plus 12 to spare: "500" gives 78 and "1200" gives 100.
            if (row.OldAmountStrike)
                row.OldAmountStrike->GetComponent<Engine::Ui::RectTransform>()->SetSize(
                    {22.0f * static_cast<float>(old.size()) + 12.0f, 5.0f});
        }
        // The price is text from outside, so it is escaped to keep any markup characters in it
        // from being read as formatting.
        if (row.Price && pack.Iap) row.Price->SetText(Engine::RichText::Escape(pack.Iap->Price));
        if (row.NoAdsIcon) row.NoAdsIcon->SetActive(pack.GivesNoAds && !ownsNoAds);
    }
}

// The window may be gone by the time the purchase ends, so a handle is taken before the wait and
// tested after it. Past the co_await, members may be reached only through self.
Engine::Task<void> NotEnoughGemsWindow::BuyGems(int32_t index, glm::vec3 from) {
    if (!_shopGemsSystem) co_return;
    Engine::Handle<NotEnoughGemsWindow> self(this);
    const bool bought = co_await _shopGemsSystem->BuyGemsPack(index, from, "not_enough_gems");
    if (bought && self) self->Close(true);
}

}  // namespace Game::Runtime::UI
