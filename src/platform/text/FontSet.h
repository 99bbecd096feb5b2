#pragma once
// The game's regular and bold faces with one glyph atlas texture between them. Glyphs are
// rasterised on first use at the nearest larger of a few pixel sizes and scaled from there;
// the atlas is a one-channel texture of coverage (draw with AlphaFromRed). Without a font file every glyph is a box,
// so layout and tests still work. Glyph UVs are measured in the atlas's room (its size); the
// texture holds the smallest power-of-two part that covers the glyphs so far and grows with
// them. New glyphs go to the GPU by themselves; the CPU lets go of the pixels once the GPU has
// them and rasterises them again from the faces when they are read.
#include "platform/render/Texture.h"
#include "platform/text/Font.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

namespace Engine {

struct GlyphQuad {
    glm::vec4 Box{0.0f};  // x0, y0, x1, y1 in pixels from the pen at the baseline, y down
    glm::vec4 Uv{0.0f};   // u0, v0, u1, v1 (v0 at the top row)
    float Advance = 0.0f;
    bool Visible = false;  // false for spaces
};

class FontSet {
public:
    // DejaVu Sans and DejaVu Sans Bold, looked up under "<assets>/fonts/" and then the system fonts.
    static FontSet& Default();
    FontSet(std::unique_ptr<Font> regular, std::unique_ptr<Font> bold, int atlasSize = 2048);
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    bool HasFont() const { return _regular != nullptr; }
    GlyphQuad Glyph(char32_t codepoint, bool bold, float size);
    float Ascent(bool bold, float size) const;
    float Descent(bool bold, float size) const;
    float LineHeight(bool bold, float size) const;  // ascent + descent + gap
    float Kerning(bool bold, char32_t left, char32_t right, float size) const;
    // A solid block of the atlas, for underlines.
    glm::vec4 SolidUv() const { return _solidUv; }

    const Texture& Atlas() const { return *_atlas; }
    std::shared_ptr<Texture> AtlasTexture() const { return _atlas; }
    // Changes when the atlas was full and started over; cached glyph quads are then stale.
    uint64_t Generation() const { return _generation; }
    // Glyphs made so far (each face, size bucket and character once).
    size_t GlyphCount() const { return _cache.size(); }

    static float BucketFor(float size);

private:
    struct Entry {
        glm::vec4 Box;  // at the bucket size
        glm::vec4 Uv;
        float Advance;  // per pixel of em
        bool Visible;
        int X = 0, Y = 0;  // place in the atlas; rasterised (again) when it holds a bitmap
        bool Placed = false;
    };
    const Font* Face(bool bold) const { return bold && _bold ? _bold.get() : _regular.get(); }
    void ResetAtlas();
    bool Allocate(int w, int h, int& x, int& y);
    void FitTexture();
    Image Rerasterise() const;
    static Image SolidBlock();

    std::unique_ptr<Font> _regular;
    std::unique_ptr<Font> _bold;
    std::shared_ptr<Texture> _atlas;
    int _size;
    int _penX = 0, _penY = 0, _rowHeight = 0;
    int _usedWidth = 0, _usedHeight = 0;
    int _solidX = 0, _solidY = 0;
    glm::vec4 _solidUv{0.0f};
    uint64_t _generation = 1;
    std::unordered_map<uint64_t, Entry> _cache;
};

}  // namespace Engine
