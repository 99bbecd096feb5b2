#pragma once
// The HUD's look in one place: the palette of the eight button styles, the painted button faces,
// panels, badges and icons (sprites of the default atlas, named "ui/..."), the text looks, and the
// few builders every HUD view and window uses so that they all read alike.
//
//   auto& panel = UiLook::Rect("Panel", parent, {0.5f, 0.5f}, {860.0f, 640.0f});
//   UiLook::AddPanel(panel, UiLook::PanelWindow);
//   UiLook::AddLabel(panel, "Title", "Settings", UiLook::TextWindowTitle, {800.0f, 90.0f});
//
// Sizes are canvas units of the 1080 x 1920 reference screen.
#include "platform/text/SpriteAtlas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <glm/glm.hpp>

#include <string>
#include <string_view>

namespace Game::Runtime::UI {

// The colours of one button style: face gradient, the darker lip below it, and its label.
struct ButtonPalette {
    glm::vec4 Top;
    glm::vec4 Bottom;
    glm::vec4 Lip;
    glm::vec4 Label;
    glm::vec4 LabelOutline;  // alpha 0: no outline
};

// The look of a text: size, weight, colour, outline and shadow (shadow offset y down).
struct TextLook {
    float Size = 40.0f;
    bool Bold = false;
    glm::vec4 Color{1.0f};
    glm::vec4 OutlineColor{0.0f};
    float OutlineWidth = 0.0f;
    glm::vec4 ShadowColor{0.0f, 0.0f, 0.0f, 0.45f};
    glm::vec2 ShadowOffset{0.0f};
};

class UiLook {
public:
    // Panel sprites.
    static constexpr std::string_view PanelWindow = "ui/panel_window";  // cream window body
    static constexpr std::string_view PanelDark = "ui/panel_dark";      // translucent HUD pill
    static constexpr std::string_view PanelInset = "ui/panel_inset";    // recessed row inside a window
    static constexpr std::string_view Badge = "ui/badge";               // red alert dot
    // Text looks (font presets of the same names).
    static constexpr std::string_view TextHudValue = "hud_value";        // counters over the world
    static constexpr std::string_view TextHudLabel = "hud_label";        // small captions over the world
    static constexpr std::string_view TextWidget = "widget_label";       // world widgets
    static constexpr std::string_view TextWindowTitle = "window_title";
    static constexpr std::string_view TextWindowBody = "window_body";
    static constexpr std::string_view TextBadge = "badge_count";

    // Paints the sprites into the default atlas and registers the text looks; once per process.
    static void Install();

    // Style 1..7 (Green .. Yellow); anything else is Green.
    static const ButtonPalette& Palette(int style);
    static std::string ButtonSpriteName(int style);   // "ui/button_green" ...
    static std::string ButtonTextLookName(int style);  // "button_green" ...

    // A sprite of the default atlas; null with one warning per missing name.
    static const Engine::Sprite* Sprite(std::string_view name);
    // The look of a name; Body when unknown (one warning per name).
    static const TextLook& Look(std::string_view name);
    static void ApplyText(Engine::Ui::Text& text, std::string_view look);

    // A child element anchored at one point of the parent, its pivot there too unless given.
    static Engine::Ui::RectTransform& Rect(std::string name, Engine::Ui::RectTransform& parent, glm::vec2 anchor,
                                           glm::vec2 size, glm::vec2 position = glm::vec2(0.0f));
    static Engine::Ui::RectTransform& Rect(std::string name, Engine::Ui::RectTransform& parent, glm::vec2 anchor,
                                           glm::vec2 pivot, glm::vec2 size, glm::vec2 position);
    // A child that fills the parent, inset on every side.
    static Engine::Ui::RectTransform& Fill(std::string name, Engine::Ui::RectTransform& parent, float inset = 0.0f);

    // A nine-slice panel image on the element.
    static Engine::Ui::Image& AddPanel(Engine::Ui::RectTransform& element, std::string_view sprite,
                                       glm::vec4 tint = glm::vec4(1.0f));
    // A plain image (icon) on the element, keeping the sprite's proportions.
    static Engine::Ui::Image& AddIcon(Engine::Ui::RectTransform& element, std::string_view sprite,
                                      glm::vec4 tint = glm::vec4(1.0f));
    static Engine::Ui::Image& AddIcon(Engine::Ui::RectTransform& element, int richTextIndex,
                                      glm::vec4 tint = glm::vec4(1.0f));
    // A centred label filling a new child element of the given size.
    static Engine::Ui::Text& AddLabel(Engine::Ui::RectTransform& parent, std::string name, std::string text,
                                      std::string_view look, glm::vec2 size, glm::vec2 position = glm::vec2(0.0f),
                                      glm::vec2 anchor = glm::vec2(0.5f));
};

}  // namespace Game::Runtime::UI
