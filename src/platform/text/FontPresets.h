#pragma once
// Named looks for text: size, weight, colour, outline and drop shadow. Labels and buttons name a
// preset instead of repeating the values. The game's presets are read from the text asset
// "ui/font_presets.json" on first use; code may register more.
//
// The asset is one object of presets by name:
//   { "title": { "size": 64, "bold": true, "color": "#FFFFFF", "outline": "#1F3A5FFF",
//                "outlineWidth": 3, "shadow": "#00000080", "shadowOffset": [0, 4] } }
// Colours are "#RRGGBB", "#RRGGBBAA" or [r, g, b, a] in 0..1; lengths are canvas units.
#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct FontPreset {
    float Size = 36.0f;
    bool Bold = false;
    glm::vec4 Color{1.0f};
    glm::vec4 OutlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    float OutlineWidth = 0.0f;          // 0: no outline
    glm::vec4 ShadowColor{0.0f, 0.0f, 0.0f, 0.5f};
    glm::vec2 ShadowOffset{0.0f};       // x right, y down; zero: no shadow

    bool HasOutline() const { return OutlineWidth > 0.0f && OutlineColor.a > 0.0f; }
    bool HasShadow() const { return (ShadowOffset.x != 0.0f || ShadowOffset.y != 0.0f) && ShadowColor.a > 0.0f; }
};

class FontPresets {
public:
    static constexpr std::string_view kAsset = "ui/font_presets.json";

    // Null with one warning per name when there is no such preset.
    static const FontPreset* Find(std::string_view name);
    static void Register(std::string name, const FontPreset& preset);
    // Adds the presets of a JSON text; a malformed entry is skipped with one warning line, a
    // malformed document with one error line. Returns how many presets were read.
    static int LoadJson(std::string_view text, std::string_view source = "font presets");
    static std::vector<std::string> Names();
    // Forgets every preset; the asset is read again on the next Find.
    static void Reset();

    // "#RRGGBB" / "#RRGGBBAA"; nothing when malformed.
    static std::optional<glm::vec4> ParseColor(std::string_view text);
};

}  // namespace Engine
