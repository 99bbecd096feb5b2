// The painter works tile by tile; for distance shapes it must paint exactly what filling every
// pixel paints, also in the ragged tiles at the right and bottom edges.
#include "ui/look/UiPainter.h"

#include "platform/text/SpriteAtlas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

using Game::Runtime::UI::UiPainter;
using glm::vec2;
using glm::vec4;

namespace {
// Every pixel on its own, blended over what is there (premultiplied), then straightened.
class PixelByPixel {
public:
    // Starts fully transparent, stored row by row. The width is widened before the multiplication,
    // so the product is not computed as an int.
    PixelByPixel(int w, int h) : _w(w), _h(h), _px(static_cast<size_t>(w) * h, vec4(0.0f)) {}
    // The shape gives a signed distance, negative inside, taken at the pixel's centre. Half a unit
    // or more inside is full cover, exactly on the outline is 0.5, and half a unit or more outside
    // is none. The colour depends on the row alone, which is enough for both plain fills and
    // vertical gradients.
    void Fill(const UiPainter::Shape& shape, const std::function<vec4(int)>& colorOfRow) {
        for (int y = 0; y < _h; ++y)
            for (int x = 0; x < _w; ++x) {
                const float cover = std::clamp(0.5f - shape(vec2(x + 0.5f, y + 0.5f)), 0.0f, 1.0f);
                const vec4 color = colorOfRow(y);
                const float a = color.a * cover;
                // With no alpha the blend below would give back the old pixel anyway, so skipping
                // it changes nothing.
                if (a <= 0.0f) continue;
                vec4& d = _px[static_cast<size_t>(y) * _w + x];
                // Source over destination with premultiplied colour. Ink of alpha 0.8 at full
                // cover over a base of 0.5 gives 0.8 + 0.5 * 0.2 = 0.9.
                d = vec4(glm::vec3(color) * a, a) + d * (1.0f - a);
            }
    }
    // Divides the colour by its alpha, so the bytes hold straight colour. A pixel nobody painted
    // would divide by zero and becomes transparent white instead. Channels are rounded to the
    // nearest byte, not cut: 0.5 * 255 = 127.5 gives 128.
    std::vector<uint8_t> Finish() const {
        std::vector<uint8_t> out;
        for (const vec4& p : _px) {
            const vec4 s = p.a > 0.0f ? vec4(glm::vec3(p) / p.a, p.a) : vec4(1.0f, 1.0f, 1.0f, 0.0f);
            for (int c = 0; c < 4; ++c) out.push_back(static_cast<uint8_t>(std::lround(std::clamp(s[c], 0.0f, 1.0f) * 255.0f)));
        }
        return out;
    }

private:
    int _w, _h;
    std::vector<vec4> _px;
};
}  // namespace

TEST(UiPainter, TilesPaintWhatEveryPixelPaints) {
    // The star case captures this list by reference, so it must live as long as the cases do.
    const std::vector<vec2> star{{30, 2}, {37, 22}, {58, 22}, {41, 34}, {48, 55}, {30, 42}, {12, 55}, {19, 34}, {2, 22}, {23, 22}};
    struct Case {
        const char* what;
        UiPainter::Shape shape;
    };
    // The shapes cover different demands: one crosses the image's edge, the ring is a band 3 wide
    // made from the absolute distance, and the cut disc keeps only the part of a circle with y of
    // at least 24. The dot has a radius of 0.4, so it covers no pixel fully, and the last shape is
    // deep inside everywhere and has no outline at all.
    const std::vector<Case> cases = {
        {"rounded box", [](vec2 q) { return UiPainter::RoundedBox(q, {3, 4}, {57, 41}, 12); }},
        {"circle over the edge", [](vec2 q) { return UiPainter::Circle(q, {55, 40}, 14); }},
        {"capsule", [](vec2 q) { return UiPainter::Capsule(q, {6, 40}, {52, 8}, 4.5f); }},
        {"star", [&](vec2 q) { return UiPainter::Polygon(q, star); }},
        {"ring", [](vec2 q) { return std::abs(UiPainter::Circle(q, {30, 23}, 16)) - 1.5f; }},
        {"cut disc", [](vec2 q) { return std::max(UiPainter::Circle(q, {20, 20}, 18), 24.0f - q.y); }},
        {"tiny dot", [](vec2 q) { return UiPainter::Circle(q, {9.3f, 44.6f}, 0.4f); }},
        {"everything", [](vec2) { return -100.0f; }},
    };
    const vec4 ink(0.9f, 0.3f, 0.1f, 0.8f), top(0.2f, 0.5f, 1.0f, 1.0f), bottom(0.0f, 0.1f, 0.4f, 0.6f);
    for (const Case& c : cases) {
        // 61 x 47: neither side a whole number of tiles.
        UiPainter painter(61, 47);
        PixelByPixel reference(61, 47);
        // A half-transparent base goes down first, so the later layers are blended over existing
        // paint inside it and over nothing in its rounded corners.
        painter.Fill([](vec2 q) { return UiPainter::RoundedBox(q, {0, 0}, {61, 47}, 6); }, vec4(1, 1, 1, 0.5f));
        reference.Fill([](vec2 q) { return UiPainter::RoundedBox(q, {0, 0}, {61, 47}, 6); }, [](int) { return vec4(1, 1, 1, 0.5f); });
        painter.Fill(c.shape, ink);
        reference.Fill(c.shape, [&](int) { return ink; });
        painter.FillGradient(c.shape, top, bottom, 5.0f, 40.0f);
        // The gradient runs from 5 to 40, so its length is 35, and it is read at the row's centre.
        // Row 22 gives (22.5 - 5) / 35 = 0.5, an even mix; rows before the start take the top
        // colour and rows past the end the bottom one.
        reference.Fill(c.shape, [&](int y) { return top + (bottom - top) * std::clamp((y + 0.5f - 5.0f) / 35.0f, 0.0f, 1.0f); });
        painter.Stroke(c.shape, 2.0f, vec4(0, 0, 0, 0.7f));
        // The stroke lies inside the outline, between distances -2 and 0. At d = -1 the result is
        // -1, inside the band; at d = -3 it is 1, outside, so the middle stays free.
        reference.Fill([&](vec2 q) { const float d = c.shape(q); return std::max(d, -(d + 2.0f)); },
                       [](int) { return vec4(0, 0, 0, 0.7f); });
        const Engine::Image image = painter.Finish();
        ASSERT_EQ(image.Width, 61);
        ASSERT_EQ(image.Height, 47);
        const std::vector<uint8_t> expected = reference.Finish();
        // Differences are counted, not asserted one by one, so a broken shape gives one message
        // and not thousands. The size checks above come first because the image is indexed by the
        // reference's length, 61 * 47 * 4 = 11468 bytes.
        size_t differing = 0;
        for (size_t i = 0; i < expected.size(); ++i) differing += image.Rgba[i] != expected[i];
        EXPECT_EQ(differing, 0u) << c.what;
    }
}

// A picture the atlas paints late: while it is measured no shape is looked at, and what is
// painted at the first read of the atlas is what painting at once gives, byte for byte.
TEST(UiPainter, APictureMeasuredFirstAndPaintedLaterEqualsOnePaintedAtOnce) {
    // Counts how often the shape of the fill and the stroke is evaluated; the gradient's capsule
    // is not counted.
    int looks = 0;
    auto paint = [&looks](Engine::SpriteAtlas& atlas) {
        UiPainter painter(61, 47);
        const auto shape = [&looks](vec2 q) {
            ++looks;
            // The smaller of two distances joins the shapes, here the box and the circle at its
            // corner.
            return std::min(UiPainter::RoundedBox(q, {3, 4}, {57, 41}, 12), UiPainter::Circle(q, {50, 10}, 9));
        };
        painter.Fill(shape, vec4(0.9f, 0.3f, 0.1f, 0.8f));
        painter.FillGradient([](vec2 q) { return UiPainter::Capsule(q, {6, 40}, {52, 8}, 4.5f); }, vec4(0.2f, 0.5f, 1, 1),
                             vec4(0, 0.1f, 0.4f, 0.6f), 5.0f, 40.0f);
        painter.Stroke(shape, 2.0f, vec4(0, 0, 0, 0.7f));
        atlas.Add(painter.Finish(), "picture");
    };
    // Both atlases have the same size, so the same picture can be expected at the same texture
    // coordinates.
    Engine::SpriteAtlas atOnce(1024), later(1024);
    paint(atOnce);
    const int looksAtOnce = looks;
    ASSERT_GT(looksAtOnce, 0);
    looks = 0;
    // The callback holds paint, later and looks by reference, and the painting comes after this
    // call has returned, so all three must still be alive when the atlas is read.
    later.AddPainted([&] { paint(later); });
    EXPECT_EQ(looks, 0);
    ASSERT_NE(later.Find("picture"), nullptr);
    EXPECT_EQ(later.Find("picture")->Uv, atOnce.Find("picture")->Uv);
    EXPECT_TRUE(later.GetTexture().GetImage().Rgba == atOnce.GetTexture().GetImage().Rgba);
    // Checked after the pixels were read. An equal count means that the late picture was painted
    // once, with no extra evaluations from the measuring.
    EXPECT_EQ(looks, looksAtOnce);
}
