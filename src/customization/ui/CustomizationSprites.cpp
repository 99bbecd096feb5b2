/*
 * Paints the depot's skin pictures, tokens, plates and marks in code and stores them in the
 * default sprite atlas under "skins/" names. Install hands the atlas one callback; when it runs,
 * each picture gets its own painter and ends in Add. Shapes are functions that return a distance
 * to their edge, negative inside, so the smaller of two distances joins shapes and the larger of
 * one and another's negative cuts a hole. Later fills cover earlier ones, which makes the order of
 * calls the depth order.
 */
#include "customization/ui/CustomizationSprites.h"

#include "frame/types/TrainId.h"
#include "platform/text/SpriteAtlas.h"
#include "train/view/TrainModels.h"
#include "ui/look/UiLook.h"
#include "ui/look/UiPainter.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Game::Runtime::UI {

using glm::vec2;
using glm::vec4;

namespace {

// Splits a 0xRRGGBB value into channels from 0 to 1: 0x1A2340 gives about 0.10, 0.14 and 0.25.
// Alpha is passed separately.
vec4 Hex(uint32_t rgb, float a = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, a};
}
vec4 Darker(vec4 c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// A border is given only for the plates and the outline; the other pictures keep zero.
void Add(UiPainter& painter, const std::string& name, vec4 border = vec4(0.0f)) {
    Engine::SpriteAtlas::Default().Add(painter.Finish(), name, -1, {}, border);
}

using Box = UiPainter;

// A locomotive side view, 160 x 100, facing right, painted in the skin's colours.
void PaintTrain(UiPainter& p, const Gameplay::Train::TrainModels::IconLook& look) {
    const vec4 outline = Hex(0x1A2340, 0.95f);
    // Subtracting 3 moves the edge out by 3 pixels: a point 2 pixels outside the shape gets -1 and
    // counts as inside. The dark copy goes first, so the shape covers all but a 3-pixel rim.
    auto body = [&](const UiPainter::Shape& shape, vec4 color) {
        p.Fill([&](vec2 q) { return shape(q) - 3.0f; }, outline);
        p.Fill(shape, color);
    };
    // Shadow on the rails.
    p.Fill([](vec2 q) { return Box::RoundedBox(q, {14, 86}, {146, 94}, 4); }, vec4(0, 0, 0, 0.2f));
    body([](vec2 q) { return Box::RoundedBox(q, {18, 66}, {142, 76}, 3); }, Hex(0x3A3F4A));
    // Within a case, parts painted later lie on top, so windows and trim must follow the body they
    // sit on. A family without its own case, such as 2, is painted as the express.
    switch (look.Family) {
        case 0:  // steam: boiler, chimney, cab
            body([](vec2 q) { return Box::RoundedBox(q, {56, 38}, {136, 68}, 14); }, look.Body);
            body([](vec2 q) { return Box::RoundedBox(q, {110, 16}, {124, 42}, 3); }, look.Roof);
            body([](vec2 q) { return Box::RoundedBox(q, {20, 22}, {62, 68}, 5); }, look.Body);
            body([](vec2 q) { return Box::RoundedBox(q, {16, 16}, {66, 26}, 4); }, look.Roof);
            body([](vec2 q) { return Box::RoundedBox(q, {28, 30}, {54, 46}, 4); }, Hex(0x9CD3F2));
            body([](vec2 q) { return Box::RoundedBox(q, {128, 58}, {146, 70}, 3); }, look.Accent);
            break;
        case 1:  // round nose
        case 4:  // animal head
            body([](vec2 q) { return Box::RoundedBox(q, {20, 24}, {74, 68}, 8); }, look.Trim);
            body([](vec2 q) { return Box::Circle(q, {108, 46}, 28); }, look.Body);
            body([](vec2 q) { return Box::RoundedBox(q, {16, 18}, {78, 28}, 5); }, look.Roof);
            body([](vec2 q) { return Box::RoundedBox(q, {30, 32}, {62, 48}, 4); }, Hex(0x9CD3F2));
            // The pupil sits 2 pixels right of the eye's centre, so the face looks the way the
            // train drives. Both use a plain Fill and so get no rim.
            p.Fill([](vec2 q) { return Box::Circle(q, {118, 38}, 6); }, Hex(0xFFFFFF));
            p.Fill([](vec2 q) { return Box::Circle(q, {120, 38}, 3); }, Hex(0x111111));
            if (look.Family == 4) {
                // The ear's two lower corners lie inside the head circle, so no gap shows between
                // them.
                body([](vec2 q) { return Box::Polygon(q, {{92, 24}, {98, 6}, {108, 22}}); }, look.Roof);
                body([](vec2 q) { return Box::Circle(q, {134, 52}, 6); }, look.Accent);
            }
            break;
        case 3:  // bullet
            body([](vec2 q) { return Box::Polygon(q, {{20, 68}, {20, 34}, {96, 30}, {150, 62}, {150, 68}}); }, look.Body);
            body([](vec2 q) { return Box::Polygon(q, {{60, 36}, {96, 33}, {118, 46}, {64, 46}}); }, Hex(0x243447));
            body([](vec2 q) { return Box::RoundedBox(q, {20, 54}, {140, 60}, 2); }, look.Trim);
            body([](vec2 q) { return Box::RoundedBox(q, {16, 24}, {34, 30}, 2); }, look.Accent);
            break;
        case 5:  // plough
            body([](vec2 q) { return Box::RoundedBox(q, {22, 24}, {118, 68}, 6); }, look.Body);
            body([](vec2 q) { return Box::RoundedBox(q, {18, 18}, {122, 28}, 4); }, look.Roof);
            body([](vec2 q) { return Box::RoundedBox(q, {34, 32}, {62, 48}, 4); }, Hex(0x9CD3F2));
            // Starts at x 116 while the body ends at 118, so the blade overlaps the body.
            body([](vec2 q) { return Box::Polygon(q, {{116, 44}, {150, 72}, {116, 72}}); }, look.Trim);
            body([](vec2 q) { return Box::RoundedBox(q, {90, 10}, {102, 20}, 3); }, look.Accent);
            break;
        default:  // express
            body([](vec2 q) { return Box::Polygon(q, {{20, 68}, {20, 26}, {110, 26}, {148, 60}, {148, 68}}); }, look.Trim);
            body([](vec2 q) { return Box::RoundedBox(q, {20, 52}, {146, 62}, 2); }, look.Body);
            body([](vec2 q) { return Box::RoundedBox(q, {28, 32}, {104, 44}, 4); }, Hex(0x2E3A52));
            body([](vec2 q) { return Box::Polygon(q, {{110, 28}, {140, 54}, {118, 54}}); }, Hex(0x9CD3F2));
            break;
    }
    // Painted after the switch, so the wheels cover the lower edge of every family. The radii 11
    // and 8 leave the same 3-pixel rim as on the body, and the wheels reach down to y 89, into the
    // shadow.
    for (float x : {40.0f, 72.0f, 104.0f, 128.0f}) {
        p.Fill([x](vec2 q) { return Box::Circle(q, {x, 78}, 11); }, outline);
        p.Fill([x](vec2 q) { return Box::Circle(q, {x, 78}, 8); }, Hex(0x2A2A30));
        p.Fill([x](vec2 q) { return Box::Circle(q, {x, 78}, 3); }, Hex(0xB0B4BC));
    }
}

// A round token with a symbol, for bonus kinds and ways of unlocking.
void PaintToken(const std::string& name, vec4 top, vec4 bottom, const UiPainter::Shape& symbol) {
    UiPainter p(72, 72);
    const vec2 c(36, 36);
    p.Fill([&](vec2 q) { return Box::Circle(q, c + vec2(0, 2), 33); }, vec4(0, 0, 0, 0.25f));
    p.Fill([&](vec2 q) { return Box::Circle(q, c, 33); }, Hex(0x1A2340, 0.95f));
    p.FillGradient([&](vec2 q) { return Box::Circle(q, c, 30); }, top, bottom, 6, 66);
    p.Fill(symbol, Hex(0xFFFFFF));
    Add(p, name);
}

void PaintPlate(const std::string& name, vec4 top, vec4 bottom, vec4 rim) {
    constexpr int n = 96;
    UiPainter p(n, n);
    auto body = [](vec2 q) { return Box::RoundedBox(q, {2, 2}, {n - 2.0f, n - 4.0f}, 24); };
    // Reaches down to y 95 while the body ends at 92, which leaves a darker 3-pixel lip along the
    // bottom.
    p.Fill([](vec2 q) { return Box::RoundedBox(q, {2, 6}, {n - 2.0f, n - 1.0f}, 24); }, Darker(bottom, 0.7f));
    p.FillGradient(body, top, bottom, 2, n - 4.0f);
    p.Stroke(body, 4, rim);
    // The border must hold the whole rounded corner: the body's inset of 2 plus its radius of 24
    // ends at 26, within 30.
    Add(p, name, vec4(30.0f));
}

}  // namespace

// The flag makes repeated calls harmless, so the same names are not registered twice.
void CustomizationSprites::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    UiLook::Install();
    // Painted from constants alone, so the pixels can wait for the first frame drawn.
    Engine::SpriteAtlas::Default().AddPainted([] {
        // Casts each number below TrainIdCount, so the ids must run from 0 without gaps. The
        // picture is named after the enum value, as in "skins/L1".
        for (int32_t i = 0; i < Data::TrainIdCount; ++i) {
            const auto id = static_cast<Data::TrainId>(i);
            UiPainter p(160, 100);
            PaintTrain(p, Gameplay::Train::TrainModels::IconLookOf(id));
            Add(p, "skins/" + Engine::EnumName(id));
        }
        const vec2 c(36, 36);
        // A ring: 12 pixels from the centre the distances are -3 and -4, so the larger is negative
        // and is painted; at the centre they are -15 and 8, which leaves the hole.
        PaintToken("skins/bonus_IncomeCoins", Hex(0xFFD24A), Hex(0xE39B12), [c](vec2 q) {
            return std::max(Box::Circle(q, c, 15), -Box::Circle(q, c, 8));
        });
        PaintToken("skins/bonus_TrainSpeed", Hex(0x7FD3FF), Hex(0x2F8FD8), [](vec2 q) {
            return Box::Polygon(q, {{40, 14}, {22, 40}, {34, 40}, {30, 58}, {50, 30}, {38, 30}});
        });
        PaintToken("skins/bonus_TrainCapacity", Hex(0x9BE38A), Hex(0x3FA33A), [](vec2 q) {
            return std::min(Box::Circle(q, {36, 26}, 9), Box::RoundedBox(q, {22, 38}, {50, 56}, 9));
        });
        // Two dots and a slanted bar joined into a percent sign.
        PaintToken("skins/bonus_UpgradeDiscount", Hex(0xFF9A8A), Hex(0xD9483A), [](vec2 q) {
            return std::min({Box::Circle(q, {26, 26}, 6), Box::Circle(q, {46, 46}, 6), Box::Capsule(q, {46, 22}, {26, 50}, 3.5f)});
        });
        PaintToken("skins/bonus_IncomeResources", Hex(0xD8B4FF), Hex(0x8A4FD8), [](vec2 q) {
            return Box::Polygon(q, {{36, 14}, {56, 32}, {36, 58}, {16, 32}});
        });
        PaintToken("skins/kind_HardCurrency", Hex(0x8FE3FF), Hex(0x1E88E5), [](vec2 q) {
            return Box::Polygon(q, {{20, 30}, {28, 18}, {44, 18}, {52, 30}, {36, 56}});
        });
        // The ring is centred on the box's top edge, so its lower half merges into the box and the
        // upper half stands out as a handle.
        PaintToken("skins/kind_Iap", Hex(0xFFC94A), Hex(0xF08A12), [](vec2 q) {
            return std::min(Box::RoundedBox(q, {20, 30}, {52, 56}, 5),
                            std::max(Box::Circle(q, {36, 30}, 11), -Box::Circle(q, {36, 30}, 6)));
        });
        PaintToken("skins/kind_NoAdsPass", Hex(0xC58BFF), Hex(0x7A3FD1), [](vec2 q) {
            return std::min(Box::RoundedBox(q, {18, 24}, {54, 48}, 6), Box::Capsule(q, {18, 54}, {54, 18}, 3));
        });
        PaintToken("skins/kind_RewardedAds", Hex(0x7EE08A), Hex(0x2FA34A), [](vec2 q) {
            return Box::Polygon(q, {{28, 20}, {52, 36}, {28, 52}});
        });
        PaintToken("skins/kind_Achievement", Hex(0xFFB36B), Hex(0xE0671F), [](vec2 q) {
            std::vector<vec2> star;
            // Ten points, 36 degrees apart, alternate between radius 20 and 9 to make five tips.
            // The start angle of minus a quarter turn points up, because y grows downwards: the
            // first tip is at (36, 17).
            for (int i = 0; i < 10; ++i) {
                const float a = -1.5707963f + static_cast<float>(i) * 0.6283185f;
                star.push_back(vec2(36, 37) + vec2(std::cos(a), std::sin(a)) * (i % 2 == 0 ? 20.0f : 9.0f));
            }
            return Box::Polygon(q, star);
        });
        // Cup, stem and foot overlap or touch, so the joined shape has no gaps.
        PaintToken("skins/kind_Leaderboard", Hex(0xFFE36B), Hex(0xE0A81F), [](vec2 q) {
            return std::min({Box::RoundedBox(q, {24, 18}, {48, 38}, 8), Box::RoundedBox(q, {33, 36}, {39, 48}, 1),
                             Box::RoundedBox(q, {24, 48}, {48, 54}, 2)});
        });
        for (auto [name, icon] : {std::pair{"Cat", "skins/small_Cat"}, std::pair{"RaceCar", "skins/small_RaceCar"}}) {
            UiPainter p(80, 80);
            p.Fill([](vec2 q) { return Box::Circle(q, {40, 40}, 38); }, Hex(0x1A2340, 0.95f));
            p.FillGradient([](vec2 q) { return Box::Circle(q, {40, 40}, 35); }, Hex(0xFFE36B), Hex(0xE0A81F), 5, 75);
            // Each name in the list must spell a TrainId value, since the parsed result is
            // dereferenced directly. Only the body colour of its look is used here.
            const auto look = Gameplay::Train::TrainModels::IconLookOf(*Engine::ParseEnum<Data::TrainId>(name));
            p.Fill([](vec2 q) { return Box::RoundedBox(q, {18, 30}, {62, 54}, 8); }, look.Body);
            p.Fill([](vec2 q) { return Box::Circle(q, {28, 56}, 6); }, Hex(0x2A2A30));
            p.Fill([](vec2 q) { return Box::Circle(q, {52, 56}, 6); }, Hex(0x2A2A30));
            Add(p, icon);
        }
        PaintPlate("skins/plate_Basic", Hex(0xBFE3FF), Hex(0x7FB8EA), Hex(0x4F8FCC));
        PaintPlate("skins/plate_Premium", Hex(0xE2C8FF), Hex(0xA77BE8), Hex(0x7A4FC4));
        PaintPlate("skins/plate_Luxury", Hex(0xFFEBA8), Hex(0xF2B93B), Hex(0xC98A12));
        {
            UiPainter p(64, 64);
            p.Fill([](vec2 q) { return Box::Circle(q, {32, 32}, 30); }, Hex(0xFFFFFF));
            p.Fill([](vec2 q) { return Box::Circle(q, {32, 32}, 26); }, Hex(0x3FB54A));
            // Both strokes share the point (28, 43), which closes the corner of the tick.
            p.Fill([](vec2 q) { return std::min(Box::Capsule(q, {18, 33}, {28, 43}, 4.5f), Box::Capsule(q, {28, 43}, {46, 22}, 4.5f)); },
                   Hex(0xFFFFFF));
            Add(p, "skins/check");
        }
        {
            constexpr int n = 96;
            UiPainter p(n, n);
            // The wide yellow stroke goes first and the narrow white one follows the same edge on
            // top of it; the other way round the white would be hidden.
            p.Stroke([](vec2 q) { return Box::RoundedBox(q, {2, 2}, {n - 2.0f, n - 2.0f}, 26); }, 8, Hex(0xFFF36B));
            p.Stroke([](vec2 q) { return Box::RoundedBox(q, {2, 2}, {n - 2.0f, n - 2.0f}, 26); }, 3, Hex(0xFFFFFF));
            // The corner ends at 2 + 26 = 28, so the border of 32 holds it whole.
            Add(p, "skins/outline", vec4(32.0f));
        }
    });
}

}  // namespace Game::Runtime::UI
