#pragma once
// Rich-text markup: <b>, <u>, <color=name|#rrggbb[aa]>, <size=N|N%>, <link="id">, <br>,
// <sprite=N> and <sprite="sheet" index=N>, each closed by its </tag> (closing tags close the
// innermost open tag of their kind). A tag that does not parse is shown as written.
// "&lt;" and "&amp;" stand for '<' and '&', which is how Escape keeps outside text literal.
#include <glm/glm.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class RichText {
public:
    enum class Kind : uint8_t { Char, Sprite, LineBreak };

    struct Element {
        Kind Type = Kind::Char;
        char32_t Codepoint = 0;
        int SpriteIndex = -1;
        int Sheet = 0;              // index into Parsed::Sheets; 0 is the default sheet ("")
        bool Bold = false;
        bool Underline = false;
        bool HasColor = false;      // inside a <color> tag
        glm::vec4 Color{1.0f};
        float Size = 1.0f;          // relative: a factor of the base size; absolute: pixels
        bool SizeIsAbsolute = false;
        int Link = -1;              // index into Parsed::Links
    };

    struct Parsed {
        std::vector<Element> Elements;
        std::vector<std::string> Links;
        std::vector<std::string> Sheets{""};
    };

    // With `markup` false every character is literal (only the entities are still read).
    static Parsed Parse(std::string_view text, bool markup = true);
    // Makes outside text (player and bot names, store prices) show literally inside markup.
    static std::string Escape(std::string_view text);
    // The text without markup, as it would be shown (sprites become U+FFFC).
    static std::string PlainText(std::string_view text);

    static std::optional<glm::vec4> ParseColor(std::string_view value);  // a name or #rgb[a] / #rrggbb[aa]
    static bool DecodeUtf8(std::string_view text, size_t& pos, char32_t& out);  // false at the end
    static void AppendUtf8(std::string& out, char32_t codepoint);
};

}  // namespace Engine
