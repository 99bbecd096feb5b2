/*
 * Switches and fills the old price and discount sticker of an offer card.
 */
#include "economy/ui/shop/OfferButton.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "shared/localization/LocKeys.h"
#include "economy/ui/shop/StickerView.h"

#include <fmt/format.h>

namespace Game::Runtime::UI {

namespace {
std::string Noff(int32_t percent) {
    // The pattern is localized text checked only at run time; if it is malformed, 30 still gives
    // "-30%".
    try {
        return fmt::format(fmt::runtime(LocKeys::Noff()), percent);
    } catch (const fmt::format_error&) {
        return fmt::format("-{0}%", percent);
    }
}
}  // namespace

void OfferButton::SetDiscount(const std::string& oldPrice, int32_t percent) {
    SetActive(true);
    if (_oldText) _oldText->SetText(oldPrice);
    if (_sticker) _sticker->Show(Noff(percent));
}

void OfferButton::SetActive(bool active) {
    // The label's parent is switched, so everything placed with the price goes too.
    if (_oldText) _oldText->gameObject().transform().Parent()->gameObject().SetActive(active);
    if (_sticker) _sticker->gameObject().SetActive(active);
}

// Leaves the sticker as it is.
void OfferButton::HideOldText() {
    if (_oldText) _oldText->gameObject().transform().Parent()->gameObject().SetActive(false);
}

}  // namespace Game::Runtime::UI
