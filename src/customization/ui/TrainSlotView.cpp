/*
 * Draws one skin from its config and the player's state. Setup settles what follows from the
 * config alone, such as the icon, plate, obtain text and bonus rows; Refresh then applies
 * ownership and the equipped and not-seen marks. The bonus factory has to be in place before
 * Setup, or no bonus rows are made. Widgets left unset are skipped.
 */
#include "customization/ui/TrainSlotView.h"

#include "customization/BonusViewFactory.h"
#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shared/localization/LocKeys.h"
#include "shared/texts/LocalizationExtension.h"
#include "ui/look/UiLook.h"
#include "customization/ui/SkinBonusView.h"

#include <fmt/format.h>

namespace Game::Runtime::UI {

using namespace Data::Configs;

void TrainSlotView::InjectDependencies(Engine::Di::Container& container) {
    if (auto* factory = container.TryResolve<Gameplay::Customization::BonusViewFactory>()) Construct(*factory);
}

void TrainSlotView::Awake() {
    if (_button) _click = _button->OnClick.Subscribe([this] {
        // Clicks are passed on only while this component is enabled.
        if (Enabled()) Clicked(*this);
    });
}

void TrainSlotView::OnDestroy() { _click.Reset(); }

void TrainSlotView::Setup(const TrainItemConfig& item, const SkinUiConfig& ui) {
    _config = &item;
    if (_icon) _icon->SetSprite(UiLook::Sprite(item.Icon));
    // A category without a plate leaves the image's sprite as it is.
    if (_categoryPlate)
        if (const auto plate = ui.GetCategoryBg(item.Category)) _categoryPlate->SetSprite(UiLook::Sprite(*plate));
    const auto kind = item.UnlockCondition.Kind();
    const auto kindIcon = kind ? ui.GetUnlockKindIcon(*kind) : std::nullopt;
    // Kept for Refresh, which has no ui config and must not show an icon that was never set.
    _hasKindIcon = kindIcon.has_value();
    if (_unlockKindIcon) {
        if (kindIcon) _unlockKindIcon->SetSprite(UiLook::Sprite(*kindIcon));
        _unlockKindIcon->gameObject().SetActive(_hasKindIcon);
    }
    if (_obtainDescription) {
        // Null for every other kind of condition, and that hides the text.
        const auto* location = item.UnlockCondition.As<LocationUnlockCondition>();
        _obtainDescription->gameObject().SetActive(location != nullptr);
        if (location)
            _obtainDescription->SetText(fmt::format(fmt::runtime(LocKeys::UnlocksAt0()),
                                                    Util::Extensions::LocalizationExtension::Localize(location->LocationID)));
    }
    // Overlay and container are opposites: exactly one of them is meant to show, depending on
    // whether the skin has bonuses.
    if (_bonusesOverlay) _bonusesOverlay->SetActive(!item.HasBonuses());
    if (_bonusesContainer) {
        _bonusesContainer->gameObject().SetActive(item.HasBonuses());
        for (const auto& bonus : item.Bonuses) {
            if (!_bonusViewFactory) break;
            if (auto* view = _bonusViewFactory->Create(*_bonusesContainer)) {
                view->Setup(bonus, ui);
                _bonuses.push_back(view);
            }
        }
    }
    // A new slot starts without the frame; the depot turns it on later.
    SetSelected(false);
}

void TrainSlotView::Refresh(bool owned, bool equipped, bool notSeen) {
    if (_fade) _fade->SetActive(!owned);
    if (_lockIcon) _lockIcon->SetActive(!owned);
    // Needs a configured icon, a locked skin and a condition other than location, whose skins have
    // the obtain text instead. Before Setup the icon stays hidden.
    if (_unlockKindIcon) _unlockKindIcon->gameObject().SetActive(_hasKindIcon && !owned && _config && !_config->IsLocationSkin());
    if (_equippedCheckmark) _equippedCheckmark->SetActive(equipped);
    if (_notificationBadge) _notificationBadge->SetActive(notSeen);
}

void TrainSlotView::SetSelected(bool selected) {
    if (_selectionOutline) _selectionOutline->SetActive(selected);
}

bool TrainSlotView::HasNotificationShown() const { return _notificationBadge && _notificationBadge->ActiveSelf(); }

}  // namespace Game::Runtime::UI
