#include "platform/core/Log.h"
#include "platform/text/FontSet.h"
#include "platform/text/SpriteAtlas.h"

#include <gtest/gtest.h>

#include <string>

using namespace Engine;

namespace {

Image Picture(int w, int h, uint8_t shade) {
    Image image;
    image.Width = w;
    image.Height = h;
    image.Rgba.assign(static_cast<size_t>(w) * h * 4, shade);
    return image;
}

}  // namespace

// The texture is the smallest part of the room that covers what the atlas holds: few pictures
// give a small texture, more a larger one, and the UVs (measured in the room) land on the same
// pixels through the texture's UV scale. Pictures past the room are refused with one line.
TEST(AtlasSizing, SpriteTextureCoversWhatItHoldsWithinItsRoom) {
    struct Case {
        const char* what;
        int count, size;
        int minHeight, maxHeight;  // of the texture
        int refused;  // -1: some
    };
    for (const auto& c : std::initializer_list<Case>{{"the default pictures only", 0, 0, 64, 512, 0},
                                                      {"a few more", 4, 64, 64, 512, 0},
                                                      {"many more", 60, 120, 512, 1024, 0},
                                                      {"more than the room", 300, 120, 1984, 2048, -1},
                                                      {"one wider than the room", 1, 2100, 64, 512, 1}}) {
        SpriteAtlas atlas(2048);
        LogCapture log;
        size_t added = 0;
        for (int i = 0; i < c.count; ++i)
            added += atlas.Add(Picture(c.size, c.size, static_cast<uint8_t>(i)), "p" + std::to_string(i)) ? 1 : 0;
        const Texture& texture = atlas.GetTexture();
        const Image& image = texture.GetImage();
        EXPECT_GE(texture.Height(), c.minHeight) << c.what;
        EXPECT_LE(texture.Height(), c.maxHeight) << c.what;
        EXPECT_LE(texture.Width(), 2048) << c.what;
        EXPECT_EQ(image.Rgba.size(), static_cast<size_t>(texture.Width()) * texture.Height() * 4) << c.what;
        EXPECT_EQ(texture.UvScale.x * static_cast<float>(texture.Width()), 2048.0f) << c.what;
        EXPECT_EQ(texture.UvScale.y * static_cast<float>(texture.Height()), 2048.0f) << c.what;
        const size_t refused = static_cast<size_t>(c.count) - added;
        if (c.refused < 0) {
            EXPECT_GT(refused, 0u) << c.what;
        } else {
            EXPECT_EQ(refused, static_cast<size_t>(c.refused)) << c.what;
        }
        EXPECT_EQ(log.CountContaining("No room for sprite"), refused) << c.what;
        // Every picture that went in is where its UVs point, on the sized texture.
        for (int i = 0; i < c.count; ++i) {
            const Sprite* s = atlas.Find("p" + std::to_string(i));
            if (!s) continue;
            const int x = static_cast<int>(s->Uv.x * 2048.0f), y = static_cast<int>(s->Uv.y * 2048.0f);
            ASSERT_LT(y, texture.Height()) << c.what << i;
            EXPECT_EQ(image.Pixel(x + 1, y + 1)[0], static_cast<uint8_t>(i)) << c.what << i;
        }
        // An icon painted at start is whole too.
        const Sprite* coin = atlas.Get(0);
        ASSERT_NE(coin, nullptr);
        EXPECT_GT(image.Pixel(static_cast<int>((coin->Uv.x + coin->Uv.z) * 1024.0f),
                              static_cast<int>((coin->Uv.y + coin->Uv.w) * 1024.0f))[3],
                  200)
            << c.what;
    }
}

// Sizes for the used pixels of a room: powers of two across, rows in steps of 64, never past the room.
TEST(AtlasSizing, FitSizeTable) {
    struct Case {
        int used, room;
        bool rows;
        int size;
    };
    for (auto [used, room, rows, size] : std::initializer_list<Case>{{0, 2048, false, 8},
                                                                     {9, 2048, false, 16},
                                                                     {100, 2048, false, 128},
                                                                     {1100, 2048, false, 2048},
                                                                     {100, 2048, true, 128},
                                                                     {1120, 2048, true, 1152},
                                                                     {2040, 2048, true, 2048},
                                                                     {600, 500, false, 500},
                                                                     {40, 2048, true, 64}}) {
        EXPECT_EQ(Texture::FitSize(used, room, rows), size) << used << " of " << room << (rows ? " rows" : " across");
    }
}

// The glyph atlas starts small, grows as glyphs come, keeps every glyph where its UVs point, and
// the pixels it lets go are rasterised again from the faces, the same.
TEST(AtlasSizing, GlyphAtlasGrowsWithItsGlyphsAndRasterisesThemAgain) {
    auto face = Font::Load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    if (!face) GTEST_SKIP() << "no DejaVu font installed";
    FontSet set(std::move(face), nullptr, 2048);
    const auto atlas = set.AtlasTexture();
    (void)set.Glyph(U'a', false, 12.0f);
    EXPECT_LE(atlas->Width(), 64);
    EXPECT_LE(atlas->Height(), 64);
    const uint64_t generation = set.Generation();
    std::vector<GlyphQuad> big;
    for (char32_t c = U'A'; c <= U'Z'; ++c) big.push_back(set.Glyph(c, false, 128.0f));
    EXPECT_GT(atlas->Height(), 64);
    EXPECT_LT(atlas->Height(), 2048);
    EXPECT_EQ(set.Generation(), generation) << "growing keeps the glyphs where they are";
    const Image before = atlas->GetImage();
    auto covered = [&](const Image& image, const GlyphQuad& q) {
        int count = 0;
        for (int y = static_cast<int>(q.Uv.y * 2048.0f); y < static_cast<int>(q.Uv.w * 2048.0f); ++y)
            for (int x = static_cast<int>(q.Uv.x * 2048.0f); x < static_cast<int>(q.Uv.z * 2048.0f); ++x)
                count += *image.Pixel(x, y) > 128;
        return count;
    };
    for (const auto& q : big) EXPECT_GT(covered(before, q), 100);
    ASSERT_TRUE(atlas->DropPixels());
    EXPECT_FALSE(atlas->HoldsPixels());
    EXPECT_TRUE(atlas->GetImage().Rgba == before.Rgba);
}
