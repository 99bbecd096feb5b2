#pragma once
// The till's floating texts are the HUD's popups over world points.
#include "train/stats/IFloatingTexts.h"
#include "ui/floating/PopupManager.h"

#include <string>

namespace Game::Runtime::Boot {

class FloatingTextsAdapter final : public Gameplay::Train::Stats::IFloatingTexts {
public:
    explicit FloatingTextsAdapter(UI::PopupManager& popups) : _popups(popups) {}

    void ShowWorldPopup(const glm::vec3& position, const std::string& text, const glm::vec4& color, float fadeDelay,
                        bool upwards) override {
        _popups.ShowWorldPopup(position, text, color, fadeDelay, upwards);
    }

private:
    UI::PopupManager& _popups;
};

}  // namespace Game::Runtime::Boot
