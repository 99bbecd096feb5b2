#pragma once
// The overlay's own art, painted once into the default atlas: the glowing rim around a cut-out
// (a ring and a nine-sliced rounded frame), the hold ring under the finger, the figure-of-eight
// trail and the dash marker.
#include <string_view>

namespace Game::Runtime::UI {

class TutorialSprites {
public:
    static constexpr std::string_view Ring = "tutorial/ring";
    static constexpr std::string_view Frame = "tutorial/frame";
    static constexpr std::string_view HoldRing = "tutorial/hold_ring";
    static constexpr std::string_view Trail = "tutorial/trail";
    static constexpr std::string_view Dash = "tutorial/dash";
    static constexpr std::string_view Arrow = "tutorial/arrow";

    static void Install();
};

}  // namespace Game::Runtime::UI
