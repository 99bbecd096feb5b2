#pragma once
// The pictures of the HUD's ad buttons (one white icon per offer, the lifetime ring), painted
// into the default atlas once, under the names the button records use ("ads_icons/speed", ...).
#include <string_view>

namespace Game::Runtime::UI {

class AdsButtonLook {
public:
    static constexpr std::string_view Ring = "ads_icons/ring";
    static void Install();
};

}  // namespace Game::Runtime::UI
