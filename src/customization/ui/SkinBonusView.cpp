/*
 * Fills one bonus row from a skin's bonus and the UI configuration, and makes it visible. The
 * preview variant writes its description, then leaves the rest to the base Setup.
 */
#include "customization/ui/SkinBonusView.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shared/localization/Localization.h"
#include "ui/look/UiLook.h"

#include <fmt/format.h>

namespace Game::Runtime::UI {

std::string SkinBonusView::PercentText(const Data::Configs::SkinBonus& bonus) {
    // The sign comes from the type, not from the number, so Percent is expected to be positive: a
    // discount of 15 gives "-15%".
    const char sign = bonus.Type == Data::Configs::SkinBonusType::UpgradeDiscount ? '-' : '+';
    return fmt::format("{}{}%", sign, bonus.Percent);
}

void SkinBonusView::Setup(const Data::Configs::SkinBonus& bonus, const Data::Configs::SkinUiConfig& ui) {
    if (_icon) {
        // A type without a configured icon hides the image, and the percentage is still shown.
        const auto icon = ui.GetBonusIcon(bonus.Type);
        _icon->SetSprite(icon ? UiLook::Sprite(*icon) : nullptr);
        _icon->gameObject().SetActive(icon.has_value());
    }
    if (_bonusPercentage) _bonusPercentage->SetText(PercentText(bonus));
    // Needed for reused rows, which Hide may have switched off earlier.
    gameObject().SetActive(true);
}

void SkinBonusView::Hide() { gameObject().SetActive(false); }

void PreviewBonusView::Setup(const Data::Configs::SkinBonus& bonus, const Data::Configs::SkinUiConfig& ui) {
    if (_description) _description->SetText(Localization::Get(bonus.DescriptionKey()));
    SkinBonusView::Setup(bonus, ui);
}

}  // namespace Game::Runtime::UI
