/*
 * Paints six sprites from distance functions, which are negative inside a shape, and registers
 * them under the names in the header. Each block sets up a painter, lays its fills from back to
 * front and hands the result to Add. Taking the absolute distance and subtracting a width turns an
 * outline into a stroke, which is how the rims and rings are made.
 */
#include "ui/tutorial/TutorialSprites.h"

#include "platform/text/SpriteAtlas.h"
#include "ui/look/UiLook.h"
#include "ui/look/UiPainter.h"

#include <cmath>
#include <string>

namespace Game::Runtime::UI {

using glm::vec2;
using glm::vec4;

namespace {

constexpr vec4 kGlow{1.0f, 0.87f, 0.35f, 1.0f};

// The border sets the slices of a stretchable sprite; only Frame passes one.
void Add(UiPainter& painter, std::string_view name, vec4 border = vec4(0.0f)) {
    Engine::SpriteAtlas::Default().Add(painter.Finish(), std::string(name), -1, {}, border);
}

}  // namespace

void TutorialSprites::Install() {
    // Later calls return at once, so the sprites are registered a single time.
    static bool installed = false;
    if (installed) return;
    installed = true;
    UiLook::Install();
    // Painted from constants alone, so the pixels can wait for the first frame drawn.
    Engine::SpriteAtlas::Default().AddPainted([] {
        {
            constexpr int n = 128;
            UiPainter painter(n, n);
            const vec2 c(n * 0.5f);
            // The faint halo covers radii 52 to 64, just reaching the edge of the 128-pixel image;
            // the bright rim on top covers 55 to 61.
            painter.Fill([c](vec2 p) { return std::fabs(UiPainter::Circle(p, c, 58.0f)) - 6.0f; }, vec4(kGlow.r, kGlow.g, kGlow.b, 0.35f));
            painter.Fill([c](vec2 p) { return std::fabs(UiPainter::Circle(p, c, 58.0f)) - 3.0f; }, kGlow);
            Add(painter, Ring);
        }
        {
            constexpr int n = 96;
            UiPainter painter(n, n);
            auto box = [](vec2 p) { return UiPainter::RoundedBox(p, {8.0f, 8.0f}, {n - 8.0f, n - 8.0f}, 34.0f); };
            painter.Fill([box](vec2 p) { return std::fabs(box(p)) - 6.0f; }, vec4(kGlow.r, kGlow.g, kGlow.b, 0.35f));
            painter.Fill([box](vec2 p) { return std::fabs(box(p)) - 3.0f; }, kGlow);
            // The corners end 8 + 34 = 42 pixels in, so a border of 44 keeps them whole and leaves
            // 8 of the 96 pixels to stretch.
            Add(painter, Frame, vec4(44.0f));
        }
        {
            constexpr int n = 128;
            UiPainter painter(n, n);
            const vec2 c(n * 0.5f);
            painter.Fill([c](vec2 p) { return UiPainter::Circle(p, c, 60.0f); }, vec4(1.0f, 1.0f, 1.0f, 0.22f));
            painter.Fill([c](vec2 p) { return std::fabs(UiPainter::Circle(p, c, 56.0f)) - 5.0f; }, vec4(1.0f, 1.0f, 1.0f, 0.9f));
            Add(painter, HoldRing);
        }
        {
            // A figure of eight lying on its side, the way the hand sweeps.
            constexpr int w = 256, h = 128;
            UiPainter painter(w, h);
            auto eight = [](vec2 p) {
                const float left = std::fabs(UiPainter::Circle(p, {76.0f, 64.0f}, 48.0f));
                const float right = std::fabs(UiPainter::Circle(p, {180.0f, 64.0f}, 48.0f));
                // The left circle ends at x 124 and the right one starts at 132; strokes reaching
                // 5 pixels either side overlap from 127 to 129 and join the loops.
                return std::min(left, right) - 5.0f;
            };
            painter.Fill(eight, vec4(1.0f, 1.0f, 1.0f, 0.55f));
            Add(painter, Trail);
        }
        {
            constexpr int n = 96;
            UiPainter painter(n, n);
            const vec2 c(n * 0.5f);
            // A dashed ring: eight short arcs.
            painter.Fill([c](vec2 p) {
                const vec2 d = p - c;
                const float ring = std::fabs(glm::length(d) - 40.0f) - 5.0f;
                // The angle is counted in eighths of a turn, so the distance to the nearest whole
                // number runs from 0 to 0.5. Up to 0.3 is kept, giving arcs of 27 degrees with
                // gaps of 18; the factor 30 brings that fraction close to pixels, as an eighth of
                // the ring is about 31 long.
                const float a = std::atan2(d.y, d.x) / 6.2831853f * 8.0f;
                const float gap = (std::fabs(a - std::round(a)) - 0.3f) * 30.0f;
                return std::max(ring, gap);
            }, kGlow);
            painter.Fill([c](vec2 p) { return UiPainter::Circle(p, c, 12.0f); }, kGlow);
            Add(painter, Dash);
        }
        {
            constexpr int n = 96;
            UiPainter painter(n, n);
            auto arrow = [](vec2 p) {
                return UiPainter::Polygon(p, {{48.0f, 88.0f}, {88.0f, 44.0f}, {64.0f, 44.0f}, {64.0f, 8.0f},
                                              {32.0f, 8.0f}, {32.0f, 44.0f}, {8.0f, 44.0f}});
            };
            // Subtracting 4 grows the arrow by 4 pixels; painted first, it shows as a dark rim
            // around the bright one.
            painter.Fill([arrow](vec2 p) { return arrow(p) - 4.0f; }, vec4(0.1f, 0.14f, 0.24f, 0.9f));
            painter.Fill(arrow, kGlow);
            Add(painter, Arrow);
        }
    });
}

}  // namespace Game::Runtime::UI
