#include "ui/look/UiPainter.h"

#include "platform/text/SpriteAtlas.h"

#include <algorithm>
#include <cmath>

namespace Game::Runtime::UI {

using glm::vec2;
using glm::vec4;

namespace {
// A share of 0..1 as a byte, rounded to nearest with halves up: what std::lround gives for these
// values (the sum is exact in double), without a library call per channel.
uint8_t ToByte(float share) {
    return static_cast<uint8_t>(static_cast<int>(static_cast<double>(std::clamp(share, 0.0f, 1.0f) * 255.0f) + 0.5));
}
}  // namespace

// While the atlas only measures its pictures, nothing is painted: only the size counts.
UiPainter::UiPainter(int width, int height)
    : _w(width),
      _h(height),
      _measuring(Engine::SpriteAtlas::Measuring()),
      _px(_measuring ? 0 : static_cast<size_t>(width) * static_cast<size_t>(height), vec4(0.0f)) {}

void UiPainter::Blend(int x, int y, vec4 color, float cover) {
    const float a = color.a * cover;
    if (a <= 0.0f) return;
    vec4& d = _px[static_cast<size_t>(y) * static_cast<size_t>(_w) + static_cast<size_t>(x)];
    d = vec4(glm::vec3(color) * a, a) + d * (1.0f - a);
}

// Shapes are distances (they change by at most a pixel per pixel), so one look at the middle of a
// tile tells when the whole tile is clear of the shape or deep inside it: most of a picture is
// either, and only the tiles along an edge are worked out pixel by pixel. For true distances this
// paints what a pixel-by-pixel fill paints; a shape that is steeper somewhere (a hard cut) may
// differ in a stray edge pixel.
template <typename ColorOfRow>
void UiPainter::Cover(const Shape& shape, ColorOfRow colorOfRow) {
    if (_measuring) return;
    constexpr int kTile = 8;
    constexpr float kMargin = 0.05f;  // rounding of the shapes' arithmetic
    for (int ty = 0; ty < _h; ty += kTile) {
        const int yEnd = std::min(ty + kTile, _h);
        for (int tx = 0; tx < _w; tx += kTile) {
            const int xEnd = std::min(tx + kTile, _w);
            const vec2 half(0.5f * static_cast<float>(xEnd - tx - 1), 0.5f * static_cast<float>(yEnd - ty - 1));
            const float reach = glm::length(half);
            const float middle = shape(vec2(static_cast<float>(tx + xEnd), static_cast<float>(ty + yEnd)) * 0.5f);
            if (middle - reach >= 0.5f + kMargin) continue;
            const bool inside = middle + reach <= -0.5f - kMargin;
            for (int y = ty; y < yEnd; ++y) {
                const vec4 color = colorOfRow(y);
                for (int x = tx; x < xEnd; ++x) {
                    const float cover =
                        inside ? 1.0f : std::clamp(0.5f - shape(vec2(x + 0.5f, y + 0.5f)), 0.0f, 1.0f);
                    if (cover > 0.0f) Blend(x, y, color, cover);
                }
            }
        }
    }
}

void UiPainter::Fill(const Shape& shape, vec4 color) {
    Cover(shape, [color](int) { return color; });
}

void UiPainter::FillGradient(const Shape& shape, vec4 top, vec4 bottom, float y0, float y1) {
    Cover(shape, [=](int y) {
        const float t = y1 > y0 ? std::clamp((y + 0.5f - y0) / (y1 - y0), 0.0f, 1.0f) : 0.0f;
        return top + (bottom - top) * t;
    });
}

void UiPainter::Stroke(const Shape& shape, float width, vec4 color) {
    Fill([&shape, width](vec2 p) {
        const float d = shape(p);
        return std::max(d, -(d + width));
    },
         color);
}

Engine::Image UiPainter::Finish() const {
    Engine::Image image;
    image.Width = _w;
    image.Height = _h;
    image.Rgba.resize(static_cast<size_t>(_w) * static_cast<size_t>(_h) * 4);
    for (size_t i = 0; i < _px.size(); ++i) {  // none while measuring
        const vec4 p = _px[i];
        if (!(p.a > 0.0f)) {  // untouched: clear white, the bulk of most pictures
            for (int c = 0; c < 3; ++c) image.Rgba[i * 4 + static_cast<size_t>(c)] = 255;
            image.Rgba[i * 4 + 3] = ToByte(p.a);
            continue;
        }
        const vec4 straight = p.a > 0.0f ? vec4(glm::vec3(p) / p.a, p.a) : vec4(1.0f, 1.0f, 1.0f, 0.0f);
        for (int c = 0; c < 4; ++c) image.Rgba[i * 4 + static_cast<size_t>(c)] = ToByte(straight[c]);
    }
    return image;
}

float UiPainter::RoundedBox(vec2 p, vec2 min, vec2 max, float radius) {
    const vec2 centre = (min + max) * 0.5f;
    const vec2 half = (max - min) * 0.5f;
    const vec2 q = glm::abs(p - centre) - half + vec2(radius);
    return glm::length(glm::max(q, vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float UiPainter::Circle(vec2 p, vec2 centre, float radius) { return glm::length(p - centre) - radius; }

float UiPainter::Capsule(vec2 p, vec2 a, vec2 b, float radius) {
    const vec2 pa = p - a, ba = b - a;
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - radius;
}

float UiPainter::Polygon(vec2 p, const std::vector<vec2>& v) {
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1.0f;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        const vec2 e = v[j] - v[i], w = p - v[i];
        const vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
        d = std::min(d, glm::dot(b, b));
        const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

}  // namespace Game::Runtime::UI
