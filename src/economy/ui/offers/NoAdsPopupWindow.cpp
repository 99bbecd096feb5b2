/*
 * Builds the window's four offer panels on top of each other in one body, all switched off, and
 * later switches on the one asked for. The panels share the window's title label, so only one may
 * be active at a time. Switching a panel on makes it write its own texts and prices; this code
 * only lays out the parts and picks the panel. BuildTemplate must have run before OnPostInit, or
 * there is no panel to show.
 */
#include "economy/ui/offers/NoAdsPopupWindow.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/buttons/ButtonBuilder.h"
#include "ui/look/UiLook.h"
#include "ui/windows/WindowLayout.h"
#include "economy/ui/offers/NoAdsPopup.h"

namespace Game::Runtime::UI {

using Data::OfferType;

namespace {
constexpr glm::vec4 PerkGreen{0.22f, 0.72f, 0.3f, 1.0f};
constexpr glm::vec4 StickerPink{0.93f, 0.33f, 0.55f, 1.0f};
constexpr glm::vec4 StrikeRed{0.86f, 0.22f, 0.2f, 1.0f};
constexpr glm::vec4 Muted{0.45f, 0.42f, 0.38f, 1.0f};
constexpr glm::vec4 Gold{0.98f, 0.76f, 0.2f, 1.0f};

// Lays out one card and hands its labels and objects to a NoAdsPopup through Parts. Upper items
// are anchored to the top edge with negative offsets, lower ones to the bottom edge with positive
// offsets, so the two groups keep their distance from their own edge if the body height changes.
NoAdsPopup& BuildPanel(Engine::Ui::RectTransform& body, const char* name, OfferType type, Engine::Ui::Text* title) {
    auto& card = UiLook::Fill(name, body);
    NoAdsPopup::Parts parts;
    parts.Type = type;
    parts.IsBuy = true;
    // The shown panel writes its title into the window's ribbon.
    parts.Title = title;

    auto& crown = UiLook::Rect("Crown", card, {0.5f, 1.0f}, {150.0f, 150.0f}, {0.0f, -90.0f});
    UiLook::AddIcon(crown, 10, Gold);
    parts.Crown = &crown.gameObject();
    // Only the pass has this line; for the other types the pointer stays null.
    if (type == OfferType::NoAdsPass) {
        parts.ImmediateBenefits = &UiLook::AddLabel(card, "ImmediateBenefits", "", UiLook::TextWindowBody,
                                                    {780.0f, 60.0f}, {0.0f, -250.0f}, {0.5f, 1.0f});
        parts.ImmediateBenefits->Settings.Bold = true;
    }
    for (size_t i = 0; i < NoAdsPopup::MaxPerks; ++i) {
        // Rows step down by 104 with a height of 92, leaving a gap of 12: the first is at -330,
        // the fourth at -642.
        const float y = -330.0f - static_cast<float>(i) * 104.0f;
        auto& row = UiLook::Rect("Perk" + std::to_string(i + 1), card, {0.5f, 1.0f}, {780.0f, 92.0f}, {0.0f, y});
        // Backgrounds and marks do not take part in raycasts, so they cannot catch presses.
        UiLook::AddPanel(row, UiLook::PanelInset).RaycastTarget = false;
        auto& dot = UiLook::Rect("Mark", row, {0.0f, 0.5f}, {34.0f, 34.0f}, {36.0f, 0.0f});
        auto& dotImage = dot.gameObject().AddComponent<Engine::Ui::Image>();
        dotImage.Color = PerkGreen;
        dotImage.RaycastTarget = false;
        auto& text = UiLook::AddLabel(row, "Text", "", UiLook::TextWindowBody, {670.0f, 84.0f}, {96.0f, 0.0f},
                                      {0.0f, 0.5f});
        text.Settings.AlignX = Engine::TextAlignX::Left;
        text.Settings.AutoSize = true;
        // Capping at the style's normal size lets long translations shrink to fit while short ones
        // do not grow.
        text.Settings.MaxSize = UiLook::Look(UiLook::TextWindowBody).Size;
        // The panel hides a row through this label's parent, so the label must stay a direct child
        // of its row.
        parts.Perks[i] = &text;
    }

    auto& discount = UiLook::Rect("Discount", card, {0.5f, 0.0f}, {780.0f, 120.0f}, {0.0f, 330.0f});
    auto& old = UiLook::Rect("OldPrice", discount, {0.5f, 0.5f}, {260.0f, 70.0f}, {-140.0f, 0.0f});
    parts.OldPrice = &UiLook::AddLabel(old, "Text", "", UiLook::TextWindowTitle, {260.0f, 70.0f});
    parts.OldPrice->Settings.Color = Muted;
    auto& strike = UiLook::Rect("Strike", old, {0.5f, 0.5f}, {200.0f, 6.0f});
    auto& strikeImage = strike.gameObject().AddComponent<Engine::Ui::Image>();
    strikeImage.Color = StrikeRed;
    strikeImage.RaycastTarget = false;
    auto& sticker = UiLook::Rect("Sticker", discount, {0.5f, 0.5f}, {170.0f, 120.0f}, {150.0f, 0.0f});
    auto& stickerImage = sticker.gameObject().AddComponent<Engine::Ui::Image>();
    stickerImage.Color = StickerPink;
    stickerImage.RaycastTarget = false;
    parts.Sticker = &UiLook::AddLabel(sticker, "Text", "", UiLook::TextBadge, {160.0f, 110.0f});
    parts.Sticker->Settings.AutoSize = true;
    parts.Sticker->Settings.MaxSize = 40.0f;
    // The old price, its strike and the sticker sit under this one object, so the panel shows or
    // hides them with a single switch.
    parts.Discount = &discount.gameObject();

    parts.Timer = &UiLook::AddLabel(card, "Timer", "", UiLook::TextWindowBody, {500.0f, 60.0f}, {0.0f, 245.0f},
                                    {0.5f, 0.0f});
    parts.Timer->Settings.Bold = true;

    ButtonSpec spec;
    spec.Style = UIButton::ButtonStyle::Green;
    spec.Size = {560.0f, 150.0f};
    spec.Anchor = {0.5f, 0.0f};
    spec.Position = {0.0f, 70.0f};
    spec.Text = "$0.00";
    parts.ActionButton = &ButtonBuilder::Create(card, "ActionButton", spec);

    auto& popup = card.gameObject().AddComponent<NoAdsPopup>();
    popup.SetParts(parts);
    // Left off so that four panels do not overlap; OnPostInit switches one on.
    card.gameObject().SetActive(false);
    return popup;
}
}  // namespace

void NoAdsPopupWindow::BuildTemplate(Engine::GameObject& root) {
    const WindowFrame frame = WindowLayout::Build(root, "", {900.0f, 1320.0f});
    auto& window = root.AddComponent<NoAdsPopupWindow>();
    window.SetParts(*frame.Container, frame.CloseButton);
    // All four calls get the same frame.Title, which is why each panel rewrites it when enabled.
    window._noAdsPassPopup = &BuildPanel(*frame.Body, "NoAdsPassPopup", OfferType::NoAdsPass, frame.Title);
    window._noAdsPopup = &BuildPanel(*frame.Body, "NoAdsPopup", OfferType::NoAds, frame.Title);
    window._unlimCapacityPopup = &BuildPanel(*frame.Body, "UnlimCapacityPopup", OfferType::UnlimCapacity, frame.Title);
    window._noAdsBundlePopup = &BuildPanel(*frame.Body, "NoAdsBundlePopup", OfferType::NoAdsBundle, frame.Title);
    // OnPostInit and ShownPopup walk this array, so a new panel has to be added here as well, or
    // it will neither be switched off nor be found.
    window._allPopups = {window._noAdsPassPopup, window._noAdsPopup, window._unlimCapacityPopup,
                         window._noAdsBundlePopup};
}

void NoAdsPopupWindow::OnPostInit(OfferType type, const std::string& context) {
    // Everything goes off first, even the panel about to be shown. Asking for the same offer again
    // therefore enables its panel anew and refreshes its texts and price.
    for (auto* popup : _allPopups)
        if (popup) popup->gameObject().SetActive(false);
    // The plain no-ads panel is the fallback for types that have no panel of their own.
    NoAdsPopup* shown = _noAdsPopup;
    switch (type) {
        case OfferType::NoAdsPass: shown = _noAdsPassPopup; break;
        case OfferType::UnlimCapacity: shown = _unlimCapacityPopup; break;
        case OfferType::NoAdsBundle: shown = _noAdsBundlePopup; break;
        default: break;
    }
    if (!shown) return;
    shown->gameObject().SetActive(true);
    // Setting the context after the switch is fine, as the panel uses it only when its button is
    // pressed.
    shown->SetContext(context);
}

// Gives the first panel whose own active flag is set; after BuildTemplate and before the first
// OnPostInit that is none, hence null.
NoAdsPopup* NoAdsPopupWindow::ShownPopup() const {
    for (auto* popup : _allPopups)
        if (popup && popup->gameObject().ActiveSelf()) return popup;
    return nullptr;
}

}  // namespace Game::Runtime::UI
