/*
 * Paints the button in one of two states and passes its presses on as ClickEvent. It keeps no
 * count, so its owner must choose the state.
 */
#include "economy/ui/offers/TimeWarpButtonView.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shared/localization/LocKeys.h"
#include "ui/buttons/UIButton.h"

#include <fmt/format.h>

namespace Game::Runtime::UI {

void TimeWarpButtonView::Awake() {
    if (_pressButton) _press = _pressButton->PressButtonEvent.Subscribe([this] { ClickEvent(); });
}

// Both setters write the same parts, so either may follow the other. A count of 3 gives the use
// caption and "(3)"; zero is printed too, not turned into the other state.
void TimeWarpButtonView::SetUseState(int32_t count) {
    if (_buttonBg) _buttonBg->Color = _activeColor;
    if (_stateText) {
        _stateText->Color = {0.0f, 1.0f, 0.0f, 1.0f};
        _stateText->SetText(fmt::format("{0} ({1})", LocKeys::Use(), count));
    }
    if (_descriptionText) _descriptionText->SetText(LocKeys::TimeWarp());
}

void TimeWarpButtonView::SetPurchaseState() {
    if (_buttonBg) _buttonBg->Color = _idleColor;
    if (_stateText) {
        _stateText->Color = {1.0f, 1.0f, 1.0f, 1.0f};
        _stateText->SetText(LocKeys::Free());
    }
    if (_descriptionText) _descriptionText->SetText(LocKeys::TimeWarp());
}

}  // namespace Game::Runtime::UI
