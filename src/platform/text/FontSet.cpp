#include "platform/text/FontSet.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <array>
#include <filesystem>

namespace Engine {
namespace {
constexpr std::array<float, 8> kBuckets{12, 16, 24, 32, 48, 64, 96, 128};
constexpr int kPadding = 2;

std::unique_ptr<Font> LoadFirst(const char* file) {
    const std::string candidates[] = {std::string(RAILTRIP_ASSETS_DIR) + "/fonts/" + file,
                                      std::string("/usr/share/fonts/truetype/dejavu/") + file};
    for (auto& path : candidates) {
        std::error_code ec;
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
    if (!_regular && _bold) _regular = std::move(_bold);
    Image image;
    image.Width = image.Height = _size;
    image.Channels = 1;  // coverage only
    image.Rgba.assign(static_cast<size_t>(_size) * _size, 0);
    _atlas = std::make_shared<Texture>(std::move(image), "GlyphAtlas");
    ResetAtlas();
}

float FontSet::BucketFor(float size) {
    for (float b : kBuckets)
        if (size <= b) return b;
    return kBuckets.back();
}

void FontSet::ResetAtlas() {
    Image& img = _atlas->EditImage();
    std::fill(img.Rgba.begin(), img.Rgba.end(), 0);
    _cache.clear();
    _penX = _penY = _rowHeight = 0;
    int x = 0, y = 0;
    Allocate(8, 8, x, y);
    for (int j = 0; j < 8; ++j)
        for (int i = 0; i < 8; ++i) *img.Pixel(x + i, y + j) = 255;
    const float s = static_cast<float>(_size);
    _solidUv = {(x + 2.0f) / s, (y + 2.0f) / s, (x + 6.0f) / s, (y + 6.0f) / s};
}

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
    return true;
}

GlyphQuad FontSet::Glyph(char32_t codepoint, bool bold, float size) {
    const float bucket = BucketFor(size);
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
                    ++_generation;
                    if (!Allocate(bmp.Width, bmp.Height, x, y)) return {};
                }
                Image& img = _atlas->EditImage();
                for (int j = 0; j < bmp.Height; ++j)
                    std::copy_n(bmp.Coverage.begin() + static_cast<ptrdiff_t>(j) * bmp.Width, bmp.Width, img.Pixel(x, y + j));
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
