/*
 * Paints icons from distance formulas and packs them, with added pictures, into one texture whose
 * sprites are found by name or by sheet and index. A painting runs at least twice: a measuring
 * pass reserves places and creates the sprites without pixels, and a later pass draws into those
 * places. The pass under way is shared state that Painter and Add both consult. Finished paintings
 * are kept as functions and other pictures as copies, so the texture can be drawn again after the
 * CPU has let its pixels go. A painting must therefore add the same names and sizes in the same
 * order on every run.
 */
#include "platform/text/SpriteAtlas.h"

#include "platform/core/Log.h"

#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace Engine {
namespace {
using glm::vec2;
using glm::vec4;
constexpr int kIcon = 96;
constexpr int kResourceIcon = 64;
// Every resource number the game has, the later locations' produce (candy, cocoa, books and
// their neighbours up to 46) included.
constexpr int kResourceIconCount = 47;
// Left free on every side, so neighbours are four pixels apart and filtering does not mix them.
constexpr int kPad = 2;

// Takes 0xRRGGBB and gives straight, not premultiplied, colour; Painter multiplies by alpha when
// it blends.
vec4 Hex(uint32_t rgb, float a = 1.0f) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, a};
}

// Signed distances in icon units: the icon spans -1..1, y down.
float Circle(vec2 p, vec2 c, float r) { return glm::length(p - c) - r; }
// The half size includes the rounding. With half 0.72 and r 0.2, the point 0.72, 0 gives q = (0.2,
// -0.52), so 0.2 + 0 - 0.2 = 0: it lies on the edge. A radius equal to both halves makes a circle.
float Box(vec2 p, vec2 c, vec2 half, float r) {
    vec2 q = glm::abs(p - c) - half + vec2(r);
    return glm::length(glm::max(q, vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}
// h is how far along a to b the nearest point lies, clamped so that the ends are round. The two
// ends must differ, or this divides by zero.
float Capsule(vec2 p, vec2 a, vec2 b, float r) {
    vec2 pa = p - a, ba = b - a;
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - r;
}
// Keeps the smallest squared distance to an edge and takes one root at the end. The sign flips at
// each edge that a ray from p crosses, so an odd count means inside and corners may run either way
// round. It needs at least one corner, and neighbouring corners must differ.
float Polygon(vec2 p, const std::vector<vec2>& v) {
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1.0f;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        vec2 e = v[j] - v[i], w = p - v[i];
        vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
        d = std::min(d, glm::dot(b, b));
        const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}
// Ten corners 36 degrees apart, outer and inner in turn. The first is at -90 degrees, which is
// straight up because y points down.
std::vector<vec2> Star(float outer, float inner, vec2 c = vec2(0.0f)) {
    std::vector<vec2> v;
    for (int i = 0; i < 10; ++i) {
        const float a = -1.5707963f + static_cast<float>(i) * 3.14159265f / 5.0f;
        const float r = (i % 2 == 0) ? outer : inner;
        v.push_back(c + vec2(std::cos(a), std::sin(a)) * r);
    }
    return v;
}
std::vector<vec2> Regular(int n, float r, float phase) {
    std::vector<vec2> v;
    for (int i = 0; i < n; ++i) {
        const float a = phase + static_cast<float>(i) * 6.2831853f / static_cast<float>(n);
        v.push_back(vec2(std::cos(a), std::sin(a)) * r);
    }
    return v;
}

// A square picture painted with anti-aliased shapes, kept premultiplied while painting.
class Painter {
public:
    // While measuring there are no pixels at all, so every method that touches them has to test
    // for it first. A Painter must begin and end within the same pass.
    explicit Painter(int size) : _n(size), _px(SpriteAtlas::Measuring() ? 0 : static_cast<size_t>(size) * size, vec4(0.0f)) {}
    // Shapes are distances, so one look at the middle of an 8 x 8 tile tells when the tile is
    // clear of the shape or deep inside it; only tiles along an edge are worked out per pixel.
    void Fill(const std::function<float(vec2)>& sdf, vec4 color) {
        if (SpriteAtlas::Measuring()) return;
        constexpr int kTile = 8;
        constexpr float kMargin = 0.05f;  // pixels: rounding of the shapes' arithmetic
        // The width of one pixel in icon units; dividing a distance by it gives pixels. At 96
        // pixels it is 1/48.
        const float unit = 2.0f / static_cast<float>(_n);
        for (int ty = 0; ty < _n; ty += kTile) {
            const int yEnd = std::min(ty + kTile, _n);
            for (int tx = 0; tx < _n; tx += kTile) {
                const int xEnd = std::min(tx + kTile, _n);
                // From the tile's middle to its farthest pixel centre: for a full tile the length
                // of (3.5, 3.5), about 4.95.
                const float reach =
                    glm::length(vec2(0.5f * static_cast<float>(xEnd - tx - 1), 0.5f * static_cast<float>(yEnd - ty - 1)));
                const vec2 mid(0.5f * static_cast<float>(tx + xEnd) * unit - 1.0f, 0.5f * static_cast<float>(ty + yEnd) * unit - 1.0f);
                const float middle = sdf(mid) / unit;
                // A full tile is skipped when its middle is about 5.5 pixels or more outside,
                // since even the nearest pixel centre then has no coverage. This rests on the
                // value changing no faster than the distance moved.
                if (middle - reach >= 0.5f + kMargin) continue;
                const bool inside = middle + reach <= -0.5f - kMargin;
                for (int y = ty; y < yEnd; ++y)
                    for (int x = tx; x < xEnd; ++x) {
                        const vec2 p((x + 0.5f) * unit - 1.0f, (y + 0.5f) * unit - 1.0f);
                        // Coverage falls from 1 to 0 across one pixel: half a pixel inside is
                        // full, on the edge 0.5, half a pixel outside nothing.
                        const float cover = inside ? 1.0f : std::clamp(0.5f - sdf(p) / unit, 0.0f, 1.0f);
                        if (cover <= 0.0f) continue;
                        const float a = color.a * cover;
                        vec4& d = _px[static_cast<size_t>(y) * _n + x];
                        // Source over destination with premultiplied colour, so one formula serves
                        // colour and alpha, and later shapes lie on top.
                        d = vec4(vec3(color) * a, a) + d * (1.0f - a);
                    }
            }
        }
    }
    // Blends a coverage bitmap of w x h bytes with its top left corner at pixel ox, oy. What falls
    // outside the picture is clipped.
    void Coverage(const std::vector<uint8_t>& cov, int w, int h, int ox, int oy, vec4 color) {
        if (SpriteAtlas::Measuring()) return;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int tx = ox + x, ty = oy + y;
                if (tx < 0 || ty < 0 || tx >= _n || ty >= _n) continue;
                const float a = color.a * cov[static_cast<size_t>(y) * w + x] / 255.0f;
                vec4& d = _px[static_cast<size_t>(ty) * _n + tx];
                d = vec4(vec3(color) * a, a) + d * (1.0f - a);
            }
    }
    Image ToImage() const {
        Image img;
        img.Width = img.Height = _n;
        img.Rgba.resize(static_cast<size_t>(_n) * _n * 4);
        if (SpriteAtlas::Measuring()) return img;  // only its size counts
        for (size_t i = 0; i < _px.size(); ++i) {
            const vec4 c = _px[i];
            // Image takes straight colour, so alpha is divided out again. Fully clear pixels have
            // none to recover and become black with zero alpha.
            const vec3 straight = c.a > 0.0f ? vec3(c) / c.a : vec3(0.0f);
            for (int k = 0; k < 3; ++k) img.Rgba[i * 4 + k] = static_cast<uint8_t>(std::lround(std::clamp(straight[k], 0.0f, 1.0f) * 255.0f));
            img.Rgba[i * 4 + 3] = static_cast<uint8_t>(std::lround(std::clamp(c.a, 0.0f, 1.0f) * 255.0f));
        }
        return img;
    }

private:
    using vec3 = glm::vec3;
    int _n;
    // Row by row from the top.
    std::vector<vec4> _px;
};

// Grows the shape by width for the outline and then paints the fill over it, so only a rim shows.
// At 96 pixels a width of 0.07 is about 3.4 pixels.
void Outlined(Painter& p, const std::function<float(vec2)>& sdf, vec4 fill, vec4 outline, float width = 0.07f) {
    p.Fill([&](vec2 q) { return sdf(q) - width; }, outline);
    p.Fill(sdf, fill);
}

Image Coin() {
    Painter p(kIcon);
    p.Fill([](vec2 q) { return Circle(q, {0, 0}, 0.93f); }, Hex(0xB7791F));
    p.Fill([](vec2 q) { return Circle(q, {0, 0}, 0.80f); }, Hex(0xFFC93C));
    // The absolute value turns a disc into a ring: radius 0.62 with 0.035 to either side, so 0.585
    // to 0.655.
    p.Fill([](vec2 q) { return std::fabs(Circle(q, {0, 0}, 0.62f)) - 0.035f; }, Hex(0xD69E2E));
    auto star = Star(0.42f, 0.18f);
    p.Fill([&](vec2 q) { return Polygon(q, star); }, Hex(0xE9A70F));
    p.Fill([](vec2 q) { return Circle(q, {-0.32f, -0.36f}, 0.14f); }, Hex(0xFFF5C2, 0.75f));
    return p.ToImage();
}

Image Gem() {
    Painter p(kIcon);
    const std::vector<vec2> outline{{-0.9f, -0.25f}, {-0.5f, -0.72f}, {0.5f, -0.72f}, {0.9f, -0.25f}, {0.0f, 0.92f}};
    // The whole silhouette is filled first; the facets below share its corners, so a hairline
    // between two of them shows gem colour and not a hole.
    Outlined(p, [&](vec2 q) { return Polygon(q, outline); }, Hex(0x26C6DA), Hex(0x00838F), 0.06f);
    const std::vector<vec2> table{{-0.5f, -0.72f}, {0.5f, -0.72f}, {0.3f, -0.25f}, {-0.3f, -0.25f}};
    const std::vector<vec2> left{{-0.9f, -0.25f}, {-0.3f, -0.25f}, {0.0f, 0.92f}};
    const std::vector<vec2> right{{0.3f, -0.25f}, {0.9f, -0.25f}, {0.0f, 0.92f}};
    const std::vector<vec2> leftTop{{-0.9f, -0.25f}, {-0.5f, -0.72f}, {-0.3f, -0.25f}};
    const std::vector<vec2> rightTop{{0.5f, -0.72f}, {0.9f, -0.25f}, {0.3f, -0.25f}};
    p.Fill([&](vec2 q) { return Polygon(q, table); }, Hex(0xB2EBF2));
    p.Fill([&](vec2 q) { return Polygon(q, leftTop); }, Hex(0x80DEEA));
    p.Fill([&](vec2 q) { return Polygon(q, rightTop); }, Hex(0x4DD0E1));
    p.Fill([&](vec2 q) { return Polygon(q, left); }, Hex(0x4DD0E1));
    p.Fill([&](vec2 q) { return Polygon(q, right); }, Hex(0x00ACC1));
    const std::vector<vec2> glint{{-0.38f, -0.62f}, {-0.12f, -0.62f}, {-0.28f, -0.38f}};
    p.Fill([&](vec2 q) { return Polygon(q, glint); }, Hex(0xFFFFFF, 0.85f));
    return p.ToImage();
}

Image StarIcon() {
    Painter p(kIcon);
    auto outer = Star(0.98f, 0.44f, {0.0f, 0.06f});
    auto inner = Star(0.80f, 0.36f, {0.0f, 0.06f});
    p.Fill([&](vec2 q) { return Polygon(q, outer); }, Hex(0xE58E00));
    p.Fill([&](vec2 q) { return Polygon(q, inner); }, Hex(0xFFD93B));
    return p.ToImage();
}

Image Clock(bool light) {
    Painter p(kIcon);
    const vec4 rim = light ? Hex(0xFFFFFF) : Hex(0x37474F);
    const vec4 face = light ? Hex(0x4FC3F7) : Hex(0xFFFFFF);
    const vec4 hand = light ? Hex(0xFFFFFF) : Hex(0x37474F);
    p.Fill([](vec2 q) { return Box(q, {0.0f, -0.9f}, {0.2f, 0.1f}, 0.05f); }, rim);
    p.Fill([](vec2 q) { return Circle(q, {0.0f, 0.08f}, 0.86f); }, rim);
    p.Fill([](vec2 q) { return Circle(q, {0.0f, 0.08f}, 0.68f); }, face);
    p.Fill([](vec2 q) { return Capsule(q, {0.0f, 0.08f}, {0.0f, -0.42f}, 0.07f); }, hand);
    p.Fill([](vec2 q) { return Capsule(q, {0.0f, 0.08f}, {0.34f, 0.2f}, 0.07f); }, hand);
    return p.ToImage();
}

Image Person() {
    Painter p(kIcon);
    // max intersects two shapes. The box reaches down to 1.0 but is cut at 0.92, so the outline,
    // grown by 0.07, ends at 0.99, inside the picture.
    auto body = [](vec2 q) { return std::max(Box(q, {0.0f, 0.55f}, {0.55f, 0.45f}, 0.4f), q.y - 0.92f); };
    auto head = [](vec2 q) { return Circle(q, {0.0f, -0.42f}, 0.33f); };
    auto both = [&](vec2 q) { return std::min(body(q), head(q)); };
    p.Fill([&](vec2 q) { return both(q) - 0.07f; }, Hex(0x1E3A5F));
    p.Fill(body, Hex(0x42A5F5));
    p.Fill(head, Hex(0xFFCC99));
    return p.ToImage();
}

Image Pin(uint32_t color) {
    Painter p(kIcon);
    const std::vector<vec2> tip{{-0.52f, -0.05f}, {0.52f, -0.05f}, {0.0f, 0.95f}};
    // min unites two shapes, here the round head and the pointed tip. As one shape they get a
    // single outline without a seam.
    auto shape = [&](vec2 q) { return std::min(Circle(q, {0.0f, -0.28f}, 0.62f), Polygon(q, tip)); };
    Outlined(p, shape, Hex(color), Hex(0x000000, 0.35f), 0.05f);
    p.Fill([](vec2 q) { return Circle(q, {0.0f, -0.28f}, 0.25f); }, Hex(0xFFFFFF));
    return p.ToImage();
}

Image AdBadge() {
    Painter p(kIcon);
    p.Fill([](vec2 q) { return Box(q, {0.0f, 0.0f}, {0.95f, 0.66f}, 0.22f); }, Hex(0x5E35B1));
    p.Fill([](vec2 q) { return Box(q, {0.0f, 0.0f}, {0.85f, 0.56f}, 0.16f); }, Hex(0x7E57C2));
    const std::vector<vec2> play{{-0.72f, -0.34f}, {-0.72f, 0.34f}, {-0.22f, 0.0f}};
    p.Fill([&](vec2 q) { return Polygon(q, play); }, Hex(0xFFFFFF));
    const float r = 0.065f;
    // One distance for both letters, so overlapping strokes count as one shape when blended.
    auto letters = [r](vec2 q) {
        float a = std::min(Capsule(q, {-0.08f, 0.3f}, {0.1f, -0.3f}, r), Capsule(q, {0.1f, -0.3f}, {0.28f, 0.3f}, r));
        a = std::min(a, Capsule(q, {0.0f, 0.1f}, {0.2f, 0.1f}, r));
        float d = Capsule(q, {0.44f, -0.3f}, {0.44f, 0.3f}, r);
        // Half a ring: the second term keeps only x >= 0.5. The two short bars on the next line
        // join it to the stem at 0.44.
        d = std::min(d, std::max(std::fabs(Circle(q, {0.5f, 0.0f}, 0.3f)) - r, 0.5f - q.x));
        d = std::min(d, std::min(Capsule(q, {0.44f, -0.3f}, {0.5f, -0.3f}, r), Capsule(q, {0.44f, 0.3f}, {0.5f, 0.3f}, r)));
        return std::min(a, d);
    };
    p.Fill(letters, Hex(0xFFFFFF));
    return p.ToImage();
}

Image Lock() {
    Painter p(kIcon);
    // Keeps the ring above y = -0.05 as an arch; the two capsules continue it downwards. The body
    // is painted later and hides their lower ends.
    p.Fill([](vec2 q) { return std::max(std::fabs(Circle(q, {0.0f, -0.25f}, 0.4f)) - 0.11f, q.y + 0.05f); }, Hex(0x90A4AE));
    p.Fill([](vec2 q) { return Capsule(q, {-0.4f, -0.25f}, {-0.4f, 0.1f}, 0.11f); }, Hex(0x90A4AE));
    p.Fill([](vec2 q) { return Capsule(q, {0.4f, -0.25f}, {0.4f, 0.1f}, 0.11f); }, Hex(0x90A4AE));
    p.Fill([](vec2 q) { return Box(q, {0.0f, 0.45f}, {0.66f, 0.48f}, 0.14f); }, Hex(0xF9A825));
    p.Fill([](vec2 q) { return Circle(q, {0.0f, 0.36f}, 0.13f); }, Hex(0x5D4037));
    p.Fill([](vec2 q) { return Capsule(q, {0.0f, 0.36f}, {0.0f, 0.64f}, 0.06f); }, Hex(0x5D4037));
    return p.ToImage();
}

Image Tick() {
    Painter p(kIcon);
    p.Fill([](vec2 q) { return Circle(q, {0, 0}, 0.9f); }, Hex(0x43A047));
    p.Fill([](vec2 q) { return std::min(Capsule(q, {-0.45f, 0.0f}, {-0.12f, 0.33f}, 0.11f),
                                        Capsule(q, {-0.12f, 0.33f}, {0.48f, -0.32f}, 0.11f)); },
           Hex(0xFFFFFF));
    return p.ToImage();
}

Image PolygonIcon(const std::vector<vec2>& v, uint32_t fill, uint32_t outline) {
    Painter p(kIcon);
    Outlined(p, [&](vec2 q) { return Polygon(q, v); }, Hex(fill), Hex(outline), 0.06f);
    return p.ToImage();
}

Image Diamond() {
    Painter p(kIcon);
    const std::vector<vec2> d{{0.0f, -0.95f}, {0.8f, 0.0f}, {0.0f, 0.95f}, {-0.8f, 0.0f}};
    const std::vector<vec2> in{{0.0f, -0.6f}, {0.5f, 0.0f}, {0.0f, 0.6f}, {-0.5f, 0.0f}};
    Outlined(p, [&](vec2 q) { return Polygon(q, d); }, Hex(0xAB47BC), Hex(0x6A1B9A), 0.06f);
    p.Fill([&](vec2 q) { return Polygon(q, in); }, Hex(0xE1BEE7));
    return p.ToImage();
}

Image Flag() {
    Painter p(kIcon);
    p.Fill([](vec2 q) { return Capsule(q, {-0.62f, -0.9f}, {-0.62f, 0.92f}, 0.07f); }, Hex(0x5D4037));
    p.Fill([](vec2 q) { return Box(q, {0.1f, -0.45f}, {0.68f, 0.42f}, 0.04f); }, Hex(0x212121));
    p.Fill([](vec2 q) { return Box(q, {0.1f, -0.45f}, {0.62f, 0.36f}, 0.02f); }, Hex(0xFFFFFF));
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 4; ++col) {
            // Only fields with an even sum are painted, and the white panel beneath shows as the
            // others. Centres are 0.31 and 0.36 apart, twice the half sizes, so the fields meet
            // exactly.
            if ((row + col) % 2) continue;
            const vec2 c(-0.36f + 0.31f * col, -0.63f + 0.36f * row);
            p.Fill([c](vec2 q) { return Box(q, c, {0.155f, 0.18f}, 0.0f); }, Hex(0x212121));
        }
    return p.ToImage();
}

Image Resource(int index) {
    // Distinct hue and shape per resource number.
    const float hue = std::fmod(static_cast<float>(index) * 0.618034f, 1.0f);
    // Each channel is a clamped ramp over the hue, then mixed with white by s and darkened by v.
    // Hue 0.618 gives r 0, g 0.29, b 1 before mixing, a blue.
    auto hsv = [](float h, float s, float v) {
        const float r = std::clamp(std::fabs(h * 6.0f - 3.0f) - 1.0f, 0.0f, 1.0f);
        const float g = std::clamp(2.0f - std::fabs(h * 6.0f - 2.0f), 0.0f, 1.0f);
        const float b = std::clamp(2.0f - std::fabs(h * 6.0f - 4.0f), 0.0f, 1.0f);
        return vec4(glm::mix(glm::vec3(1.0f), glm::vec3(r, g, b), s) * v, 1.0f);
    };
    Painter p(kResourceIcon);
    std::function<float(vec2)> shape;
    switch (index % 4) {
        case 0: shape = [](vec2 q) { return Circle(q, {0, 0}, 0.8f); }; break;
        case 1: shape = [](vec2 q) { return Box(q, {0, 0}, {0.72f, 0.72f}, 0.2f); }; break;
        case 2: {
            auto tri = Regular(3, 0.9f, -1.5707963f);
            // The corners are captured by copy because shape is called after this block has ended.
            // Looking up a point 0.12 higher moves the triangle down by 0.12, nearer the middle,
            // and the 0.06 rounds its corners.
            shape = [tri](vec2 q) { return Polygon(q + vec2(0.0f, -0.12f), tri) - 0.06f; };
            break;
        }
        default: {
            auto hex = Regular(6, 0.86f, 0.0f);
            shape = [hex](vec2 q) { return Polygon(q, hex); };
        }
    }
    // The dark rim goes first, 0.08 larger, and the bright body covers all but its edge.
    p.Fill([&](vec2 q) { return shape(q) - 0.08f; }, hsv(hue, 0.85f, 0.45f));
    p.Fill(shape, hsv(hue, 0.7f, 0.95f));
    p.Fill([&](vec2 q) { return std::max(shape(q) + 0.22f, -(q.x + q.y) - 0.2f); }, vec4(1.0f, 1.0f, 1.0f, 0.35f));
    return p.ToImage();
}

Image Shape(int size, float radius) {
    Painter p(size);
    p.Fill([radius](vec2 q) { return Box(q, {0, 0}, {1.0f, 1.0f}, radius); }, vec4(1.0f));
    return p.ToImage();
}
}  // namespace

SpriteAtlas& SpriteAtlas::Default() {
    // Room for the painted HUD, windows and event pictures together.
    static SpriteAtlas atlas(2048);
    return atlas;
}

namespace {
// The painting pass under way (main thread only): measuring, or painting into measured places.
enum class Pass { None, Measure, Paint };
// Atlas tells Add whether the pass belongs to it, since another atlas may be added to meanwhile.
// Job is a Painting, which Add casts back.
struct PassState {
    Pass Kind = Pass::None;
    const void* Atlas = nullptr;
    void* Job = nullptr;  // the painting whose pictures are being added
    size_t Next = 0;      // the slot the next painted picture goes to
};
// One state for all atlases, which lets the Painter ask for the pass without knowing an atlas.
PassState& CurrentPass() {
    static PassState pass;
    return pass;
}
}  // namespace

SpriteAtlas::SpriteAtlas(int size) : _size(size) {
    // The pixels are made when the first picture is drawn into them (a run that never draws a
    // frame may never need them).
    _texture = std::make_shared<Texture>(Image{}, "SpriteAtlas");
    // Set before the first painting is added. Both callbacks capture this, so the destructor has
    // to deal with them before the atlas goes.
    _texture->SetRemake([this] { return Repaint(); });
    AddPainted([this] { PaintDefaults(); });
}

SpriteAtlas::~SpriteAtlas() {
    // A texture that outlives the atlas gets its pictures now, and keeps them: nothing can paint
    // them again once the atlas is gone. One that dies with it needs none.
    if (_texture.use_count() > 1) {
        (void)_texture->GetImage();
        _texture->SetRemake(nullptr);
    } else {
        _texture->DrawBeforeRead(nullptr);
    }
}

bool SpriteAtlas::Measuring() { return CurrentPass().Kind == Pass::Measure; }

// Runs paint at once to measure, so sprites, names and UVs exist on return even if no pixel is
// drawn yet. The function is kept and called again for each drawing, so whatever it captures has
// to live as long as the atlas.
void SpriteAtlas::AddPainted(std::function<void()> paint) {
    auto& pass = CurrentPass();
    if (pass.Kind != Pass::None) {
        // A painting that starts another: the inner one is painted at once, in its turn.
        const PassState outer = pass;
        pass = {};
        paint();
        pass = outer;
        return;
    }
    _pending.push_back({std::move(paint), {}});
    // Slots of this painting are filled by Add through the pointer, in the order the pictures
    // come.
    pass = {Pass::Measure, this, &_pending.back(), 0};
    _pending.back().Paint();
    pass = {};
    if (!_texture->HoldsPixels()) {
        // The GPU has the pixels and the CPU let them go: these pictures are painted now and
        // sent by themselves.
        PaintPending();
        return;
    }
    // One hook is enough, because it paints everything pending by then.
    if (!_texture->HasDrawBeforeRead()) _texture->DrawBeforeRead([this] { PaintPending(); });
}

Image& SpriteAtlas::Pixels() {
    // During Repaint the pictures go into a separate image, and the texture that asked for it is
    // not edited.
    if (_repaintTarget) return *_repaintTarget;
    Image& img = _texture->EditImage();
    if (img.Rgba.empty())
        img.Rgba.assign(static_cast<size_t>(img.Width) * static_cast<size_t>(img.Height) * static_cast<size_t>(img.Channels), 0);
    return img;
}

// Runs the function a second or later time with the slot counter back at zero; Add finds each
// place by that counter. The count is read before the pass is cleared.
void SpriteAtlas::Paint(Painting& painting) {
    auto& pass = CurrentPass();
    pass = {Pass::Paint, this, &painting, 0};
    painting.Paint();
    const size_t painted = pass.Next;
    pass = {};
    if (painted != painting.Slots.size())
        Log::Error("[SpriteAtlas] A painting added {} of its {} pictures the second time; the rest stay blank", painted,
                   painting.Slots.size());
}

void SpriteAtlas::PaintPending() {
    if (_texture->HoldsPixels()) (void)Pixels();  // a read gets whole pixels even when nothing was drawn into them yet
    // Taken out first, so a painting added meanwhile goes to a new list and does not disturb this
    // loop. Afterwards each one moves to _painted, from where Repaint can run it again.
    auto pending = std::move(_pending);
    _pending.clear();
    for (auto& painting : pending) {
        Paint(painting);
        _painted.push_back(std::move(painting));
    }
}

// Rebuilds the whole picture from the paintings already drawn and the kept copies. Places come
// from the slots and were fixed earlier, so existing UVs still fit.
Image SpriteAtlas::Repaint() {
    Image image;
    image.Width = _texture->Width();
    image.Height = _texture->Height();
    image.Rgba.assign(static_cast<size_t>(image.Width) * static_cast<size_t>(image.Height) * 4, 0);
    _repaintTarget = &image;
    for (auto& painting : _painted) Paint(painting);
    for (const auto& kept : _kept) Copy(kept.Picture, kept.X, kept.Y);
    _repaintTarget = nullptr;
    return image;
}

// Sends the picture straight to the texture when the CPU no longer holds pixels; otherwise it
// copies row by row. Four bytes per pixel are assumed, and callers check that.
void SpriteAtlas::Copy(const Image& picture, int x, int y) {
    if (!_repaintTarget && !_texture->HoldsPixels()) {
        _texture->Patch(x, y, picture);
        return;
    }
    Image& img = Pixels();
    for (int j = 0; j < picture.Height; ++j)
        std::copy_n(picture.Pixel(0, j), picture.Width * 4, img.Pixel(x, y + j));
}

void SpriteAtlas::FitTexture() {
    const int w = Texture::FitSize(_usedWidth, _size, false), h = Texture::FitSize(_usedHeight, _size, true);
    if (w == _texture->Width() && h == _texture->Height()) return;
    _texture->Grow(w, h);
    // Sprite UVs are fractions of the full room and stay as they are when the texture grows. With
    // a room of 2048 and a texture 512 high the scale is 4: y = 256 gives 0.125 * 4 = 0.5, which
    // is 256/512.
    _texture->UvScale = {static_cast<float>(_size) / static_cast<float>(w), static_cast<float>(_size) / static_cast<float>(h)};
}

// Fills rows from left to right. In an empty atlas an 8 x 8 picture gets 2, 2 and moves the pen to
// 12; a 64 x 64 one then gets 14, 2 and moves it to 80. A row that is full is closed at its
// tallest picture, and space left in it is not used again.
bool SpriteAtlas::Allocate(int w, int h, int& x, int& y) {
    if (_penX + w + 2 * kPad > _size) {
        _penX = 0;
        _penY += _rowHeight + 2 * kPad;
        _rowHeight = 0;
    }
    if (_penY + h + 2 * kPad > _size || w + 2 * kPad > _size) return false;
    x = _penX + kPad;
    y = _penY + kPad;
    _penX += w + 2 * kPad;
    _rowHeight = std::max(_rowHeight, h);
    _usedWidth = std::max(_usedWidth, _penX);
    _usedHeight = std::max(_usedHeight, _penY + h + 2 * kPad);
    // Before returning, so the texture already covers the place when the caller copies into it.
    FitTexture();
    return true;
}

// Has three ways through: painting fills a slot made earlier, measuring reserves a slot and
// creates the sprite, and outside a pass it does both at once. False means no place or, when
// painting, no match.
bool SpriteAtlas::Add(const Image& picture, std::string name, int index, std::string_view sheet, glm::vec4 border) {
    auto& pass = CurrentPass();
    const bool inPass = pass.Kind != Pass::None && pass.Atlas == this;
    if (inPass && pass.Kind == Pass::Paint) {
        // The measured picture again, now painted: into the place it was given.
        auto& slots = static_cast<Painting*>(pass.Job)->Slots;
        const size_t at = pass.Next;
        // Compared by name and size, since a larger picture would run over its neighbours. On a
        // mismatch Next stays, so an extra picture is passed over and the following one can still
        // match.
        if (at >= slots.size() || slots[at].Name != name || slots[at].Width != picture.Width ||
            slots[at].Height != picture.Height) {
            Log::Error("[SpriteAtlas] Picture {} came out differently when painted; left blank", name);
            return false;
        }
        ++pass.Next;
        if (slots[at].Placed && picture.Valid() && picture.Channels == 4) Copy(picture, slots[at].X, slots[at].Y);
        // Ends here without creating a sprite: pointers handed out after measuring stay the valid
        // ones.
        return slots[at].Placed;
    }
    int x = 0, y = 0;
    if (picture.Width <= 0 || picture.Height <= 0 || !Allocate(picture.Width, picture.Height, x, y)) {
        Log::Error("[SpriteAtlas] No room for sprite {} of {}x{}: the {}x{} atlas is full", name, picture.Width,
                   picture.Height, _size, _size);
        // A picture without room still takes a slot, or every later one would be compared with the
        // wrong slot when painted.
        if (inPass) static_cast<Painting*>(pass.Job)->Slots.push_back({name, 0, 0, picture.Width, picture.Height, false});
        return false;
    }
    if (inPass) {
        static_cast<Painting*>(pass.Job)->Slots.push_back({name, x, y, picture.Width, picture.Height, true});
    } else if (picture.Valid() && picture.Channels == 4) {
        Copy(picture, x, y);
        // No function can make this picture again, so a copy is kept for Repaint.
        _kept.push_back({x, y, picture});
    }
    // Held by pointer, so the raw pointers in the name and sheet tables survive growth of the
    // list.
    auto sprite = std::make_unique<Sprite>();
    const float s = static_cast<float>(_size);
    sprite->Name = name;
    sprite->Uv = {x / s, y / s, (x + picture.Width) / s, (y + picture.Height) / s};
    sprite->Size = {static_cast<float>(picture.Width), static_cast<float>(picture.Height)};
    sprite->Border = border;
    sprite->Atlas = _texture.get();
    const Sprite* raw = sprite.get();
    _sprites.push_back(std::move(sprite));
    // A name used again now leads to the new sprite; the old one stays in the list, so pointers to
    // it remain valid.
    _byName[name] = raw;
    if (index >= 0) {
        auto& list = _sheets[std::string(sheet)];
        // Indices may come in any order. Gaps hold null, which Get passes on; a negative index
        // means no sheet entry.
        if (static_cast<size_t>(index) >= list.size()) list.resize(static_cast<size_t>(index) + 1, nullptr);
        list[static_cast<size_t>(index)] = raw;
    }
    return true;
}

bool SpriteAtlas::AddPng(const std::string& path, std::string name, int index, std::string_view sheet) {
    int w = 0, h = 0, channels = 0;
    // The last argument asks for four channels whatever the file has, which makes the copy below w
    // * h * 4 bytes long.
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data) {
        Log::Error("[SpriteAtlas] Cannot read picture {}", path);
        return false;
    }
    Image img;
    img.Width = w;
    img.Height = h;
    img.Rgba.assign(data, data + static_cast<size_t>(w) * h * 4);
    stbi_image_free(data);
    return Add(img, std::move(name), index, sheet);
}

// Gives a sprite a second name. An existing name is never redirected: the result is true if it
// already means this sprite, and false if it means another or if the target is unknown.
bool SpriteAtlas::AddAlias(std::string alias, std::string_view existing) {
    const Sprite* sprite = Find(existing);
    if (!sprite) return false;
    auto [it, added] = _byName.emplace(std::move(alias), sprite);
    return added || it->second == sprite;
}

// Null for an unknown sheet, an index outside it or a gap in it, so callers have to test.
const Sprite* SpriteAtlas::Get(int index, std::string_view sheet) const {
    auto it = _sheets.find(std::string(sheet));
    if (it == _sheets.end() || index < 0 || static_cast<size_t>(index) >= it->second.size()) return nullptr;
    return it->second[static_cast<size_t>(index)];
}

const Sprite* SpriteAtlas::Find(std::string_view name) const {
    auto it = _byName.find(std::string(name));
    return it == _byName.end() ? nullptr : it->second;
}

// Runs for measuring and again for each drawing, so it must not depend on anything that changes
// between runs.
void SpriteAtlas::PaintDefaults() {
    Image white;
    white.Width = white.Height = 8;
    white.Rgba.assign(8 * 8 * 4, 255);
    Add(white, "white");
    Add(Shape(64, 1.0f), "circle");
    // Corners of 0.6 * 32 = 19.2 pixels lie inside the border of 22; for the button it is 28.8
    // inside 30. The middle can then be stretched without bending them.
    Add(Shape(64, 0.6f), "panel_rounded", -1, {}, glm::vec4(22.0f));
    Add(Shape(64, 0.9f), "button", -1, {}, glm::vec4(30.0f));

    Add(Coin(), "coin", 0);
    Add(Person(), "passenger", 1);
    Add(Clock(false), "timer", 2);
    Add(StarIcon(), "star", 3);
    Add(Pin(0xE53935), "pin", 4);
    Add(AdBadge(), "ad", 5);
    Add(Lock(), "lock", 6);
    Add(Tick(), "tick", 7);
    Add(PolygonIcon({{0.15f, -0.95f}, {-0.55f, 0.1f}, {-0.05f, 0.1f}, {-0.2f, 0.95f}, {0.55f, -0.15f}, {0.05f, -0.15f}},
                    0xFFD54F, 0xF57F17),
        "lightning", 8);
    Add(PolygonIcon({{0.0f, -0.9f}, {0.75f, -0.1f}, {0.3f, -0.1f}, {0.3f, 0.85f}, {-0.3f, 0.85f}, {-0.3f, -0.1f}, {-0.75f, -0.1f}},
                    0x66BB6A, 0x2E7D32),
        "arrow_up", 9);
    Add(Gem(), "gem", 10);
    Add(PolygonIcon({{0.9f, 0.0f}, {0.1f, -0.75f}, {0.1f, -0.3f}, {-0.85f, -0.3f}, {-0.85f, 0.3f}, {0.1f, 0.3f}, {0.1f, 0.75f}},
                    0xFFA726, 0xE65100),
        "travel", 11);
    Add(Pin(0x43A047), "you_are_here", 12);
    Add(Clock(true), "timer_light", 13);
    Add(Diamond(), "score", 14);
    Add(Flag(), "flag", 15);

    const std::string sheet(kResourceSheet);
    for (int i = 0; i < kResourceIconCount; ++i) {
        const std::string name = sheet + "_" + std::to_string(i);
        // Numbers 0 and 18 reuse the coin and gem at 96 pixels; the rest are painted at 64. Names
        // run from the sheet name with _0 to _46.
        if (i == 0)
            Add(Coin(), name, i, sheet);
        else if (i == 18)
            Add(Gem(), name, i, sheet);
        else
            Add(Resource(i), name, i, sheet);
    }
}

}  // namespace Engine
