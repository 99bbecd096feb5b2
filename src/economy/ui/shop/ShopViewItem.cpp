/*
 * Passes texts and states to the parts of one shop row and turns a press of its buy button into
 * the handler given to Init; a part that is not set is skipped.
 */
#include "economy/ui/shop/ShopViewItem.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/buttons/UIButton.h"
#include "economy/ui/shop/ShopTimer.h"

namespace Game::Runtime::UI {

void ShopViewItem::Init(int32_t index, OnBuy onBuy) {
    _index = index;
    _onBuy = std::move(onBuy);
    if (!_buyButton) return;
    _press = _buyButton->PressButtonEvent.Subscribe([this] {
        // The position is read at the press, not at Init, because scrolling and relayout move the
        // row.
        if (_onBuy) _onBuy(_index, _buyButton->gameObject().transform().Position());
    });
}

void ShopViewItem::SetPrice(const std::string& text) {
    if (_price) _price->SetText(text);
}

void ShopViewItem::SetAmount(const std::string& text) {
    if (_amount) _amount->SetText(text);
}

void ShopViewItem::SetOldAmount(const std::string& text) {
    if (_oldAmount) _oldAmount->SetText(text);
    // For "400" the line is 22 * 3 + 12 = 78 wide and 5 high. The length counts bytes, which
    // equals the characters only for plain text such as digits.
    if (_oldAmountRoot) {
        _oldAmountRoot->SetActive(true);
        // The line through the old amount is as long as its digits.
        for (auto* child : _oldAmountRoot->transform().Children())
            if (child->gameObject().Name() == "Strike")
                if (auto* rect = child->gameObject().GetComponent<Engine::Ui::RectTransform>())
                    rect->SetSize({22.0f * static_cast<float>(text.size()) + 12.0f, 5.0f});
    }
}

void ShopViewItem::HideOldAmount() {
    if (_oldAmountRoot) _oldAmountRoot->SetActive(false);
}

void ShopViewItem::SetNoAdsVisibility(bool visible) {
    if (_noAdsIcon) _noAdsIcon->SetActive(visible);
}

void ShopViewItem::StartTimer(int32_t seconds) {
    // Fewer than 2 seconds hides the countdown instead of starting it.
    if (_timer) _timer->ShowTimer(seconds);
}

}  // namespace Game::Runtime::UI
