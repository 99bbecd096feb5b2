#pragma once
// Helpers for UI elements. The show, hide and pop animations join here once the tween library
// is in place.
#include "platform/core/Screen.h"

namespace Game::Runtime::Util::Extensions {

class UIExtensions {
public:
    // The height of the unsafe strip at the top of the screen (a notch); true when there is one.
    static bool IsDeviceHasBangs(float& topPixels) {
        // The engine's safe area has its origin at the top left, so the strip is its top edge.
        topPixels = Engine::Screen::SafeArea().y;
        return topPixels > 0.0f;
    }
};

}  // namespace Game::Runtime::Util::Extensions
