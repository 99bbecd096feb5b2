#pragma once
// Lays rich text out in a box: line breaking (words, then characters when a word is longer than
// the line), alignment, auto-size between a minimum and maximum size, inline sprites, underlines
// and link areas. Coordinates are pixels from the box's top-left corner, y down.
#include "platform/text/FontSet.h"
#include "platform/text/RichText.h"
#include "platform/text/SpriteAtlas.h"

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <vector>

namespace Engine {

enum class TextAlignX { Left, Center, Right };
enum class TextAlignY { Top, Middle, Bottom };

struct TextSettings {
    float FontSize = 36.0f;
    bool Bold = false;
    glm::vec4 Color{1.0f};
    TextAlignX AlignX = TextAlignX::Left;
    TextAlignY AlignY = TextAlignY::Top;
    bool Wrap = true;
    bool AutoSize = false;
    float MinSize = 18.0f;
    float MaxSize = 72.0f;
    float LineSpacing = 1.0f;  // factor of the line height
    bool Markup = true;
};

class TextLayout {
public:
    struct Quad {
        glm::vec4 Rect;  // x0, y0, x1, y1
        glm::vec4 Uv;
        glm::vec4 Color;
        bool IsSprite = false;
        const Engine::Texture* Texture = nullptr;
        int Character = 0;  // index among the shown characters, for the visible-character limit
    };
    struct Underline {
        glm::vec4 Rect;
        glm::vec4 Color;
        int Character = 0;
    };
    struct LinkArea {
        int Link = 0;
        glm::vec4 Rect;
    };

    std::vector<Quad> Quads;
    std::vector<Underline> Underlines;  // one piece per underlined character
    std::vector<LinkArea> LinkAreas;    // one per link and line
    std::vector<std::string> Links;
    float FontSize = 0.0f;               // after auto-size
    glm::vec2 ContentSize{0.0f};         // width of the widest line, height of all lines
    int CharacterCount = 0;              // characters and sprites (line breaks excluded)
    int LineCount = 0;
    bool Overflows = false;              // taller or wider than the box
    glm::vec4 SolidUv{0.0f};             // of the font atlas, for underlines

    // `box.x <= 0` lays out without wrapping.
    static TextLayout Build(std::string_view text, const TextSettings& settings, glm::vec2 box, FontSet& fonts,
                            const SpriteAtlas* sprites);
    static TextLayout Build(const RichText::Parsed& parsed, const TextSettings& settings, glm::vec2 box, FontSet& fonts,
                            const SpriteAtlas* sprites);
    // Size of the text on one line per hard line break, and its height when wrapped at `width`.
    static glm::vec2 PreferredSize(const RichText::Parsed& parsed, const TextSettings& settings, float width,
                                   FontSet& fonts, const SpriteAtlas* sprites);

    // The link id at a point of the box (pixels from the top-left, y down).
    std::optional<std::string> LinkAt(glm::vec2 point) const;
};

}  // namespace Engine
