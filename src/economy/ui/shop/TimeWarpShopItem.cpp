/*
 * Drives one shop entry that shows either a buy button or a use button with a count. Init wires
 * the presses to the owner's callbacks, and the two state setters switch the entry between its
 * looks.
 */
#include "economy/ui/shop/TimeWarpShopItem.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "shared/localization/LocKeys.h"
#include "ui/buttons/UIButton.h"

#include <fmt/format.h>

namespace Game::Runtime::UI {

void TimeWarpShopItem::Init(int32_t index, Callback onBuy, Callback onUse) {
    _index = index;
    _onBuy = std::move(onBuy);
    _onUse = std::move(onUse);
    // Drops the earlier subscriptions, so a repeated Init doesn't make one press call back twice.
    _presses.Clear();
    if (_buyButton)
        _presses += _buyButton->PressButtonEvent.Subscribe([this] {
            // Index and callback are read at press time, so a press follows the latest Init.
            if (_onBuy) _onBuy(_index);
        });
    if (_useButton) {
        _useButton->SetStyle(UIButton::ButtonStyle::Blue);
        _useButton->SetText(LocKeys::Use());
        _presses += _useButton->PressButtonEvent.Subscribe([this] {
            if (_onUse) _onUse(_index);
        });
    }
}

void TimeWarpShopItem::SetTime(const std::string& text) {
    if (_timeText) _timeText->SetText(text);
}

// Doesn't judge the count: zero would show as "x0", so the caller picks the state.
void TimeWarpShopItem::SetUseState(int32_t count) {
    if (_countText) _countText->SetText(fmt::format("x{0}", count));
    if (_countBadge) _countBadge->SetActive(true);
    if (_useButton) _useButton->gameObject().SetActive(true);
    if (_buyButton) _buyButton->gameObject().SetActive(false);
}

void TimeWarpShopItem::SetBuyState(const std::string& priceText) {
    if (_buyButton) {
        _buyButton->gameObject().SetActive(true);
        _buyButton->SetText(priceText);
    }
    if (_useButton) _useButton->gameObject().SetActive(false);
    if (_countBadge) _countBadge->SetActive(false);
}

}  // namespace Game::Runtime::UI
