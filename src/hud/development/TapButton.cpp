/*
 * Counts taps up to a threshold, clearing the count before listeners hear of it.
 */
#include "hud/development/TapButton.h"

namespace Game::Runtime::Gameplay::UI::Development {

void TapButton::Tap() {
    if (++_tapCount < _openTapThreshold) return;
    _tapCount = 0;
    OpenEvent();
}

}  // namespace Game::Runtime::Gameplay::UI::Development
