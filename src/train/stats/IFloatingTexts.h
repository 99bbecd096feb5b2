#pragma once
// What the train's till needs of the HUD: a short coloured text that rises (or falls) from a
// world point and fades. The HUD's popup manager implements it; the composition binds it.
#include <glm/glm.hpp>

#include <string>

namespace Game::Runtime::Gameplay::Train::Stats {

struct IFloatingTexts {
    virtual ~IFloatingTexts() = default;
    // fadeDelay <= 0: the configured delay.
    virtual void ShowWorldPopup(const glm::vec3& position, const std::string& text, const glm::vec4& color,
                                float fadeDelay, bool upwards) = 0;
};

}  // namespace Game::Runtime::Gameplay::Train::Stats
