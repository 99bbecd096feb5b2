/*
 * Finds, caches and places character pictures for text drawing. A lookup rounds the size up to a
 * bucket and searches the cache by face, bucket and character; on a miss it rasterises the bitmap,
 * reserves a place in rows and patches it into the texture. The cached box is then scaled to the
 * size asked for. Cache, pen position and texture must stay in step, so they are reset together
 * when the atlas is full. The cache keys and places also serve as the recipe for drawing the whole
 * texture again.
 */
#include "platform/text/FontSet.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <array>
#include <filesystem>

namespace Engine {
namespace {
// Ascending, because BucketFor takes the first that is large enough. Each value must also fit the
// eight bits Glyph gives it in the cache key.
constexpr std::array<float, 8> kBuckets{12, 16, 24, 32, 48, 64, 96, 128};
constexpr int kPadding = 2;

std::unique_ptr<Font> LoadFirst(const char* file) {
    const std::string candidates[] = {std::string(RAILTRIP_ASSETS_DIR) + "/fonts/" + file,
                                      std::string("/usr/share/fonts/truetype/dejavu/") + file};
    for (auto& path : candidates) {
        std::error_code ec;
        // The assets folder wins over the system fonts. The error code makes a failed check count
        // as not found instead of throwing.
        if (std::filesystem::exists(path, ec)) return Font::Load(path);
    }
    Log::Error("[FontSet] Font {} not found under the assets' fonts/ or the system fonts; drawing boxes", file);
    return nullptr;
}
}  // namespace

FontSet& FontSet::Default() {
    static FontSet set(LoadFirst("DejaVuSans.ttf"), LoadFirst("DejaVuSans-Bold.ttf"));
    return set;
}

FontSet::FontSet(std::unique_ptr<Font> regular, std::unique_ptr<Font> bold, int atlasSize)
    : _regular(std::move(regular)), _bold(std::move(bold)), _size(atlasSize) {
    // A lone bold face serves as the regular one, so HasFont is true and both styles share cache
    // entries.
    if (!_regular && _bold) _regular = std::move(_bold);
    Image image;
    image.Channels = 1;  // coverage only
    _atlas = std::make_shared<Texture>(std::move(image), "GlyphAtlas");
    ResetAtlas();
    // The texture may outlive the set (a draw list holding it): it then keeps its pixels.
    _atlas->SetRemake([this] { return Rerasterise(); });
}

FontSet::~FontSet() {
    // The remake callback captures this, so a texture held elsewhere must be filled while the
    // faces and cache still exist, and only then lose the callback.
    if (_atlas.use_count() > 1) {
        (void)_atlas->GetImage();
        _atlas->SetRemake(nullptr);
    }
}

// Rounding up means glyphs are shrunk, which keeps them sharp: 20 uses 24, scaled by 0.83. Above
// 128 they are enlarged, so 192 is drawn at 1.5 times.
float FontSet::BucketFor(float size) {
    for (float b : kBuckets)
        if (size <= b) return b;
    return kBuckets.back();
}

Image FontSet::SolidBlock() {
    Image block;
    block.Width = block.Height = 8;
    block.Channels = 1;
    block.Rgba.assign(64, 255);
    return block;
}

void FontSet::ResetAtlas() {
    _cache.clear();
    _penX = _penY = _rowHeight = 0;
    _usedWidth = _usedHeight = 0;
    int x = 0, y = 0;
    // Allocate may resize the texture, so the blank picture below takes its measures only
    // afterwards.
    Allocate(8, 8, x, y);
    _solidX = x;
    _solidY = y;
    // Starting over: a blank picture as small as the block, growing with the glyphs.
    Image& img = _atlas->EditImage();
    img.Width = _atlas->Width();
    img.Height = _atlas->Height();
    img.Rgba.assign(static_cast<size_t>(img.Width) * static_cast<size_t>(img.Height), 0);
    _atlas->Patch(x, y, SolidBlock());
    const float s = static_cast<float>(_size);
    // Two texels in from each side of the block, so filtering at the edge still reads full
    // coverage. With the block at 1, 1 this is 3/s to 7/s.
    _solidUv = {(x + 2.0f) / s, (y + 2.0f) / s, (x + 6.0f) / s, (y + 6.0f) / s};
}

// Fills rows from left to right, each as high as its tallest glyph. The 8 x 8 block gets 1, 1 and
// moves the pen to 10, so the next glyph starts at 11, two pixels clear. On false the pen may
// already have moved to a new row.
bool FontSet::Allocate(int w, int h, int& x, int& y) {
    if (_penX + w + kPadding > _size) {
        _penX = 0;
        _penY += _rowHeight + kPadding;
        _rowHeight = 0;
    }
    if (_penY + h + kPadding > _size || w + kPadding > _size) return false;
    x = _penX + kPadding / 2;
    y = _penY + kPadding / 2;
    _penX += w + kPadding;
    _rowHeight = std::max(_rowHeight, h);
    _usedWidth = std::max(_usedWidth, _penX);
    _usedHeight = std::max(_usedHeight, _penY + h + kPadding);
    FitTexture();
    return true;
}

void FontSet::FitTexture() {
    const int w = Texture::FitSize(_usedWidth, _size, false), h = Texture::FitSize(_usedHeight, _size, true);
    if (w == _atlas->Width() && h == _atlas->Height()) return;
    _atlas->Grow(w, h);
    // UVs are fractions of the full room, so cached ones survive growth. With a room of 2048 and a
    // texture 256 wide the scale is 8: x = 64 gives 64/2048 * 8 = 0.25, which is 64/256.
    _atlas->UvScale = {static_cast<float>(_size) / static_cast<float>(w), static_cast<float>(_size) / static_cast<float>(h)};
}

Image FontSet::Rerasterise() const {
    Image img;
    img.Width = _atlas->Width();
    img.Height = _atlas->Height();
    img.Channels = 1;
    img.Rgba.assign(static_cast<size_t>(img.Width) * static_cast<size_t>(img.Height), 0);
    auto put = [&img](const std::vector<uint8_t>& coverage, int w, int h, int x, int y) {
        if (x < 0 || y < 0 || x + w > img.Width || y + h > img.Height || coverage.size() < static_cast<size_t>(w) * h) return;
        for (int j = 0; j < h; ++j)
            std::copy_n(coverage.begin() + static_cast<ptrdiff_t>(j) * w, w, img.Pixel(x, y + j));
    };
    put(SolidBlock().Rgba, 8, 8, _solidX, _solidY);
    // The key holds all that Rasterize needs, unpacked here in the layout Glyph packs. Placed
    // entries come from a loaded face, so Face is not null here.
    for (const auto& [key, e] : _cache) {
        if (!e.Placed) continue;
        const bool bold = (key >> 40) & 1u;
        const auto bucket = static_cast<float>((key >> 32) & 0xFFu);
        const auto codepoint = static_cast<char32_t>(key & 0xFFFFFFFFu);
        const Font::Bitmap bmp = Face(bold)->Rasterize(codepoint, bucket);
        put(bmp.Coverage, bmp.Width, bmp.Height, e.X, e.Y);
    }
    return img;
}

GlyphQuad FontSet::Glyph(char32_t codepoint, bool bold, float size) {
    const float bucket = BucketFor(size);
    // Without a bold face both styles get the same key, so no glyph is stored twice.
    const bool useBold = bold && _bold;
    const uint64_t key = (static_cast<uint64_t>(useBold) << 40) | (static_cast<uint64_t>(bucket) << 32) | codepoint;
    auto it = _cache.find(key);
    if (it == _cache.end()) {
        Entry e{};
        const Font* face = Face(bold);
        const bool blank = codepoint == U' ' || codepoint == 0x00A0 || codepoint == U'\t' || codepoint == 0x200B;
        if (!face) {
            e.Advance = blank ? 0.3f : 0.55f;
            e.Box = {0.05f * bucket, -0.7f * bucket, 0.5f * bucket, 0.0f};
            e.Uv = _solidUv;
            e.Visible = !blank;
        } else {
            e.Advance = face->Advance(codepoint);
            Font::Bitmap bmp = blank ? Font::Bitmap{} : face->Rasterize(codepoint, bucket);
            if (bmp.Width > 0) {
                int x = 0, y = 0;
                if (!Allocate(bmp.Width, bmp.Height, x, y)) {
                    Log::Warning("[FontSet] Glyph atlas full; starting it over");
                    ResetAtlas();
                    // The reset moved or dropped earlier glyphs, so quads handed out before now
                    // point at the wrong texels.
                    ++_generation;
                    if (!Allocate(bmp.Width, bmp.Height, x, y)) return {};
                }
                Image glyph;
                glyph.Width = bmp.Width;
                glyph.Height = bmp.Height;
                glyph.Channels = 1;
                glyph.Rgba = std::move(bmp.Coverage);
                _atlas->Patch(x, y, std::move(glyph));
                e.X = x;
                e.Y = y;
                e.Placed = true;
                const float s = static_cast<float>(_size);
                e.Uv = {x / s, y / s, (x + bmp.Width) / s, (y + bmp.Height) / s};
                e.Box = {static_cast<float>(bmp.OffsetX), static_cast<float>(bmp.OffsetY),
                         static_cast<float>(bmp.OffsetX + bmp.Width), static_cast<float>(bmp.OffsetY + bmp.Height)};
                e.Visible = true;
            }
        }
        it = _cache.emplace(key, e).first;
    }
    const Entry& e = it->second;
    GlyphQuad q;
    // The box is in bucket pixels and needs this factor; the advance is per pixel of em and takes
    // the size directly.
    const float k = size / bucket;
    q.Box = e.Box * k;
    q.Uv = e.Uv;
    q.Advance = e.Advance * size;
    q.Visible = e.Visible;
    return q;
}

float FontSet::Ascent(bool bold, float size) const {
    const Font* f = Face(bold);
    return (f ? f->Ascent() : 0.8f) * size;
}
float FontSet::Descent(bool bold, float size) const {
    const Font* f = Face(bold);
    return (f ? f->Descent() : 0.2f) * size;
}
float FontSet::LineHeight(bool bold, float size) const {
    const Font* f = Face(bold);
    return f ? (f->Ascent() + f->Descent() + f->LineGap()) * size : size;
}
float FontSet::Kerning(bool bold, char32_t left, char32_t right, float size) const {
    const Font* f = Face(bold);
    return f ? f->Kerning(left, right) * size : 0.0f;
}

}  // namespace Engine
