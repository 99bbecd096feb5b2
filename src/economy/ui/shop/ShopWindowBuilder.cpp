/*
 * Builds the shop's whole object tree in code and gives each view plain pointers to the labels,
 * buttons and timers it works with. Build makes the root, the frame and the scrolled viewport
 * first, then calls one builder per section, and each builder adds its view to the section and
 * fills that view's slots. Coins and gems have no view of their own: both fill a single ShopView
 * that sits on the content. Sections are all created at the same spot, so Relayout has to run
 * after the last one. Prices, amounts and section titles start blank, to be written by the views.
 */
#include "economy/ui/shop/ShopWindowBuilder.h"

#include "frame/save/data/OfferType.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "shared/localization/LocKeys.h"
#include "ui/buttons/ButtonBuilder.h"
#include "ui/look/UiLook.h"
#include "economy/ui/shop/DailyGemsView.h"
#include "economy/ui/shop/OfferButton.h"
#include "economy/ui/shop/ShopOfferView.h"
#include "economy/ui/shop/ShopOffersView.h"
#include "economy/ui/shop/ShopProfitMultipliersView.h"
#include "economy/ui/shop/ShopTimeWarpView.h"
#include "economy/ui/shop/ShopTimer.h"
#include "economy/ui/shop/ShopView.h"
#include "economy/ui/shop/ShopViewItem.h"
#include "economy/ui/shop/ShopWindow.h"
#include "economy/ui/shop/StickerView.h"
#include "economy/ui/shop/TimeWarpShopItem.h"

#include <string>

namespace Game::Runtime::UI {

using Engine::Ui::RectTransform;

namespace {
// Everything in the content is laid out against this width. A row of three 310-wide cards at a
// step of 330 takes 970, and two 470-wide gem cards at plus and minus 245 take 960, so wider cards
// need a new step as well.
constexpr float ContentWidth = 980.0f;
constexpr glm::vec4 Ink{0.27f, 0.2f, 0.14f, 1.0f};
constexpr glm::vec4 Muted{0.45f, 0.42f, 0.38f, 1.0f};
constexpr glm::vec4 GemBlue{0.16f, 0.42f, 0.78f, 1.0f};
constexpr glm::vec4 CoinGold{0.78f, 0.5f, 0.05f, 1.0f};
constexpr glm::vec4 StrikeRed{0.86f, 0.22f, 0.2f, 1.0f};
constexpr glm::vec4 Pink{0.93f, 0.33f, 0.55f, 1.0f};
constexpr glm::vec4 Ribbon{0.98f, 0.62f, 0.1f, 1.0f};

// Text shrinks to fit its box, but the look's own size is the ceiling, so a short text doesn't
// grow beyond its style. Callers that want another ceiling, such as the boost multiplier or the
// daily gems' jump text, overwrite MaxSize on the returned label.
Engine::Ui::Text& Label(RectTransform& parent, std::string name, std::string_view look, glm::vec2 size, glm::vec2 position,
                        glm::vec2 anchor, glm::vec4 color) {
    auto& text = UiLook::AddLabel(parent, std::move(name), "", look, size, position, anchor);
    text.Color = color;
    text.Settings.AutoSize = true;
    text.Settings.MaxSize = UiLook::Look(look).Size;
    return text;
}

// A section of the content: anchored at the top centre, stacked by the window.
RectTransform& Section(RectTransform& content, const char* name, float height) {
    // The position stays at zero for each section, so they lie on top of one another until the
    // window's Relayout stacks them by their heights. The height given here must therefore cover
    // the cards placed inside.
    auto& rect = UiLook::Rect(name, content, {0.5f, 1.0f}, {0.5f, 1.0f}, {ContentWidth, height}, {0.0f, 0.0f});
    return rect;
}

// The blue ribbon a section starts with.
Engine::Ui::Text& SectionTitle(RectTransform& section) {
    auto& ribbon = UiLook::Rect("Title", section, {0.5f, 1.0f}, {0.5f, 1.0f}, {560.0f, 86.0f}, {0.0f, 0.0f});
    // Decoration doesn't take touches, here and in the panels below, so a drag that starts on it
    // can reach the viewport behind and scroll the shop.
    UiLook::AddPanel(ribbon, UiLook::ButtonSpriteName(3)).RaycastTarget = false;
    auto& text = UiLook::AddLabel(ribbon, "Text", "", UiLook::TextWindowTitle, {520.0f, 76.0f});
    text.Settings.AutoSize = true;
    text.Settings.MaxSize = 56.0f;
    return text;
}

// The caption starts as a single space in place of a price. The label is checked for null before
// its size is set, and callers take the same label as their price text.
UIButton& BuyButton(RectTransform& card, glm::vec2 size, UIButton::ButtonStyle style, float bottom = 20.0f) {
    ButtonSpec spec;
    spec.Style = style;
    spec.Size = size;
    spec.Anchor = {0.5f, 0.0f};
    spec.Position = {0.0f, bottom};
    spec.Text = " ";
    auto& button = ButtonBuilder::Create(card, "BuyButton", spec);
    if (auto* label = button.Label()) {
        label->Settings.AutoSize = true;
        label->Settings.MaxSize = 48.0f;
    }
    return button;
}

// The object that carries the timer is also its background, so switching off _timerBg switches off
// the text and the timer's own object with it. The text box is the background less 12 by 6: a 300
// by 50 timer gets 288 by 44.
ShopTimer& Timer(RectTransform& parent, glm::vec2 size, glm::vec2 position, glm::vec2 anchor) {
    auto& rect = UiLook::Rect("Timer", parent, anchor, size, position);
    UiLook::AddPanel(rect, UiLook::PanelDark).RaycastTarget = false;
    auto& timer = rect.gameObject().AddComponent<ShopTimer>();
    timer._timerText = &UiLook::AddLabel(rect, "Text", "", UiLook::TextHudLabel, size - glm::vec2(12.0f, 6.0f));
    timer._timerBg = &rect.gameObject();
    // Starts hidden, after its parts are set, so a card shows no empty countdown before its view
    // has a time for it.
    rect.gameObject().SetActive(false);
    return timer;
}

// A card of a row of three: an icon over its amount, a gem price below.
ShopViewItem& PackCard(RectTransform& section, const std::string& name, float x, float y, int icon, glm::vec4 amountColor,
                       Engine::Ui::Text** bigLabel = nullptr) {
    // Anchor and pivot are both the top centre, so x is the card's middle measured from the
    // section's middle, and y, which is negative, is how far its top edge lies below the section's
    // top.
    auto& card = UiLook::Rect(name, section, {0.5f, 1.0f}, {0.5f, 1.0f}, {310.0f, 330.0f}, {x, y});
    UiLook::AddPanel(card, UiLook::PanelInset).RaycastTarget = false;
    auto& item = card.gameObject().AddComponent<ShopViewItem>();
    // A caller that passes bigLabel gets a large multiplier text instead of the icon, and the new
    // label's address is written through the pointer. The icon argument is then ignored.
    if (bigLabel) {
        *bigLabel = &Label(card, "Multiplier", UiLook::TextWindowTitle, {200.0f, 110.0f}, {0.0f, -25.0f}, {0.5f, 1.0f},
                           {1.0f, 0.85f, 0.3f, 1.0f});
        (*bigLabel)->Settings.MaxSize = 90.0f;
        (*bigLabel)->OutlineColor = {0.55f, 0.3f, 0.05f, 1.0f};
        (*bigLabel)->OutlineWidth = 4.0f;
    } else {
        auto& iconRect = UiLook::Rect("Icon", card, {0.5f, 1.0f}, {120.0f, 120.0f}, {0.0f, -25.0f});
        UiLook::AddIcon(iconRect, icon).RaycastTarget = false;
    }
    item._amount = &Label(card, "Amount", UiLook::TextWindowTitle, {290.0f, 60.0f}, {0.0f, -145.0f}, {0.5f, 1.0f}, amountColor);
    item._buyButton = &BuyButton(card, {270.0f, 100.0f}, UIButton::ButtonStyle::Green);
    // The price is the button's own caption, not a separate text, so writing to _price changes
    // what the button says.
    item._price = item._buyButton->Label();
    return item;
}

// All four offer cards take the same place, 110 below the section's top and 250 high. That ends at
// 360 of the section's 400, so there is room for one card at a time, and the choice of which one
// to show is not made here.
void BuildOffers(RectTransform& content, ShopWindow& window) {
    auto& section = Section(content, "OffersSection", 400.0f);
    auto& view = section.gameObject().AddComponent<ShopOffersView>();
    view._title = &SectionTitle(section);
    view._shopWindow = &window;
    struct Card {
        Data::OfferType Type;
        const char* Name;
        // Title and line are owned strings because some are joined from several texts, and a
        // pointer into such a temporary would dangle by the time the loop reads it.
        std::string Title;
        std::string Line;
        glm::vec4 Tint;
    };
    // Lowers the text so that it reads on after a comma. The cast to unsigned char is needed
    // because tolower is undefined for negative values, which the bytes of UTF-8 letters can be.
    // In the default C locale just the letters A to Z change, and multi-byte characters pass
    // through intact.
    const std::string playOffline = [] {
        std::string t = LocKeys::PlayOffline();
        for (auto& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return t;
    }();
    // The localised texts are read here, while the shop is being built, and copied into the
    // labels. The bundle reuses the no-ads title with a plus sign and the same line, so the two
    // cards differ in name, type and tint.
    const Card cards[] = {
        {Data::OfferType::NoAdsPass, "NoAdsPass", LocKeys::NoAdsPass(), LocKeys::ImmediateBenefitsWithoutAds(),
         {0.62f, 0.42f, 0.92f, 1.0f}},
        {Data::OfferType::UnlimCapacity, "UnlimCapacity", LocKeys::UnlimCapacity(), LocKeys::Forever(),
         {0.3f, 0.7f, 0.95f, 1.0f}},
        {Data::OfferType::NoAds, "NoAds", LocKeys::NoAds(), LocKeys::NoForcedAds() + ", " + playOffline, Pink},
        {Data::OfferType::NoAdsBundle, "NoAdsBundle", LocKeys::NoAds() + " +", LocKeys::NoForcedAds() + ", " + playOffline,
         {0.98f, 0.55f, 0.25f, 1.0f}},
    };
    for (const auto& c : cards) {
        auto& card = UiLook::Rect(c.Name, section, {0.5f, 1.0f}, {0.5f, 1.0f}, {ContentWidth, 250.0f}, {0.0f, -110.0f});
        UiLook::AddPanel(card, UiLook::PanelInset, c.Tint).RaycastTarget = false;
        auto& offer = card.gameObject().AddComponent<ShopOfferView>();
        offer._type = c.Type;
        auto& title = Label(card, "Title", UiLook::TextWindowTitle, {560.0f, 80.0f}, {30.0f, -22.0f}, {0.0f, 1.0f},
                            {1.0f, 1.0f, 1.0f, 1.0f});
        title.SetText(c.Title);
        title.OutlineColor = {0.2f, 0.12f, 0.3f, 1.0f};
        title.OutlineWidth = 3.0f;
        title.Settings.AlignX = Engine::TextAlignX::Left;
        auto& line = Label(card, "Line", UiLook::TextWindowBody, {540.0f, 50.0f}, {30.0f, -105.0f}, {0.0f, 1.0f},
                           {1.0f, 1.0f, 1.0f, 1.0f});
        line.ShadowColor = {0.0f, 0.0f, 0.0f, 0.45f};
        line.ShadowOffset = {0.0f, 2.0f};
        line.SetText(c.Line);
        line.Settings.AlignX = Engine::TextAlignX::Left;
        ButtonSpec more;
        more.Style = UIButton::ButtonStyle::Blue;
        more.Size = {190.0f, 66.0f};
        more.Anchor = {0.0f, 0.0f};
        more.Position = {30.0f, 24.0f};
        more.Text = LocKeys::MoreExcl();
        offer._extraButton = &ButtonBuilder::Create(card, "MoreButton", more);
        ButtonSpec buy;
        buy.Style = UIButton::ButtonStyle::Green;
        buy.Size = {300.0f, 110.0f};
        buy.Anchor = {1.0f, 0.5f};
        buy.Position = {-40.0f, -10.0f};
        buy.Text = " ";
        // This button is built directly rather than through BuyButton, because it stands at the
        // card's right side instead of its bottom centre.
        offer._button = &ButtonBuilder::Create(card, "BuyButton", buy);
        // The full price crossed out over the button, the discount on a sticker at the corner.
        auto& old = UiLook::Rect("OldPrice", card, {1.0f, 1.0f}, {160.0f, 50.0f}, {-190.0f, -20.0f});
        auto& oldText = Label(old, "Text", UiLook::TextWindowBody, {200.0f, 50.0f}, {0.0f, 0.0f}, {0.5f, 0.5f}, Muted);
        // The strike is a child of the old price, so it moves and hides together with the text it
        // crosses out.
        auto& strike = UiLook::Rect("Strike", old, {0.5f, 0.5f}, {140.0f, 5.0f});
        auto& strikeImage = strike.gameObject().AddComponent<Engine::Ui::Image>();
        strikeImage.Color = StrikeRed;
        strikeImage.RaycastTarget = false;
        auto& stickerRect = UiLook::Rect("Sticker", card, {1.0f, 1.0f}, {150.0f, 60.0f}, {-20.0f, -16.0f});
        UiLook::AddPanel(stickerRect, UiLook::PanelDark, StrikeRed).RaycastTarget = false;
        auto& sticker = stickerRect.gameObject().AddComponent<StickerView>();
        sticker._stickerText = &UiLook::AddLabel(stickerRect, "Text", "", UiLook::TextBadge, {140.0f, 54.0f});
        // The discount parts are held by a separate component on the card's object. It is switched
        // off once its text and sticker are set, so the card starts without a discount.
        auto& offerButton = card.gameObject().AddComponent<OfferButton>();
        offerButton._oldText = &oldText;
        offerButton._sticker = &sticker;
        offerButton.SetActive(false);
        offer._timer = &Timer(card, {300.0f, 50.0f}, {-40.0f, 8.0f}, {1.0f, 0.0f});
        offer._timer->timerIcon = ShopTimer::TimerIcon::Light;
        // The type picks the view's slot, so the order of the rows above doesn't matter. A new
        // offer type needs both a row there and a line here, otherwise its card exists but the
        // view has no pointer to it.
        if (c.Type == Data::OfferType::NoAdsPass) view._noAdsPass = &offer;
        if (c.Type == Data::OfferType::UnlimCapacity) view._unlimCapacity = &offer;
        if (c.Type == Data::OfferType::NoAds) view._noAds = &offer;
        if (c.Type == Data::OfferType::NoAdsBundle) view._noAdsBundle = &offer;
    }
}

// This section has no title ribbon: one card fills all of its 300 height, and the daily label in
// the card's corner takes the ribbon's place. The view sits on the section, not on the card, and
// gets no pointer to the window.
void BuildDailyGems(RectTransform& content) {
    auto& section = Section(content, "DailyGemsSection", 300.0f);
    auto& card = UiLook::Fill("Card", section);
    UiLook::AddPanel(card, UiLook::PanelInset, {0.75f, 0.9f, 1.0f, 1.0f}).RaycastTarget = false;
    auto& view = section.gameObject().AddComponent<DailyGemsView>();
    auto& gem = UiLook::Rect("Gem", card, {0.0f, 0.5f}, {130.0f, 130.0f}, {40.0f, 10.0f});
    UiLook::AddIcon(gem, 10).RaycastTarget = false;
    view._gemsCount = &Label(card, "Count", UiLook::TextWindowTitle, {130.0f, 60.0f}, {40.0f, -100.0f}, {0.0f, 0.5f}, GemBlue);
    view._freeGemsText = &Label(card, "FreeGems", UiLook::TextWindowTitle, {400.0f, 80.0f}, {200.0f, -30.0f}, {0.0f, 1.0f},
                                GemBlue);
    view._freeGemsText->Settings.AlignX = Engine::TextAlignX::Left;
    auto& daily = UiLook::Rect("Daily", card, {0.0f, 1.0f}, {150.0f, 56.0f}, {30.0f, -18.0f});
    UiLook::AddPanel(daily, UiLook::PanelDark, Ribbon).RaycastTarget = false;
    view._dailyText = &UiLook::AddLabel(daily, "Text", "", UiLook::TextBadge, {140.0f, 50.0f});
    view._jumpText = &Label(card, "Jump", UiLook::TextWindowBody, {420.0f, 110.0f}, {200.0f, 40.0f}, {0.0f, 0.0f}, Ink);
    view._jumpText->Settings.AlignX = Engine::TextAlignX::Left;
    // Replaces the ceiling that Label took from the look, since this is a longer text in a box 110
    // high.
    view._jumpText->Settings.MaxSize = 36.0f;
    ButtonSpec claim;
    claim.Style = UIButton::ButtonStyle::Blue;
    claim.Size = {270.0f, 110.0f};
    claim.Anchor = {1.0f, 0.5f};
    // Raised 25 above the card's middle to leave room for the timer below it.
    claim.Position = {-40.0f, 25.0f};
    claim.Text = " ";
    view._button = &ButtonBuilder::Create(card, "ClaimButton", claim);
    view._timer = &Timer(card, {270.0f, 54.0f}, {-40.0f, 24.0f}, {1.0f, 0.0f});
    view._timer->timerIcon = ShopTimer::TimerIcon::Light;
    auto& mark = UiLook::Rect("Notification", card, {1.0f, 1.0f}, {60.0f, 60.0f}, {-10.0f, -10.0f});
    UiLook::AddIcon(mark, UiLook::Badge).RaycastTarget = false;
    // The view gets the whole mark object, so it can switch the badge on and off. It is left
    // switched on here.
    view._notification = &mark.gameObject();
}

void BuildTimeWarps(RectTransform& content, ShopWindow& window) {
    auto& section = Section(content, "TimeWarpsSection", 450.0f);
    auto& view = section.gameObject().AddComponent<ShopTimeWarpView>();
    view._title = &SectionTitle(section);
    view._shopWindow = &window;
    // The root is the section itself, the object this view sits on. Switching it off hides the
    // title and all three cards, and a following Relayout closes the gap, as it stacks visible
    // sections.
    view._offersRoot = &section.gameObject();
    for (int i = 0; i < 3; ++i) {
        // Centres the row on the section: i = 0, 1, 2 gives x = -330, 0, 330. Cards are 310 wide,
        // which leaves gaps of 20 and puts the outer edges at plus and minus 485. Downwards, 115
        // for the title plus 330 for the card makes 445 of the section's 450.
        const float x = (static_cast<float>(i) - 1.0f) * 330.0f;
        auto& card = UiLook::Rect("Warp" + std::to_string(i + 1), section, {0.5f, 1.0f}, {0.5f, 1.0f}, {310.0f, 330.0f},
                                  {x, -115.0f});
        UiLook::AddPanel(card, UiLook::PanelInset).RaycastTarget = false;
        auto& item = card.gameObject().AddComponent<TimeWarpShopItem>();
        auto& clock = UiLook::Rect("Clock", card, {0.5f, 1.0f}, {110.0f, 110.0f}, {0.0f, -28.0f});
        UiLook::AddIcon(clock, 13).RaycastTarget = false;
        item._timeText = &Label(card, "Time", UiLook::TextWindowTitle, {290.0f, 60.0f}, {0.0f, -145.0f}, {0.5f, 1.0f}, Ink);
        item._buyButton = &BuyButton(card, {270.0f, 100.0f}, UIButton::ButtonStyle::Green);
        ButtonSpec use;
        use.Style = UIButton::ButtonStyle::Blue;
        use.Size = {270.0f, 100.0f};
        use.Anchor = {0.5f, 0.0f};
        use.Position = {0.0f, 20.0f};
        use.Text = " ";
        // The use button has exactly the size and place of the buy button, so the two must not
        // show together. Neither is hidden here; the item holds both pointers and has to choose.
        item._useButton = &ButtonBuilder::Create(card, "UseButton", use);
        auto& badge = UiLook::Rect("CountBadge", card, {1.0f, 1.0f}, {90.0f, 60.0f}, {-10.0f, -10.0f});
        UiLook::AddPanel(badge, UiLook::PanelDark, StrikeRed).RaycastTarget = false;
        item._countText = &UiLook::AddLabel(badge, "Text", "", UiLook::TextBadge, {84.0f, 54.0f});
        item._countBadge = &badge.gameObject();
        // Slot i belongs to the card named Warp i + 1, so the view must fill the slots from left
        // to right.
        view._items[static_cast<size_t>(i)] = &item;
    }
}

void BuildProfitBoosts(RectTransform& content, ShopWindow& window) {
    auto& section = Section(content, "ProfitBoostsSection", 450.0f);
    auto& view = section.gameObject().AddComponent<ShopProfitMultipliersView>();
    view._title = &SectionTitle(section);
    view._shopWindow = &window;
    for (int i = 0; i < 3; ++i) {
        const float x = (static_cast<float>(i) - 1.0f) * 330.0f;
        // Passing a slot for the multiplier makes PackCard leave out the icon, so the 0 before the
        // colour has no effect here. The amount label is still made, under the multiplier.
        auto& item = PackCard(section, "Boost" + std::to_string(i + 1), x, -115.0f, 0, Ink, &view._multiplierTexts[static_cast<size_t>(i)]);
        // PackCard returns the item alone, so the card's rect is fetched back from its object. It
        // is there without a check because PackCard adds the item to an object made as a rect.
        auto& card = *item.gameObject().GetComponent<RectTransform>();
        item._timer = &Timer(card, {220.0f, 50.0f}, {0.0f, 25.0f}, {0.5f, 1.0f});
        view._profitMultiplierItems[static_cast<size_t>(i)] = &item;
    }
}

// Adds no view to the section; it fills the coin slots of the ShopView it is given. The section is
// returned so that the window can scroll to it.
RectTransform& BuildCoins(RectTransform& content, ShopView& view) {
    auto& section = Section(content, "CoinsSection", 450.0f);
    view._coinsTitle = &SectionTitle(section);
    for (int i = 0; i < 3; ++i) {
        const float x = (static_cast<float>(i) - 1.0f) * 330.0f;
        // With no slot for a multiplier the card takes the icon branch of PackCard, so here the 0
        // does choose the picture.
        view._coinsItems[static_cast<size_t>(i)] = &PackCard(section, "CoinPack" + std::to_string(i + 1), x, -115.0f, 0, CoinGold);
    }
    return section;
}

RectTransform& BuildGems(RectTransform& content, ShopView& view) {
    // Room for the title and three rows at a step of 330: 115 + 990 = 1105. A change to the number
    // of packs must change this height too, or the rows run past the section's end.
    auto& section = Section(content, "GemsSection", 115.0f + 3.0f * 330.0f);
    view._gemsTitle = &SectionTitle(section);
    for (int i = 0; i < 6; ++i) {
        const float x = i % 2 == 0 ? -245.0f : 245.0f;
        // Integer division gives two cards a row: i = 0 and 1 sit at -115, 2 and 3 at -445, 4 and
        // 5 at -775. The last row ends at 775 + 310 = 1085, inside the section's 1105.
        const float y = -115.0f - static_cast<float>(i / 2) * 330.0f;
        auto& card = UiLook::Rect("GemPack" + std::to_string(i + 1), section, {0.5f, 1.0f}, {0.5f, 1.0f}, {470.0f, 310.0f},
                                  {x, y});
        UiLook::AddPanel(card, UiLook::PanelInset).RaycastTarget = false;
        auto& item = card.gameObject().AddComponent<ShopViewItem>();
        auto& icon = UiLook::Rect("GemIcon", card, {0.5f, 1.0f}, {96.0f, 96.0f}, {-110.0f, -70.0f});
        UiLook::AddIcon(icon, 10).RaycastTarget = false;
        item._amount = &Label(card, "Amount", UiLook::TextWindowTitle, {220.0f, 80.0f}, {50.0f, -62.0f}, {0.5f, 1.0f}, GemBlue);
        auto& old = UiLook::Rect("OldAmount", card, {0.5f, 1.0f}, {180.0f, 50.0f}, {50.0f, -125.0f});
        item._oldAmount = &Label(old, "Text", UiLook::TextWindowBody, {180.0f, 50.0f}, {0.0f, 0.0f}, {0.5f, 0.5f}, Muted);
        auto& strike = UiLook::Rect("Strike", old, {0.5f, 0.5f}, {80.0f, 5.0f});
        auto& strikeImage = strike.gameObject().AddComponent<Engine::Ui::Image>();
        strikeImage.Color = StrikeRed;
        strikeImage.RaycastTarget = false;
        // The root holds both the old amount and its strike, so a pack without an old amount can
        // hide the two in one step.
        item._oldAmountRoot = &old.gameObject();
        auto& badge = UiLook::Rect("NoAdsIcon", card, {1.0f, 1.0f}, {160.0f, 56.0f}, {-14.0f, -14.0f});
        UiLook::AddPanel(badge, UiLook::PanelDark, Pink).RaycastTarget = false;
        auto& badgeText = UiLook::AddLabel(badge, "Text", LocKeys::NoAds(), UiLook::TextBadge, {150.0f, 50.0f});
        badgeText.Settings.AutoSize = true;
        badgeText.Settings.MaxSize = 30.0f;
        item._noAdsIcon = &badge.gameObject();
        item._buyButton = &BuyButton(card, {400.0f, 110.0f}, UIButton::ButtonStyle::Green, 24.0f);
        item._price = item._buyButton->Label();
        view._gemsItems[static_cast<size_t>(i)] = &item;
        // The best-selling and the best-value packs wear a ribbon over their corner.
        if (i == 3 || i == 5) {
            // Pivoted at its centre, unlike the cards, so it straddles the top edge with half of
            // its 52 height above it. Centred 85 from the left corner and 190 wide, it runs from
            // 10 outside the card to 180 inside.
            auto& ribbon = UiLook::Rect(i == 3 ? "TopSales" : "BestValue", card, {0.0f, 1.0f}, {0.5f, 0.5f},
                                        {190.0f, 52.0f}, {85.0f, 0.0f});
            auto& image = ribbon.gameObject().AddComponent<Engine::Ui::Image>();
            image.Color = i == 3 ? Ribbon : glm::vec4(0.3f, 0.75f, 0.3f, 1.0f);
            image.RaycastTarget = false;
            auto& text = UiLook::AddLabel(ribbon, "Text", "", UiLook::TextBadge, {180.0f, 48.0f});
            text.Settings.AutoSize = true;
            text.Settings.MaxSize = 28.0f;
            (i == 3 ? view._topSalesText : view._bestValueText) = &text;
        }
    }
    return section;
}
}  // namespace

// The order matters: the window comes first because the section builders store its address, and
// the ShopView comes before the coins and gems that fill it. The shop belongs to the container's
// object tree, and the caller gets a reference to its window, still closed.
ShopWindow& ShopWindowBuilder::Build(RectTransform& container) {
    auto& root = UiLook::Fill("ShopWindow", container);
    // The dim catches every touch: nothing under the shop is pressed or driven.
    auto& dim = root.gameObject().AddComponent<Engine::Ui::Image>();
    dim.Color = {0.02f, 0.04f, 0.1f, 0.55f};
    auto& window = root.gameObject().AddComponent<ShopWindow>();
    // The group sits on the root, above both the dim and the panel, so one alpha fades the whole
    // shop.
    window._canvasGroup = &root.gameObject().AddComponent<Engine::Ui::CanvasGroup>();

    auto& panel = UiLook::Fill("Panel", root, 24.0f);
    // Replaces the even margin of 24 given just above: the sides keep 24, the bottom gets 40 and
    // the top 150, where the title ribbon and the close button stand out over the panel's edge.
    panel.SetOffsets({24.0f, 40.0f}, {-24.0f, -150.0f});
    UiLook::AddPanel(panel, UiLook::PanelWindow);
    auto& ribbon = UiLook::Rect("TitleRibbon", panel, {0.5f, 1.0f}, {620.0f, 130.0f}, {0.0f, 40.0f});
    UiLook::AddPanel(ribbon, UiLook::ButtonSpriteName(3)).RaycastTarget = false;
    auto& title = UiLook::AddLabel(ribbon, "Title", LocKeys::Shop(), UiLook::TextWindowTitle, {580.0f, 110.0f});
    title.Settings.AutoSize = true;
    title.Settings.MaxSize = 72.0f;
    ButtonSpec close;
    close.Style = UIButton::ButtonStyle::Red;
    close.Size = {110.0f, 110.0f};
    close.Anchor = {1.0f, 1.0f};
    close.Position = {-20.0f, 20.0f};
    close.Icon = "ui/icon_close";
    close.IconSize = 64.0f;
    window._closeButton = &ButtonBuilder::Create(panel, "CloseButton", close);

    auto& viewport = UiLook::Fill("Viewport", panel, 0.0f);
    // The deeper inset of 110 at the top keeps the scrolled cards from running under the title
    // ribbon.
    viewport.SetOffsets({10.0f, 20.0f}, {-10.0f, -110.0f});
    // Clips the content to the viewport; without it the sections scrolled out of view would draw
    // over the frame.
    viewport.gameObject().AddComponent<Engine::Ui::RectMask>();
    auto& catcher = viewport.gameObject().AddComponent<Engine::Ui::Image>();
    // Fully transparent but still a touch target. The cards' panels don't take touches, so this
    // image is what a drag between the buttons lands on.
    catcher.Color = {1.0f, 1.0f, 1.0f, 0.0f};
    auto& content = UiLook::Rect("Content", viewport, {0.5f, 1.0f}, {0.5f, 1.0f}, {ContentWidth, 3600.0f}, {0.0f, 0.0f});
    // Stretches the content to the viewport's width and pins it to the top. The anchors go first
    // because offsets are measured from them: zero at both sides means full width, and -3600 at
    // the bottom is a provisional height that Relayout replaces.
    content.SetAnchorMin({0.0f, 1.0f});
    content.SetAnchorMax({1.0f, 1.0f});
    content.SetOffsets({0.0f, -3600.0f}, {0.0f, 0.0f});
    auto& scroll = viewport.gameObject().AddComponent<Engine::Ui::ScrollRect>();
    scroll.Content = &content;
    scroll.Viewport = &viewport;
    scroll.Horizontal = false;
    scroll.Vertical = true;
    window._scrollRect = &scroll;
    window._content = &content;

    BuildOffers(content, window);
    BuildDailyGems(content);
    BuildTimeWarps(content, window);
    BuildProfitBoosts(content, window);
    // Placed on the content rather than on a section because it serves the coins and the gems
    // together.
    auto& view = content.gameObject().AddComponent<ShopView>();
    view._shopWindow = &window;
    window._coinsSection = &BuildCoins(content, view);
    window._gemsSection = &BuildGems(content, view);
    // Needs _content set and all six sections in place; a section added after this call would stay
    // at the top, over the first one.
    window.Relayout();
    root.gameObject().SetActive(false);
    return window;
}

}  // namespace Game::Runtime::UI
