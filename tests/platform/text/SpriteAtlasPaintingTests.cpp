#include "platform/core/Log.h"
#include "platform/text/SpriteAtlas.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// A picture that is a pure function of what it is given; painted only when nobody measures.
Image Picture(int w, int h, uint8_t seed, int* painted) {
    Image image;
    image.Width = w;
    image.Height = h;
    image.Rgba.assign(static_cast<size_t>(w) * h * 4, 0);
    if (SpriteAtlas::Measuring()) return image;
    ++*painted;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = image.Pixel(x, y);
            p[0] = static_cast<uint8_t>(seed + x * 7);
            p[1] = static_cast<uint8_t>(seed * 3 + y * 5);
            p[2] = static_cast<uint8_t>(x ^ y);
            p[3] = 255;
        }
    return image;
}

struct Add {
    std::string name;
    int w, h;
    uint8_t seed;
    bool later;  // through a painting, or at once
};

}  // namespace

// Pictures painted when the pixels are first read take the places, sizes and pixels they take
// when painted at once, among pictures added at once before, between and after them; nothing is
// painted before the read, and each painting paints once.
TEST(SpriteAtlasPainting, PicturesPaintedLaterEqualPicturesPaintedAtOnce) {
    const std::vector<std::vector<Add>> tables{
        {{"a", 20, 10, 1, true}, {"b", 30, 30, 2, true}, {"c", 8, 40, 3, true}},
        {{"a", 20, 10, 1, false}, {"b", 30, 30, 2, true}, {"c", 8, 40, 3, false}, {"d", 50, 12, 4, true}},
        {{"a", 60, 60, 5, true}, {"b", 60, 60, 6, true}, {"c", 60, 60, 7, false}, {"d", 60, 60, 8, true}},
    };
    for (size_t t = 0; t < tables.size(); ++t) {
        const auto& table = tables[t];
        SpriteAtlas atOnce(1024), later(1024);
        int paintedAtOnce = 0, paintedLater = 0;
        for (const auto& add : table) ASSERT_TRUE(atOnce.Add(Picture(add.w, add.h, add.seed, &paintedAtOnce), add.name));
        // Consecutive later pictures go into one painting, as an installer adds its set.
        for (size_t i = 0; i < table.size();) {
            if (!table[i].later) {
                ASSERT_TRUE(later.Add(Picture(table[i].w, table[i].h, table[i].seed, &paintedLater), table[i].name));
                ++i;
                continue;
            }
            std::vector<Add> run;
            for (; i < table.size() && table[i].later; ++i) run.push_back(table[i]);
            later.AddPainted([run, &later, &paintedLater] {
                for (const auto& add : run) later.Add(Picture(add.w, add.h, add.seed, &paintedLater), add.name);
            });
        }
        int laterAtOnce = 0;
        for (const auto& add : table) laterAtOnce += add.later ? 0 : 1;
        EXPECT_EQ(paintedLater, laterAtOnce) << t;  // the later ones only measured so far
        for (const auto& add : table) {
            ASSERT_NE(later.Find(add.name), nullptr) << t << add.name;
            EXPECT_EQ(later.Find(add.name)->Uv, atOnce.Find(add.name)->Uv) << t << add.name;
            EXPECT_EQ(later.Find(add.name)->Size, atOnce.Find(add.name)->Size) << t << add.name;
        }
        EXPECT_TRUE(later.GetTexture().GetImage().Rgba == atOnce.GetTexture().GetImage().Rgba) << t;
        EXPECT_EQ(paintedLater, paintedAtOnce) << t;
        (void)later.GetTexture().GetImage();
        EXPECT_EQ(paintedLater, paintedAtOnce) << t;  // painted once
    }
}

// A painting that adds other pictures the second time is a fault of the painting: it says so
// once and leaves those places blank rather than drawing into another picture's place.
TEST(SpriteAtlasPainting, APaintingThatChangesBetweenMeasureAndPaintIsLoggedAndLeftBlank) {
    SpriteAtlas atlas(1024);
    auto runs = std::make_shared<int>(0);
    int painted = 0;
    atlas.AddPainted([runs, &atlas, &painted] {
        ++*runs;
        atlas.Add(Picture(16, 16, 1, &painted), "same");
        atlas.Add(Picture(16, 16, 2, &painted), *runs == 1 ? "first" : "renamed");
    });
    ASSERT_TRUE(atlas.Add(Picture(16, 16, 3, &painted), "after"));
    LogCapture log;
    const Image& image = atlas.GetTexture().GetImage();
    EXPECT_EQ(log.CountContaining("came out differently"), 1u);
    EXPECT_EQ(log.CountContaining("1 of its 2 pictures"), 1u);
    auto alphaAt = [&](const char* name) {
        const Sprite* s = atlas.Find(name);
        return image.Pixel(static_cast<int>(s->Uv.x * 1024.0f) + 4, static_cast<int>(s->Uv.y * 1024.0f) + 4)[3];
    };
    EXPECT_EQ(alphaAt("same"), 255);
    EXPECT_EQ(alphaAt("first"), 0);
    EXPECT_EQ(alphaAt("after"), 255);
    EXPECT_EQ(atlas.Find("renamed"), nullptr);
}

// A painting begun inside another (an installer calling another's install) is painted at once in
// its turn, and the texture a dying atlas leaves behind still gets its pictures.
TEST(SpriteAtlasPainting, NestedPaintingsAndATextureThatOutlivesItsAtlas) {
    std::shared_ptr<Texture> texture;
    std::vector<uint8_t> expected;
    {
        SpriteAtlas reference(1024);
        int painted = 0;
        reference.Add(Picture(10, 10, 1, &painted), "outer");
        reference.Add(Picture(12, 12, 2, &painted), "inner");
        reference.Add(Picture(14, 14, 3, &painted), "outer2");
        expected = reference.GetTexture().GetImage().Rgba;

        auto atlas = std::make_unique<SpriteAtlas>(1024);
        SpriteAtlas& a = *atlas;
        a.AddPainted([&a, &painted] {
            a.Add(Picture(10, 10, 1, &painted), "outer");
            static bool innerInstalled = false;
            if (!innerInstalled) {
                innerInstalled = true;
                a.AddPainted([&a, &painted] { a.Add(Picture(12, 12, 2, &painted), "inner"); });
            }
            a.Add(Picture(14, 14, 3, &painted), "outer2");
        });
        texture = atlas->TexturePtr();
        atlas.reset();
    }
    EXPECT_TRUE(texture->GetImage().Rgba == expected);
}

// Pictures added after the pixels were read, painted or at once, show at the next read beside
// the ones read before (a location picture asked for in the middle of a session), and the texture
// says it changed, so that the renderer reads it again.
TEST(SpriteAtlasPainting, PicturesAddedAfterAReadShowAtTheNextRead) {
    SpriteAtlas atOnce(1024), later(1024);
    int painted = 0;
    atOnce.Add(Picture(20, 20, 1, &painted), "first");
    atOnce.Add(Picture(10, 30, 3, &painted), "painted later");
    atOnce.Add(Picture(30, 10, 2, &painted), "at once");
    later.AddPainted([&later, &painted] { later.Add(Picture(20, 20, 1, &painted), "first"); });
    const Image& whole = later.GetTexture().GetImage();
    ASSERT_EQ(whole.Rgba.size(), static_cast<size_t>(whole.Width) * static_cast<size_t>(whole.Height) * 4u);
    ASSERT_GT(whole.Rgba.size(), 0u);
    uint64_t version = later.GetTexture().Version();
    later.AddPainted([&later, &painted] { later.Add(Picture(10, 30, 3, &painted), "painted later"); });
    EXPECT_GT(later.GetTexture().Version(), version);
    version = later.GetTexture().Version();
    ASSERT_TRUE(later.Add(Picture(30, 10, 2, &painted), "at once"));
    EXPECT_GT(later.GetTexture().Version(), version);
    EXPECT_TRUE(later.GetTexture().GetImage().Rgba == atOnce.GetTexture().GetImage().Rgba);
}
