#pragma once
// One TrueType face (stb_truetype): metrics and coverage bitmaps of glyphs at a pixel size.
// Sizes are em sizes in pixels.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Font {
public:
    struct Bitmap {
        int Width = 0;
        int Height = 0;
        int OffsetX = 0;  // from the pen position at the baseline, y down
        int OffsetY = 0;
        std::vector<uint8_t> Coverage;
    };

    // Null with one error line when the file is missing or not a font.
    static std::unique_ptr<Font> Load(const std::string& path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Path() const { return _path; }
    bool HasGlyph(char32_t codepoint) const;
    // Per pixel of em size.
    float Ascent() const { return _ascent; }
    float Descent() const { return _descent; }  // positive, below the baseline
    float LineGap() const { return _lineGap; }
    float Advance(char32_t codepoint) const;
    float Kerning(char32_t left, char32_t right) const;
    Bitmap Rasterize(char32_t codepoint, float emPixels) const;

private:
    Font() = default;
    struct Face;
    std::unique_ptr<Face> _face;
    std::string _path;
    float _ascent = 0.8f;
    float _descent = 0.2f;
    float _lineGap = 0.0f;
};

}  // namespace Engine
