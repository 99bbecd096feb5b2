#pragma once
// The look and timing shared by every game button: hold-to-repeat timing and, for each of the
// seven coloured styles, the background sprite and the label's font preset. One asset,
// "ui/ui_elements.json"; a missing or broken asset leaves the built-in values with one log line.
#include "frame/config/ConfigRecord.h"

namespace Game::Runtime::UI {

struct UIButtonConfig {
    float StartTimout = 1.0f;       // seconds the finger stays down before repeats start
    float AutoClickTimeout = 0.5f;  // seconds between repeats

    RAILTRIP_FIELDS(UIButtonConfig, StartTimout, AutoClickTimeout)
};

struct UIButtonStyle {
    Data::Configs::SpriteRef Bg;
    Data::Configs::MaterialRef FontPreset;

    RAILTRIP_FIELDS(UIButtonStyle, Bg, FontPreset)
};

struct UIElementConfig {
    static constexpr const char* Asset = "ui/ui_elements.json";

    UIButtonConfig Button;
    UIButtonStyle Green{"ui/button_green", "button_green"};
    UIButtonStyle Red{"ui/button_red", "button_red"};
    UIButtonStyle Blue{"ui/button_blue", "button_blue"};
    UIButtonStyle Gray{"ui/button_gray", "button_gray"};
    UIButtonStyle Pink{"ui/button_pink", "button_pink"};
    UIButtonStyle Purple{"ui/button_purple", "button_purple"};
    UIButtonStyle Yellow{"ui/button_yellow", "button_yellow"};

    // The record of a style value 1..7; Green for anything else.
    const UIButtonStyle& ForStyle(int style) const;

    // The asset read once per process (the built-in values when it cannot be read).
    static const UIElementConfig& Shared();
    static UIElementConfig Load();

    RAILTRIP_FIELDS(UIElementConfig, Button, Green, Red, Blue, Gray, Pink, Purple, Yellow)
};

}  // namespace Game::Runtime::UI
