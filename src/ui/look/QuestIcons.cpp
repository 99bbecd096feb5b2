/*
 * Draws the quest badges from formulas and hands them out by name. Each glyph is a signed distance
 * function, negative inside the shape, so std::min joins shapes, std::max with a negated shape
 * cuts one out, and std::fabs(d) - w turns an outline into a band. Install queues the painting
 * with the atlas once, and Get installs on demand before it looks a name up. Coordinates are
 * pixels on a 96 by 96 canvas with y growing downwards.
 */
#include "ui/look/QuestIcons.h"

#include "platform/core/Log.h"
#include "platform/text/SpriteAtlas.h"
#include "ui/look/UiLook.h"
#include "ui/look/UiPainter.h"

#include <cmath>
#include <set>
#include <string>

namespace Game::Runtime::UI {

namespace {
using glm::vec2;
using glm::vec4;

// Splits a 0xRRGGBB number into channels from 0 to 1: 0x62C2FF gives 98/255, 194/255 and 255/255.
// The alpha comes separately, as the number has no room for it.
vec4 Hex(uint32_t rgb, float a = 1.0f) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, a};
}

// A round coloured badge with a white glyph, 96 px.
void PaintBadge(const std::string& name, uint32_t top, uint32_t bottom, const UiPainter::Shape& glyph) {
    // Layers are painted back to front: the disc's shadow 3 px lower, the gradient disc, its rim,
    // the glyph's shadow 2 px lower and the white glyph last. Changing the order would cover the
    // glyph or put a shadow over it.
    UiPainter painter(96, 96);
    const vec2 c(48.0f, 48.0f);
    auto disc = [c](vec2 p) { return UiPainter::Circle(p, c, 44.0f); };
    painter.Fill([c](vec2 p) { return UiPainter::Circle(p, c + vec2(0.0f, 3.0f), 44.0f); }, vec4(0.0f, 0.0f, 0.0f, 0.22f));
    painter.FillGradient(disc, Hex(top), Hex(bottom), 6.0f, 90.0f);
    painter.Stroke(disc, 3.0f, vec4(1.0f, 1.0f, 1.0f, 0.85f));
    painter.Fill([&glyph](vec2 p) { return glyph(p - vec2(0.0f, 2.0f)); }, vec4(0.0f, 0.0f, 0.0f, 0.2f));
    painter.Fill(glyph, Hex(0xFFFFFF));
    Engine::SpriteAtlas::Default().Add(painter.Finish(), name);
}

// Roof and walls overlap between y 44 and 46, so they join without a seam. The door reaches y 71,
// one pixel past the walls' lower edge, so the cut leaves no strip beneath it.
float House(vec2 p) {
    const float roof = UiPainter::Polygon(p, {{24.0f, 46.0f}, {48.0f, 24.0f}, {72.0f, 46.0f}});
    const float walls = UiPainter::RoundedBox(p, {30.0f, 44.0f}, {66.0f, 70.0f}, 3.0f);
    const float door = UiPainter::RoundedBox(p, {43.0f, 54.0f}, {53.0f, 71.0f}, 2.0f);
    return std::max(std::min(roof, walls), -door);
}

// An upward arrow hung from its tip. The shaft starts 10 px below the tip, inside the 13 px high
// head, so the two parts fuse; with the tip at y 22 the shaft's centre line ends at y 48.
float Arrow(vec2 p, vec2 tip) {
    const float head = UiPainter::Polygon(p, {tip, tip + vec2(-12.0f, 13.0f), tip + vec2(12.0f, 13.0f)});
    const float shaft = UiPainter::Capsule(p, tip + vec2(0.0f, 10.0f), tip + vec2(0.0f, 26.0f), 4.5f);
    return std::min(head, shaft);
}

void PaintAll() {
    const vec2 c(48.0f, 48.0f);
    PaintBadge("quest_icons/visit_station", 0x62C2FF, 0x2F8FEA, [](vec2 p) {
        // The triangle starts at y 48, inside the circle that reaches down to y 57, which makes
        // one drop shape; the small circle is then cut out of it.
        const float pin = std::min(UiPainter::Circle(p, {48.0f, 40.0f}, 17.0f),
                                   UiPainter::Polygon(p, {{34.0f, 48.0f}, {62.0f, 48.0f}, {48.0f, 74.0f}}));
        return std::max(pin, -UiPainter::Circle(p, {48.0f, 40.0f}, 7.0f));
    });
    PaintBadge("quest_icons/upgrade_station", 0x8BE062, 0x3FAE2A, [](vec2 p) {
        // Adding 8 to the sample point moves the house 8 px to the left, since a pixel at x 40 now
        // reads the house's middle at x 48. That makes room for the arrow on the right.
        return std::min(House(p + vec2(8.0f, 0.0f)), Arrow(p, {68.0f, 22.0f}));
    });
    PaintBadge("quest_icons/train_speed", 0xFFA6D5, 0xF0609F, [](vec2 p) {
        // A notched chevron; the second one has the same corners moved 20 px to the right.
        const float a = UiPainter::Polygon(p, {{26.0f, 26.0f}, {48.0f, 48.0f}, {26.0f, 70.0f}, {26.0f, 56.0f}, {34.0f, 48.0f}, {26.0f, 40.0f}});
        const float b = UiPainter::Polygon(p, {{46.0f, 26.0f}, {68.0f, 48.0f}, {46.0f, 70.0f}, {46.0f, 56.0f}, {54.0f, 48.0f}, {46.0f, 40.0f}});
        return std::min(a, b);
    });
    PaintBadge("quest_icons/train_capacity", 0xC7A3FF, 0x8B5CF0, [](vec2 p) {
        const float back = UiPainter::RoundedBox(p, {32.0f, 24.0f}, {60.0f, 52.0f}, 6.0f);
        const float seat = UiPainter::RoundedBox(p, {28.0f, 54.0f}, {68.0f, 64.0f}, 4.0f);
        const float legs = std::min(UiPainter::Capsule(p, {34.0f, 62.0f}, {34.0f, 74.0f}, 3.5f),
                                    UiPainter::Capsule(p, {62.0f, 62.0f}, {62.0f, 74.0f}, 3.5f));
        return std::min({back, seat, legs});
    });
    PaintBadge("quest_icons/train_income", 0xFFE77A, 0xFFBC2B, [c](vec2 p) {
        const float coin = UiPainter::Circle(p, c, 24.0f);
        // A ring from radius 12 to 18; together with the upright bar it is cut out of the coin,
        // not drawn on it.
        const float mark = std::fabs(UiPainter::Circle(p, c, 15.0f)) - 3.0f;
        return std::max(coin, -std::min(mark, UiPainter::Capsule(p, {48.0f, 38.0f}, {48.0f, 58.0f}, 3.0f)));
    });
    PaintBadge("quest_icons/train_fuel", 0xFF8A7A, 0xE53935, [](vec2 p) {
        const float can = UiPainter::RoundedBox(p, {30.0f, 30.0f}, {62.0f, 72.0f}, 6.0f);
        const float spout = UiPainter::Capsule(p, {58.0f, 30.0f}, {68.0f, 22.0f}, 4.0f);
        return std::max(std::min(can, spout), -UiPainter::Capsule(p, {38.0f, 42.0f}, {54.0f, 58.0f}, 2.5f));
    });
    PaintBadge("quest_icons/unlock_branch", 0xFFC067, 0xF08A1C, [](vec2 p) {
        const float left = UiPainter::Capsule(p, {34.0f, 74.0f}, {40.0f, 24.0f}, 4.0f);
        const float right = UiPainter::Capsule(p, {62.0f, 74.0f}, {56.0f, 24.0f}, 4.0f);
        // Starts far above any distance on this canvas, so the first tie always replaces it.
        float ties = 1e9f;
        for (float y : {30.0f, 44.0f, 58.0f, 70.0f}) ties = std::min(ties, UiPainter::RoundedBox(p, {28.0f, y - 3.0f}, {68.0f, y + 3.0f}, 2.0f));
        return std::min({left, right, ties});
    });
    PaintBadge("quest_icons/unlock_exit", 0xFFC067, 0xF08A1C, [](vec2 p) {
        const float flag = UiPainter::Polygon(p, {{36.0f, 24.0f}, {70.0f, 34.0f}, {36.0f, 46.0f}});
        const float pole = UiPainter::Capsule(p, {34.0f, 22.0f}, {34.0f, 74.0f}, 4.0f);
        return std::min(flag, pole);
    });
    PaintBadge("quest_icons/delivery_passengers", 0x7FD8C8, 0x2FA89A, [](vec2 p) {
        // Two riders, one behind the other.
        const float back = std::min(UiPainter::Circle(p, {60.0f, 32.0f}, 8.0f),
                                    UiPainter::RoundedBox(p, {48.0f, 43.0f}, {72.0f, 66.0f}, 9.0f));
        const float front = std::min(UiPainter::Circle(p, {40.0f, 38.0f}, 10.0f),
                                     UiPainter::RoundedBox(p, {25.0f, 51.0f}, {55.0f, 76.0f}, 11.0f));
        // The front rider's body, widened to leave a margin. It is cut from the back rider before
        // the front one is added, so a clear strip stays between them: the front body ends at x 55
        // and the cut at x 61. Cutting after the join would remove the front body too.
        const float gap = UiPainter::RoundedBox(p, {22.0f, 47.0f}, {58.0f, 79.0f}, 13.0f) - 3.0f;
        return std::min(std::max(back, -gap), front);
    });
    PaintBadge("quest_icons/delivery_wagon", 0xB9A0FF, 0x7C5CE0, [](vec2 p) {
        // A box wagon on two wheels.
        const float body = UiPainter::RoundedBox(p, {22.0f, 30.0f}, {74.0f, 60.0f}, 5.0f);
        const float door = UiPainter::RoundedBox(p, {40.0f, 36.0f}, {56.0f, 55.0f}, 2.0f);
        const float wheels = std::min(UiPainter::Circle(p, {34.0f, 66.0f}, 8.0f), UiPainter::Circle(p, {62.0f, 66.0f}, 8.0f));
        return std::min(std::max(body, -door), wheels);
    });
    PaintBadge("quest_icons/event", 0xFF8A65, 0xE5452C, [](vec2 p) {
        // Something happened: the exclamation mark.
        return std::min(UiPainter::Capsule(p, {48.0f, 24.0f}, {48.0f, 54.0f}, 7.0f), UiPainter::Circle(p, {48.0f, 69.0f}, 7.0f));
    });
    PaintBadge("quest_icons/fire", 0xFFB74D, 0xF4511E, [](vec2 p) {
        // A flame with its hotter heart cut out.
        const float body = std::min(UiPainter::Circle(p, {48.0f, 60.0f}, 16.0f),
                                    UiPainter::Polygon(p, {{33.0f, 56.0f}, {52.0f, 14.0f}, {63.0f, 56.0f}}));
        const float tongues = std::min(UiPainter::Polygon(p, {{31.0f, 64.0f}, {27.0f, 32.0f}, {44.0f, 52.0f}}),
                                       UiPainter::Polygon(p, {{65.0f, 64.0f}, {71.0f, 36.0f}, {54.0f, 50.0f}}));
        const float outer = std::min(body, tongues);
        const float heart = std::min(UiPainter::Circle(p, {48.0f, 64.0f}, 7.0f),
                                     UiPainter::Polygon(p, {{41.5f, 62.0f}, {49.0f, 42.0f}, {54.5f, 62.0f}}));
        return std::max(outer, -heart);
    });
    PaintBadge(std::string(QuestIcons::Search), 0x62C2FF, 0x2F8FEA, [](vec2 p) {
        // A ring from radius 11 to 21. The handle starts about 18 px from its centre, within the
        // band, so the two connect.
        const float lens = std::fabs(UiPainter::Circle(p, {43.0f, 43.0f}, 16.0f)) - 5.0f;
        return std::min(lens, UiPainter::Capsule(p, {56.0f, 56.0f}, {70.0f, 70.0f}, 6.0f));
    });
    PaintBadge(std::string(QuestIcons::Done), 0x8BE062, 0x3FAE2A, [](vec2 p) {
        // Both strokes share the point (42, 64), which gives the tick a rounded corner.
        return std::min(UiPainter::Capsule(p, {28.0f, 50.0f}, {42.0f, 64.0f}, 6.0f),
                        UiPainter::Capsule(p, {42.0f, 64.0f}, {68.0f, 34.0f}, 6.0f));
    });
}
}  // namespace

void QuestIcons::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    // Brings in the general UI sprites as well, so a caller that wants quest icons need not
    // install both.
    UiLook::Install();
    // Painted from constants alone, so the pixels can wait for the first frame drawn.
    Engine::SpriteAtlas::Default().AddPainted([] { PaintAll(); });
}

const Engine::Sprite* QuestIcons::Get(std::string_view name) {
    Install();
    auto& atlas = Engine::SpriteAtlas::Default();
    if (const auto* sprite = atlas.Find(name)) return sprite;
    static std::set<std::string, std::less<>> warned;
    // The insert succeeds only for a name not seen before, which keeps a card that asks again and
    // again from flooding the log.
    if (warned.insert(std::string(name)).second)
        Engine::Log::Warning("[QuestIcons] No quest icon '{}'; the card shows the station icon", name);
    return atlas.Find(Fallback);
}

}  // namespace Game::Runtime::UI
