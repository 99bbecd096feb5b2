/*
 * Draws each emotion icon in code as a 96 by 96 image and hands it to the default sprite atlas.
 * Get calls Install, whose first call registers one painting callback; that callback runs Paint
 * for each enum value and stores the result under SpriteName, the same key that Get looks up.
 * Paint layers its shapes from back to front, a backing shape first and the features on top of it.
 * The shapes are signed distances, negative inside, in pixel coordinates whose y grows downwards.
 */
#include "stations/units/views/EmotionIcons.h"

#include "platform/text/SpriteAtlas.h"
#include "ui/look/UiPainter.h"

#include <cmath>
#include <glm/glm.hpp>

namespace Game::Runtime::Gameplay::Units {

namespace {

using glm::vec2;
using glm::vec4;
using ::Game::Runtime::UI::UiPainter;

// C is half of this on both axes, and the coordinates below are written for the same canvas.
// Changing N alone would leave the drawings off centre or cut off.
constexpr int N = 96;
constexpr vec2 C{48.0f, 48.0f};
const vec4 Ink{0.22f, 0.13f, 0.08f, 1.0f};

// The absolute distance is small on both sides of the circle's edge, so taking off half of w
// leaves a band centred on r: r 7 with w 4 covers the radii from 5 to 9.
float Ring(vec2 q, vec2 centre, float r, float w) { return std::abs(UiPainter::Circle(q, centre, r)) - w * 0.5f; }

// A mouth: an arc below the centre, bent up (smile > 0) or down (smile < 0), or a flat line.
void Mouth(UiPainter& p, float smile, float width = 34.0f, float thickness = 6.0f, float y = 62.0f) {
    // Near zero the parabola is flat, so one capsule draws the same line with a single fill
    // instead of eight.
    if (std::abs(smile) < 0.01f) {
        p.Fill([=](vec2 q) { return UiPainter::Capsule(q, {C.x - width * 0.5f, y}, {C.x + width * 0.5f, y}, thickness * 0.5f); }, Ink);
        return;
    }
    // Points along a parabola, joined by capsules.
    const int steps = 8;
    for (int i = 0; i < steps; ++i) {
        // t goes from -1 at the left end to 1 at the right in steps of 0.25. The cast keeps the
        // division in floats; in integers each i below 8 would give 0.
        const float t0 = -1.0f + 2.0f * static_cast<float>(i) / steps, t1 = -1.0f + 2.0f * static_cast<float>(i + 1) / steps;
        // The bend is 0 at both ends and largest in the middle. With smile 1 and y 62 the ends
        // stay at 62 and the middle drops to 74, a smile because y grows downwards; with -1 the
        // middle rises to 50.
        const vec2 a{C.x + t0 * width * 0.5f, y + smile * 12.0f * (t0 * t0 - 1.0f) * -1.0f};
        const vec2 b{C.x + t1 * width * 0.5f, y + smile * 12.0f * (t1 * t1 - 1.0f) * -1.0f};
        // Neighbouring capsules share an end point and have round ends, so the joints show no
        // gaps.
        p.Fill([=](vec2 q) { return UiPainter::Capsule(q, a, b, thickness * 0.5f); }, Ink);
    }
}

void Eyes(UiPainter& p, float radius = 5.5f, float y = 40.0f) {
    for (float x : {34.0f, 62.0f}) p.Fill([=](vec2 q) { return UiPainter::Circle(q, {x, y}, radius); }, Ink);
}

// Brows slanted in (angry, > 0) or up (worried, < 0).
void Brows(UiPainter& p, float slant) {
    // With slant 1 the outer end is at y 23 and the inner end at 33, so the brows dip towards the
    // nose; -1 swaps the two heights. The second brow mirrors the first about x 48.
    p.Fill([=](vec2 q) { return UiPainter::Capsule(q, {25.0f, 28.0f - slant * 5.0f}, {41.0f, 28.0f + slant * 5.0f}, 3.0f); }, Ink);
    p.Fill([=](vec2 q) { return UiPainter::Capsule(q, {55.0f, 28.0f + slant * 5.0f}, {71.0f, 28.0f - slant * 5.0f}, 3.0f); }, Ink);
}

void Face(UiPainter& p, vec4 top, vec4 bottom) {
    // The white disc is 4 pixels wider in radius than the coloured one drawn over it, which leaves
    // a white rim around the face.
    p.Fill([](vec2 q) { return UiPainter::Circle(q, C, 44.0f); }, vec4(1.0f));
    p.FillGradient([](vec2 q) { return UiPainter::Circle(q, C, 40.0f); }, top, bottom, 8.0f, 88.0f);
    p.Stroke([](vec2 q) { return UiPainter::Circle(q, C, 40.0f); }, 2.0f, vec4(0.0f, 0.0f, 0.0f, 0.25f));
}

const vec4 Yellow{1.0f, 0.88f, 0.35f, 1.0f}, YellowDeep{0.98f, 0.68f, 0.15f, 1.0f};
const vec4 Red{1.0f, 0.45f, 0.3f, 1.0f}, RedDeep{0.85f, 0.15f, 0.1f, 1.0f};

Engine::Image Paint(UnitEmotionType type) {
    UiPainter p(N, N);
    switch (type) {
        case UnitEmotionType::Happy:
            Face(p, Yellow, YellowDeep);
            // The max of two distances keeps only what lies inside both shapes: here the part of
            // each ring above y 44, an upward arch.
            for (float x : {34.0f, 62.0f})  // closed, laughing eyes
                p.Fill([=](vec2 q) { return std::max(Ring(q, {x, 44.0f}, 7.0f, 4.0f), q.y - 44.0f); }, Ink);
            // The same cut the other way round keeps the lower half of the disc, an open mouth
            // from y 56 to 76.
            p.Fill([](vec2 q) { return std::max(UiPainter::Circle(q, {48.0f, 56.0f}, 20.0f), 56.0f - q.y); }, Ink);
            // The tongue reaches from y 64 to 75, so it ends just inside the mouth and must be
            // filled after it.
            p.Fill([](vec2 q) { return std::max(UiPainter::Circle(q, {48.0f, 66.0f}, 9.0f), 64.0f - q.y); },
                   vec4(0.95f, 0.4f, 0.45f, 1.0f));
            break;
        case UnitEmotionType::Neutral:
            Face(p, Yellow, YellowDeep);
            Eyes(p);
            Mouth(p, 0.0f);
            break;
        case UnitEmotionType::Unamused:
            Face(p, Yellow, YellowDeep);
            for (float x : {34.0f, 62.0f})
                p.Fill([=](vec2 q) { return UiPainter::Capsule(q, {x - 9.0f, 40.0f}, {x + 9.0f, 40.0f}, 3.0f); }, Ink);
            Mouth(p, -0.4f, 26.0f);
            break;
        case UnitEmotionType::Sad:
            Face(p, Yellow, YellowDeep);
            Brows(p, -1.0f);
            Eyes(p);
            Mouth(p, -1.0f);
            break;
        case UnitEmotionType::Crying:
            Face(p, Yellow, YellowDeep);
            Brows(p, -1.0f);
            Eyes(p);
            Mouth(p, -1.0f, 28.0f);
            p.Fill([](vec2 q) { return UiPainter::Capsule(q, {34.0f, 50.0f}, {32.0f, 72.0f}, 5.0f); }, vec4(0.35f, 0.7f, 1.0f, 1.0f));
            p.Fill([](vec2 q) { return UiPainter::Capsule(q, {62.0f, 50.0f}, {64.0f, 72.0f}, 5.0f); }, vec4(0.35f, 0.7f, 1.0f, 1.0f));
            break;
        case UnitEmotionType::Frowning:
            Face(p, Yellow, YellowDeep);
            Eyes(p);
            Mouth(p, -0.7f);
            break;
        case UnitEmotionType::Brows:
            Face(p, Yellow, YellowDeep);
            Brows(p, 1.0f);
            Eyes(p);
            Mouth(p, 0.0f, 26.0f);
            break;
        case UnitEmotionType::Anger:
            Face(p, Red, RedDeep);
            Brows(p, 1.2f);
            Eyes(p);
            Mouth(p, -1.0f);
            break;
        case UnitEmotionType::AngerSymbol: {
            // Four bent strokes meeting near the centre, in red.
            p.Fill([](vec2 q) { return UiPainter::Circle(q, C, 40.0f); }, vec4(1.0f, 1.0f, 1.0f, 0.9f));
            for (int i = 0; i < 4; ++i) {
                // The angles are 45, 135, 225 and 315 degrees, in radians, so the four strokes
                // point along the diagonals.
                const float a = 0.785398f + 1.570796f * static_cast<float>(i);
                const vec2 d{std::cos(a), std::sin(a)}, n{-d.y, d.x};
                const vec2 base = C + d * 12.0f;
                // Each pair of capsules forms a chevron with its tip 26 pixels from the centre.
                // Its open ends lie about 17 pixels out on the axes, where they meet those of the
                // neighbouring chevrons.
                p.Fill([=](vec2 q) { return UiPainter::Capsule(q, base + n * 12.0f, base + d * 14.0f, 5.0f); }, RedDeep);
                p.Fill([=](vec2 q) { return UiPainter::Capsule(q, base - n * 12.0f, base + d * 14.0f, 5.0f); }, RedDeep);
            }
            break;
        }
        case UnitEmotionType::Horror:
            Face(p, vec4(0.85f, 0.9f, 1.0f, 1.0f), vec4(0.6f, 0.7f, 0.95f, 1.0f));
            Brows(p, -1.2f);
            for (float x : {34.0f, 62.0f}) p.Fill([=](vec2 q) { return Ring(q, {x, 40.0f}, 7.0f, 4.0f); }, Ink);
            p.Fill([](vec2 q) { return UiPainter::Circle(q, {48.0f, 66.0f}, 10.0f); }, Ink);
            break;
        case UnitEmotionType::Nauseated:
            Face(p, vec4(0.7f, 0.92f, 0.45f, 1.0f), vec4(0.35f, 0.7f, 0.25f, 1.0f));
            Eyes(p);
            Mouth(p, -0.3f, 30.0f);
            break;
        case UnitEmotionType::Skull:
            p.Fill([](vec2 q) { return UiPainter::Circle(q, {48.0f, 42.0f}, 34.0f); }, vec4(0.96f, 0.95f, 0.9f, 1.0f));
            // The jaw overlaps the round cranium and has the same colour, so the two merge into
            // one shape.
            p.Fill([](vec2 q) { return UiPainter::RoundedBox(q, {30.0f, 52.0f}, {66.0f, 86.0f}, 8.0f); }, vec4(0.96f, 0.95f, 0.9f, 1.0f));
            for (float x : {35.0f, 61.0f}) p.Fill([=](vec2 q) { return UiPainter::Circle(q, {x, 42.0f}, 9.0f); }, Ink);
            for (float x : {40.0f, 48.0f, 56.0f})
                p.Fill([=](vec2 q) { return UiPainter::Capsule(q, {x, 70.0f}, {x, 82.0f}, 2.0f); }, Ink);
            break;
    }
    return p.Finish();
}

}  // namespace

std::string EmotionIcons::SpriteName(UnitEmotionType type) { return "emotion/" + Engine::EnumName(type); }

void EmotionIcons::Install() {
    static bool installed = false;
    // Registering twice would paint the whole set again under the same names.
    if (installed) return;
    installed = true;
    // Painted from constants alone, so the pixels can wait for the first frame drawn.
    Engine::SpriteAtlas::Default().AddPainted([] {
        for (const auto& entry : Engine::EnumValues<UnitEmotionType>())
            Engine::SpriteAtlas::Default().Add(Paint(entry.Value), SpriteName(entry.Value));
    });
}

const Engine::Sprite* EmotionIcons::Get(UnitEmotionType type) {
    Install();
    return Engine::SpriteAtlas::Default().Find(SpriteName(type));
}

}  // namespace Game::Runtime::Gameplay::Units
