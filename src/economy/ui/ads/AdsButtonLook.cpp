/*
 * Draws the icons from distance functions, which are negative inside a shape and positive outside.
 * Small helpers join, cut and outline the basic shapes, and PaintIcon fills the result in layers
 * and adds it to the default atlas under its name. Install hands the atlas one callback that
 * paints the whole set. Coordinates are pixels with y growing downwards.
 */
#include "economy/ui/ads/AdsButtonLook.h"

#include "platform/text/SpriteAtlas.h"
#include "ui/look/UiPainter.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Game::Runtime::UI {

namespace {

using glm::vec2;
using glm::vec4;
using P = UiPainter;

// The smaller distance wins, so a point inside either shape is inside the result.
float Union(float a, float b) { return std::min(a, b); }
// Negating b turns it inside out; the larger value then keeps only the part of a that lies outside
// b.
float Cut(float a, float b) { return std::max(a, -b); }
// Here w is half the thickness of the band: r 24 and w 5 cover the radii from 19 to 29.
float RingShape(vec2 p, vec2 c, float r, float w) { return std::fabs(P::Circle(p, c, r)) - w; }

// White on a dark rim with a soft shadow, like the HUD's other icons.
void PaintIcon(const std::string& name, const UiPainter::Shape& shape) {
    constexpr int size = 80;
    UiPainter painter(size, size);
    // Later fills cover earlier ones, so the order is shadow, rim, white. Subtracting 3 grows the
    // shape by 3 px, and the shadow also sits 3 px lower. Shapes need that margin on the canvas:
    // the bolt's tip at y 74 plus 3 and 3 just reaches 80.
    painter.Fill([&](vec2 q) { return shape(q - vec2(0.0f, 3.0f)) - 3.0f; }, vec4(0.0f, 0.0f, 0.0f, 0.25f));
    painter.Fill([&](vec2 q) { return shape(q) - 3.0f; }, vec4(0.1f, 0.14f, 0.24f, 0.9f));
    painter.Fill(shape, vec4(1.0f));
    Engine::SpriteAtlas::Default().Add(painter.Finish(), name);
}

}  // namespace

void AdsButtonLook::Install() {
    static bool installed = false;
    if (installed) return;
    // Set before the callback is registered, so later calls add no second one.
    installed = true;
    // Painted from constants alone, so the pixels can wait for the first frame drawn.
    Engine::SpriteAtlas::Default().AddPainted([] {
        const vec2 c(40.0f, 40.0f);
        PaintIcon("ads_icons/speed", [](vec2 p) {
            auto chevron = [p](float x) {
                // The slant is the same on both sides, so each arm is 14 px wide at every height.
                // Starting the two chevrons 24 px apart leaves a 10 px gap between them.
                return P::Polygon(p, {{x, 16.0f}, {x + 14.0f, 16.0f}, {x + 30.0f, 40.0f}, {x + 14.0f, 64.0f}, {x, 64.0f}, {x + 16.0f, 40.0f}});
            };
            return Union(chevron(12.0f), chevron(36.0f));
        });
        PaintIcon("ads_icons/capacity", [](vec2 p) {
            auto person = [p](float x, float s) {
                // The scale s shrinks the head and the body's width, but bodies always span y 40
                // to 66. The head's centre moves down as s falls, to stay near the shoulders: y 26
                // at 1.0 and 27.6 at 0.8.
                return Union(P::Circle(p, {x, 26.0f * s + (1.0f - s) * 34.0f}, 9.0f * s),
                             P::RoundedBox(p, {x - 14.0f * s, 40.0f}, {x + 14.0f * s, 66.0f}, 9.0f * s));
            };
            return Union(Union(person(22.0f, 0.8f), person(58.0f, 0.8f)), person(40.0f, 1.0f));
        });
        PaintIcon("ads_icons/income", [c](vec2 p) {
            const float coin = RingShape(p, c, 24.0f, 5.0f);
            // The bar reaches 16 px above and below the centre and the ring's inner radius is 19,
            // which leaves 3 px between them.
            const float mark = P::RoundedBox(p, {35.0f, 24.0f}, {45.0f, 56.0f}, 3.0f);
            return Union(coin, mark);
        });
        PaintIcon("ads_icons/boarding", [](vec2 p) {
            // The centre sits 4 px below the canvas middle to make room for the knob. The dial's
            // outer edge starts at y 16.5, just under the knob's end at 16.
            const vec2 o(40.0f, 44.0f);
            const float dial = RingShape(p, o, 23.0f, 4.5f);
            const float top = P::RoundedBox(p, {33.0f, 8.0f}, {47.0f, 16.0f}, 2.0f);
            const float hand = Union(P::Capsule(p, o, {40.0f, 28.0f}, 3.5f), P::Capsule(p, o, {52.0f, 50.0f}, 3.5f));
            return Union(Union(dial, top), hand);
        });
        PaintIcon("ads_icons/discount", [](vec2 p) {
            const float tag = P::Polygon(p, {{14.0f, 14.0f}, {42.0f, 14.0f}, {68.0f, 40.0f}, {42.0f, 66.0f}, {14.0f, 40.0f}});
            // The rim's growth narrows the hole as well, from radius 6 in the white layer to 3 in
            // the dark one.
            return Cut(tag, P::Circle(p, {28.0f, 28.0f}, 6.0f));
        });
        PaintIcon("ads_icons/all_income", [](vec2 p) {
            // The three bars share a base at y 68 and are 20, 30 and 40 px tall.
            float bars = P::RoundedBox(p, {12.0f, 48.0f}, {24.0f, 68.0f}, 2.0f);
            bars = Union(bars, P::RoundedBox(p, {30.0f, 38.0f}, {42.0f, 68.0f}, 2.0f));
            bars = Union(bars, P::RoundedBox(p, {48.0f, 28.0f}, {60.0f, 68.0f}, 2.0f));
            const float arrow = Union(P::Capsule(p, {14.0f, 36.0f}, {56.0f, 12.0f}, 3.5f),
                                      P::Polygon(p, {{50.0f, 4.0f}, {70.0f, 8.0f}, {60.0f, 24.0f}}));
            return Union(bars, arrow);
        });
        PaintIcon("ads_icons/nitro", [](vec2 p) {
            return P::Polygon(p, {{46.0f, 6.0f}, {18.0f, 46.0f}, {36.0f, 46.0f}, {30.0f, 74.0f}, {62.0f, 32.0f}, {44.0f, 32.0f}});
        });
        PaintIcon("ads_icons/magnet", [](vec2 p) {
            // The box removes the ring's lower half. The remaining band spans radii 11 to 25
            // around x 40, so its ends cover x 15 to 29 and 51 to 65, exactly where the legs
            // continue.
            const float u = Cut(RingShape(p, {40.0f, 36.0f}, 18.0f, 7.0f), P::RoundedBox(p, {10.0f, 36.0f}, {70.0f, 70.0f}, 0.0f));
            const float legs = Union(P::RoundedBox(p, {15.0f, 36.0f}, {29.0f, 62.0f}, 1.0f),
                                     P::RoundedBox(p, {51.0f, 36.0f}, {65.0f, 62.0f}, 1.0f));
            return Union(u, legs);
        });
        PaintIcon("ads_icons/money_bonus", [](vec2 p) {
            // Cuts a groove between radii 7.5 and 10.5 into a solid disc.
            auto coin = [p](vec2 o) { return Cut(P::Circle(p, o, 15.0f), RingShape(p, o, 9.0f, 1.5f)); };
            return Union(Union(coin({28.0f, 50.0f}), coin({52.0f, 50.0f})), coin({40.0f, 28.0f}));
        });
        {
            // The ring bypasses PaintIcon: it has a larger canvas and a single white layer. Its
            // outer radius of 63 stays 1 px inside the edge.
            constexpr int size = 128;
            UiPainter painter(size, size);
            painter.Fill([](vec2 p) { return RingShape(p, {64.0f, 64.0f}, 58.0f, 5.0f); }, vec4(1.0f));
            Engine::SpriteAtlas::Default().Add(painter.Finish(), std::string(Ring));
        }
    });
}

}  // namespace Game::Runtime::UI
