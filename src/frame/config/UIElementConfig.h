/*
 * Holds the button's timings and one sprite and font preset pair per colour as plain data; the
 * timings have defaults, while no default look is set here.
 */
#pragma once
// The look and hold-to-repeat timing of the game's button.
#include "frame/config/ConfigRecord.h"

namespace Game::Runtime::Data::Configs {

struct UIElementConfig {
    struct UIButtonConfig {
        // The field list below repeats this spelling, so the member and the list have to be
        // renamed together.
        float StartTimout = 1.0f;
        float AutoClickTimeout = 0.5f;

        RAILTRIP_FIELDS(UIButtonConfig, StartTimout, AutoClickTimeout)
    };

    struct UIButtonStyle {
        SpriteRef Bg;
        MaterialRef FontPreset;

        RAILTRIP_FIELDS(UIButtonStyle, Bg, FontPreset)
    };

    UIButtonConfig Button;
    UIButtonStyle Green;
    UIButtonStyle Red;
    UIButtonStyle Blue;
    UIButtonStyle Gray;
    UIButtonStyle Pink;
    UIButtonStyle Purple;
    UIButtonStyle Yellow;

    RAILTRIP_FIELDS(UIElementConfig, Button, Green, Red, Blue, Gray, Pink, Purple, Yellow)
};

}  // namespace Game::Runtime::Data::Configs
