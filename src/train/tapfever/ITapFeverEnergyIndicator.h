#pragma once
// The screen's tap-fever ring as its presenter drives it: shown while tap fever is available,
// filled and coloured with the meter, punched when the meter fills or runs dry, sparkling while
// the player's hold drains it.
#include <glm/vec4.hpp>

namespace Game::Runtime::Gameplay::GameMode::TapFever {

class ITapFeverEnergyIndicator {
public:
    virtual ~ITapFeverEnergyIndicator() = default;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetFill(float value) = 0;
    virtual void SetColor(glm::vec4 color) = 0;
    virtual void PlayFullPunch() = 0;
    virtual void PlayEmptyPunch() = 0;
    virtual void PlaySuction() = 0;
    virtual void StopSuction() = 0;
};

}  // namespace Game::Runtime::Gameplay::GameMode::TapFever
