/*
 * Loads a TrueType file into memory and answers glyph questions from it through stb_truetype. Load
 * reads the file, finds the first face and converts the vertical metrics to fractions of an em.
 * Advances and kerning use the same unit, so callers multiply them by the em size in pixels;
 * Rasterize takes that size directly.
 */
#include "platform/text/Font.h"

#include "platform/core/Log.h"

#include <stb_truetype.h>

#include <fstream>
#include <iterator>

namespace Engine {

struct Font::Face {
    // info keeps pointers into these bytes, so they must stay unchanged for as long as the face is
    // used.
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    float unitsToEm = 1.0f;  // scale for an em of one pixel
};

// Defined here because the unique_ptr can delete a Face only where the type is complete.
Font::~Font() = default;

std::unique_ptr<Font> Font::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("[Font] Font file not found: {}", path);
        return nullptr;
    }
    auto face = std::make_unique<Face>();
    // Read in one go: a font file is hundreds of kilobytes, and it is read while the game starts.
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size > 0) {
        face->data.resize(static_cast<size_t>(size));
        if (!in.read(reinterpret_cast<char*>(face->data.data()), size)) face->data.clear();
    }
    // An unread or empty file gives -1, and the test below then stops before stb_truetype touches
    // the missing data.
    const int offset = face->data.empty() ? -1 : stbtt_GetFontOffsetForIndex(face->data.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&face->info, face->data.data(), offset)) {
        Log::Error("[Font] Not a TrueType font: {}", path);
        return nullptr;
    }
    std::unique_ptr<Font> font(new Font());
    face->unitsToEm = stbtt_ScaleForMappingEmToPixels(&face->info, 1.0f);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&face->info, &ascent, &descent, &gap);
    font->_ascent = static_cast<float>(ascent) * face->unitsToEm;
    // The font stores the descent as a negative number below the baseline. With 2048 units to the
    // em, -512 becomes 512 / 2048 = 0.25.
    font->_descent = static_cast<float>(-descent) * face->unitsToEm;
    font->_lineGap = static_cast<float>(gap) * face->unitsToEm;
    font->_face = std::move(face);
    font->_path = path;
    return font;
}

bool Font::HasGlyph(char32_t codepoint) const {
    // Glyph index 0 is the font's missing-glyph shape, so it counts as not found.
    return stbtt_FindGlyphIndex(&_face->info, static_cast<int>(codepoint)) != 0;
}

float Font::Advance(char32_t codepoint) const {
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&_face->info, static_cast<int>(codepoint), &advance, &bearing);
    return static_cast<float>(advance) * _face->unitsToEm;
}

float Font::Kerning(char32_t left, char32_t right) const {
    return static_cast<float>(stbtt_GetCodepointKernAdvance(&_face->info, static_cast<int>(left), static_cast<int>(right))) *
           _face->unitsToEm;
}

Font::Bitmap Font::Rasterize(char32_t codepoint, float emPixels) const {
    Bitmap b;
    const float scale = _face->unitsToEm * emPixels;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointBitmapBox(&_face->info, static_cast<int>(codepoint), scale, scale, &x0, &y0, &x1, &y1);
    b.Width = x1 - x0;
    b.Height = y1 - y0;
    b.OffsetX = x0;
    b.OffsetY = y0;
    // A glyph without ink, such as a space, has an empty box. It returns no coverage, and its
    // width on the line comes from Advance.
    if (b.Width <= 0 || b.Height <= 0) {
        b.Width = b.Height = 0;
        return b;
    }
    // One byte per pixel with rows packed tightly, which is why the width is also passed as the
    // row stride.
    b.Coverage.assign(static_cast<size_t>(b.Width) * b.Height, 0);
    stbtt_MakeCodepointBitmap(&_face->info, b.Coverage.data(), b.Width, b.Height, b.Width, scale, scale,
                              static_cast<int>(codepoint));
    return b;
}

}  // namespace Engine
