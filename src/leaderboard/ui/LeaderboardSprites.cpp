/*
 * Paints the leaderboard's pictures from code and puts them in the default sprite atlas under the
 * names the views ask for. Shapes are distance functions, negative inside and positive outside,
 * with y growing downwards: min joins two shapes, max keeps their overlap, and subtracting a
 * number grows a shape by that many pixels. Install queues one job that runs the Paint functions;
 * these create a painter for each picture, lay fills over one another from back to front, and
 * finish through Add. Since later fills cover earlier ones, the order of the calls is part of each
 * picture.
 */
#include "leaderboard/ui/LeaderboardSprites.h"

#include "platform/text/SpriteAtlas.h"
#include "ui/look/UiLook.h"
#include "ui/look/UiPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace Game::Runtime::UI {

using glm::vec2;
using glm::vec4;

namespace {

// Takes red, green and blue from the high byte down, so 0xFF8000 becomes about (1.0, 0.5, 0.0).
// Alpha is passed separately and is not part of the number.
vec4 Hex(uint32_t rgb, float a = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, a};
}

// The border is in the sprite's own pixels. It stays zero for icons and is given for pictures used
// at varying sizes, such as the row backgrounds.
void Add(UiPainter& painter, const std::string& name, vec4 border = vec4(0.0f)) {
    Engine::SpriteAtlas::Default().Add(painter.Finish(), name, -1, {}, border);
}

// Ten corners, 36 degrees apart, alternate between the outer and inner radius. The first lies at
// -90 degrees, which is straight up because y grows downwards, so the star stands on two points.
float Star(vec2 p, vec2 c, float outer, float inner) {
    std::vector<vec2> points;
    for (int i = 0; i < 10; ++i) {
        const float a = -1.5707963f + static_cast<float>(i) * 0.6283185f;
        const float r = i % 2 == 0 ? outer : inner;
        points.push_back(c + vec2(std::cos(a), std::sin(a)) * r);
    }
    return UiPainter::Polygon(p, points);
}

// A rounded token with a dark rim, the way the HUD's icons sit on any background.
void Disc(UiPainter& painter, vec2 c, float r, vec4 top, vec4 bottom) {
    // A shadow of the full radius, moved 3 pixels down so that only its lower edge shows once the
    // disc covers it.
    painter.Fill([&](vec2 p) { return UiPainter::Circle(p, c + vec2(0.0f, 3.0f), r); }, vec4(0, 0, 0, 0.25f));
    painter.Fill([&](vec2 p) { return UiPainter::Circle(p, c, r); }, Hex(0x1A2340, 0.9f));
    // The face is 3 pixels smaller than the dark circle beneath it, and what remains uncovered is
    // the rim.
    painter.FillGradient([&](vec2 p) { return UiPainter::Circle(p, c, r - 3.0f); }, top, bottom, c.y - r, c.y + r);
    // The gloss is a smaller circle cut off above the centre. For radius 52 around y = 58 it ends
    // at 58 - 10.4 = 47.6.
    painter.Fill([&](vec2 p) { return std::max(UiPainter::Circle(p, c, r - 6.0f), p.y - (c.y - r * 0.2f)); },
                 vec4(1, 1, 1, 0.18f));
}

// The race's pennant and the rush's ticket gem, the two events' marks.
float Pennant(vec2 p, vec2 o, float s) {
    // Offsets are measured from o and multiplied by s, as in TicketGem, so one shape serves all
    // sizes: at 1.5 the flag's tip lies 33 pixels right of o.
    const float pole = UiPainter::Capsule(p, o + vec2(-16, -24) * s, o + vec2(-16, 26) * s, 3.5f * s);
    const float flag = UiPainter::Polygon(p, {o + vec2(-14, -24) * s, o + vec2(22, -14) * s, o + vec2(-14, -2) * s});
    return std::min(pole, flag);
}
// A flat top 20 wide, the widest corners at -6 and a single point at the bottom, all before
// scaling. PaintMark cuts its highlight at the same -6, so the two must change together.
float TicketGem(vec2 p, vec2 o, float s) {
    return UiPainter::Polygon(p, {o + vec2(-22, -6) * s, o + vec2(-10, -20) * s, o + vec2(10, -20) * s,
                                  o + vec2(22, -6) * s, o + vec2(0, 22) * s});
}

// Key becomes part of the sprite names, as in "leaderboard/" + Key + "_score". LeaderboardRankView
// asks for one of these by its full name, so changing a key means changing such names too.
struct EventLook {
    const char* Key;
    vec4 Top, Bottom, Accent;
    bool Flag;  // the race's pennant, else the rush's gem
};

// The outline is the mark itself grown by 3 pixels and moved 2 down. Neither number is scaled by
// s, so the outline is equally thick on the small score symbol and on the large button.
void PaintMark(UiPainter& painter, const EventLook& look, vec2 c, float s) {
    auto mark = [&](vec2 p) { return look.Flag ? Pennant(p, c, s) : TicketGem(p, c, s); };
    painter.Fill([&](vec2 p) { return mark(p - vec2(0, 2)) - 3.0f; }, Hex(0x1A2340, 0.85f));
    painter.Fill(mark, look.Flag ? Hex(0xF04438) : Hex(0x5FD0FF));
    // The last layer picks out one part of the mark: the pole again in white over the red pennant,
    // or the gem's upper facet in a lighter blue.
    if (look.Flag)
        painter.Fill([&](vec2 p) { return UiPainter::Capsule(p, c + vec2(-16, -24) * s, c + vec2(-16, 26) * s, 3.5f * s); },
                     Hex(0xFFFFFF));
    else
        painter.Fill([&](vec2 p) { return std::max(TicketGem(p, c, s), p.y - (c.y - 6 * s)); }, Hex(0xB8ECFF));
}

// Produces eight sprites for one event, all named from the same base. Each block has its own
// painter, so nothing carries over from one picture to the next.
void PaintEvent(const EventLook& look) {
    const std::string base = std::string("leaderboard/") + look.Key;
    {  // the HUD button's icon: a medal disc with the event's mark
        UiPainter painter(120, 120);
        Disc(painter, {60, 58}, 52, look.Top, look.Bottom);
        PaintMark(painter, look, {62, 58}, 1.5f);
        Add(painter, base + "_button");
    }
    {  // the banner behind the event window's header: sky, hills and rails
        UiPainter painter(256, 96);
        auto box = [](vec2 p) { return UiPainter::RoundedBox(p, {1, 1}, {255, 95}, 22); };
        painter.FillGradient(box, look.Top, look.Bottom, 0, 96);
        // The circles are centred at y = 112, below the 96-pixel picture, so only their caps above
        // y = 68 show as hills. They overlap, and as each is translucent the overlaps come out
        // brighter. Taking max with the box keeps them inside the rounded corners.
        for (int i = 0; i < 6; ++i) {
            const float x = 20.0f + static_cast<float>(i) * 44.0f;
            painter.Fill([&](vec2 p) { return std::max(box(p), UiPainter::Circle(p, {x, 112}, 44)); }, vec4(1, 1, 1, 0.12f));
        }
        // The rail is a band 4 pixels high, from y = 78 to 82.
        painter.Fill([&](vec2 p) { return std::max(box(p), std::fabs(p.y - 80.0f) - 2.0f); }, vec4(1, 1, 1, 0.5f));
        // Sixteen sleepers, 6 wide and 16 apart, run from x = 8 to 254; the box trims those near
        // its ends.
        for (int i = 0; i < 16; ++i) {
            const float x = 8.0f + static_cast<float>(i) * 16.0f;
            painter.Fill([&](vec2 p) { return std::max(box(p), UiPainter::RoundedBox(p, {x, 76}, {x + 6, 88}, 1)); },
                         vec4(1, 1, 1, 0.35f));
        }
        painter.Stroke(box, 3.0f, vec4(1, 1, 1, 0.35f));
        Add(painter, base + "_banner", vec4(24.0f));
    }
    {  // the title ribbon the event's name is written on
        UiPainter painter(200, 72);
        // The points at x = 16 and x = 184 lie 12 pixels inside the corners and cut the
        // swallowtail ends.
        auto ribbon = [](vec2 p) {
            return UiPainter::Polygon(p, {{4, 10}, {196, 10}, {184, 36}, {196, 62}, {4, 62}, {16, 36}});
        };
        painter.Fill([&](vec2 p) { return ribbon(p - vec2(0, 4)); }, vec4(0, 0, 0, 0.25f));
        painter.FillGradient(ribbon, look.Accent, look.Bottom, 10, 62);
        painter.Stroke(ribbon, 3.0f, vec4(1, 1, 1, 0.5f));
        // The side borders of 30 reach past the notches, which end at x = 16, so the notched ends
        // lie wholly within them.
        Add(painter, base + "_title", vec4(30.0f, 12.0f, 30.0f, 12.0f));
    }
    {  // the score symbol
        UiPainter painter(64, 64);
        PaintMark(painter, look, {34, 32}, 1.1f);
        Add(painter, base + "_score");
    }
    {  // the event's symbol in the reward window: the mark on a golden cup
        UiPainter painter(140, 140);
        painter.Fill([](vec2 p) { return UiPainter::Circle(p, {70, 66}, 64); }, Hex(0xFFE27A, 0.35f));
        // The bowl is a circle cut to the range from y = 20 to 72. The stem starts at 70 and so
        // overlaps it by 2 pixels, leaving no gap. As the parts are joined into one shape, the
        // outline runs round the whole cup and not round each part.
        auto cup = [](vec2 p) {
            const float bowl = std::max(UiPainter::Circle(p, {70, 46}, 40), p.y - 72.0f);
            const float top = UiPainter::RoundedBox(p, {30, 20}, {110, 48}, 6);
            const float stem = UiPainter::RoundedBox(p, {62, 70}, {78, 100}, 3);
            const float foot = UiPainter::RoundedBox(p, {42, 100}, {98, 118}, 6);
            return std::min({std::max(bowl, 20.0f - p.y), top, stem, foot});
        };
        painter.Fill([&](vec2 p) { return cup(p) - 4.0f; }, Hex(0x7A4B05, 0.9f));
        painter.FillGradient(cup, Hex(0xFFE680), Hex(0xE39B14), 20, 118);
        PaintMark(painter, look, {72, 48}, 0.9f);
        Add(painter, base + "_reward");
    }
    // How to play: the train at a station, the mark rising as points, a gift.
    {
        UiPainter painter(160, 120);
        auto card = [](vec2 p) { return UiPainter::RoundedBox(p, {2, 2}, {158, 118}, 18); };
        painter.FillGradient(card, Hex(0xBFE7FF), Hex(0x8CCBF2), 0, 120);
        // 92 - p.y is negative below that line, which makes it the ground. The wheels are centred
        // on the same y, so moving one means moving the other.
        painter.Fill([&](vec2 p) { return std::max(card(p), 92.0f - p.y); }, Hex(0x7CC35A));
        painter.Fill([](vec2 p) { return UiPainter::RoundedBox(p, {16, 56}, {92, 88}, 8); }, Hex(0xE8453C));
        painter.Fill([](vec2 p) { return UiPainter::RoundedBox(p, {92, 64}, {142, 88}, 6); }, Hex(0x2F8FEA));
        // The loop value is captured by copy, since each pass paints with its own x.
        for (float x : {28.0f, 52.0f, 100.0f, 122.0f})
            painter.Fill([x](vec2 p) { return UiPainter::Circle(p, {x, 92}, 8); }, Hex(0x30343C));
        painter.Fill([](vec2 p) { return UiPainter::RoundedBox(p, {26, 62}, {44, 76}, 3); }, Hex(0xFFFFFF, 0.9f));
        painter.Fill([](vec2 p) { return UiPainter::RoundedBox(p, {56, 62}, {74, 76}, 3); }, Hex(0xFFFFFF, 0.9f));
        for (float x : {104.0f, 116.0f, 128.0f})
            painter.Fill([x](vec2 p) { return UiPainter::Circle(p, {x, 54}, 6); }, Hex(0xFFD27A));
        painter.Stroke(card, 3.0f, vec4(1, 1, 1, 0.6f));
        Add(painter, base + "_howto_1");
    }
    {
        UiPainter painter(160, 120);
        auto card = [](vec2 p) { return UiPainter::RoundedBox(p, {2, 2}, {158, 118}, 18); };
        painter.FillGradient(card, look.Top, look.Bottom, 0, 120);
        for (int i = 0; i < 3; ++i) {
            // The three marks climb to the right: their centres are (40, 76), (80, 58) and (120,
            // 40).
            const vec2 c(40.0f + 40.0f * static_cast<float>(i), 76.0f - 18.0f * static_cast<float>(i));
            painter.Fill([c](vec2 p) { return UiPainter::Circle(p, c, 22); }, vec4(1, 1, 1, 0.22f));
            PaintMark(painter, look, c, 0.8f);
        }
        painter.Fill([](vec2 p) { return UiPainter::Polygon(p, {{120, 14}, {146, 30}, {128, 36}}); }, Hex(0xFFFFFF, 0.8f));
        painter.Stroke(card, 3.0f, vec4(1, 1, 1, 0.6f));
        Add(painter, base + "_howto_2");
    }
    {
        UiPainter painter(160, 120);
        auto card = [](vec2 p) { return UiPainter::RoundedBox(p, {2, 2}, {158, 118}, 18); };
        painter.FillGradient(card, Hex(0xFFE9A8), Hex(0xFFC24A), 0, 120);
        auto box = [](vec2 p) { return UiPainter::RoundedBox(p, {46, 50}, {114, 104}, 6); };
        auto lid = [](vec2 p) { return UiPainter::RoundedBox(p, {40, 36}, {120, 54}, 5); };
        // Box and lid are outlined together, so the dark edge follows their common outside and no
        // line is drawn between them. Their own fills then cover the inside.
        painter.Fill([&](vec2 p) { return std::min(box(p), lid(p)) - 3.0f; }, Hex(0x5A2A0A, 0.8f));
        painter.Fill(box, Hex(0xE8453C));
        painter.Fill(lid, Hex(0xF06A5E));
        // The ribbon is 12 wide around x = 80, the middle of the card, and runs over both lid and
        // box, so it has to come after them.
        painter.Fill([](vec2 p) { return UiPainter::RoundedBox(p, {74, 36}, {86, 104}, 2); }, Hex(0xFFE27A));
        painter.Fill([](vec2 p) { return std::min(UiPainter::Circle(p, {70, 30}, 10), UiPainter::Circle(p, {90, 30}, 10)); },
                     Hex(0xFFE27A));
        painter.Fill([](vec2 p) { return Star(p, {26, 30}, 12, 5); }, Hex(0xFFFFFF));
        painter.Fill([](vec2 p) { return Star(p, {136, 70}, 10, 4); }, Hex(0xFFFFFF));
        painter.Stroke(card, 3.0f, vec4(1, 1, 1, 0.6f));
        Add(painter, base + "_howto_3");
    }
}

// These pictures do not depend on an event, so they are painted once and carry no event key in
// their names.
void PaintRewards() {
    {  // the score booster: a lightning bolt with x3 speed
        UiPainter painter(80, 80);
        Disc(painter, {40, 39}, 34, Hex(0xC7A3FF), Hex(0x7B46E0));
        auto bolt = [](vec2 p) {
            return UiPainter::Polygon(p, {{44, 10}, {24, 44}, {38, 44}, {32, 70}, {56, 32}, {42, 32}, {50, 10}});
        };
        // The bolt grown by 2.5 pixels gives the dark edge; the yellow bolt is laid on top of it.
        painter.Fill([&](vec2 p) { return bolt(p) - 2.5f; }, Hex(0x2A1360, 0.9f));
        painter.Fill(bolt, Hex(0xFFE14D));
        Add(painter, "leaderboard/score_booster");
    }
    for (int tier = 1; tier <= 3; ++tier) {  // resource packs: crates, more of them for higher tiers
        UiPainter painter(96, 96);
        const vec4 wood = tier == 1 ? Hex(0xC98A4B) : tier == 2 ? Hex(0x7FB6E8) : Hex(0xB98BF2);
        const vec4 dark = tier == 1 ? Hex(0x7A4B1E) : tier == 2 ? Hex(0x2F5F93) : Hex(0x5A2FA0);
        std::vector<std::pair<vec2, float>> crates;
        // Each entry is a centre and half the side length. The crates shrink as their number
        // grows, so that they fit the 96-pixel picture. Later entries cover earlier ones: in tier
        // 3 the upper crate reaches down to y = 60, over the lower two, which start at 50.
        if (tier == 1) crates = {{{48, 54}, 30}};
        if (tier == 2) crates = {{{32, 62}, 22}, {{64, 56}, 26}};
        if (tier == 3) crates = {{{26, 68}, 18}, {{70, 68}, 18}, {{48, 38}, 22}};
        for (const auto& crateAt : crates) {
            const vec2 c = crateAt.first;  // named: the lambdas capture them (clang 14 cannot capture bindings)
            const float h = crateAt.second;
            auto crate = [c, h](vec2 p) { return UiPainter::RoundedBox(p, c - vec2(h), c + vec2(h), 5); };
            painter.Fill([&](vec2 p) { return crate(p - vec2(0, 3)) - 2.5f; }, vec4(0, 0, 0, 0.3f));
            painter.Fill(crate, dark);
            // The lighter face is inset by 5 pixels, which leaves the dark crate visible as a
            // frame.
            painter.Fill([&](vec2 p) { return UiPainter::RoundedBox(p, c - vec2(h - 5), c + vec2(h - 5), 3); }, wood);
            // This band and the next are 6 pixels wide and cross in the crate's middle; max keeps
            // them within its rounded outline.
            painter.Fill([&](vec2 p) { return std::max(crate(p), std::fabs(p.y - c.y) - 3.0f); }, dark);
            painter.Fill([&](vec2 p) { return std::max(crate(p), std::fabs(p.x - c.x) - 3.0f); }, dark);
        }
        Add(painter, "leaderboard/pack_" + std::to_string(tier));
    }
    // The loop value selects the colours, the digit's strokes and the sprite's name, so a further
    // multiplier needs its own strokes in digit.
    for (int x : {2, 3}) {  // profit multipliers: a coin stack with x2 / x3 stripes
        UiPainter painter(96, 96);
        Disc(painter, {48, 48}, 42, x == 2 ? Hex(0x8BE062) : Hex(0xFFA04D), x == 2 ? Hex(0x3FAE2A) : Hex(0xE2571E));
        auto cross = [](vec2 p) {
            return std::min(UiPainter::Capsule(p, {22, 36}, {40, 60}, 5), UiPainter::Capsule(p, {40, 36}, {22, 60}, 5));
        };
        // Each digit is four thick strokes, each starting where the one before ended, so the round
        // caps close the joins. Any value but 2 is drawn as a 3.
        auto digit = [x](vec2 p) {
            if (x == 2)
                return std::min({UiPainter::Capsule(p, {52, 34}, {70, 34}, 5), UiPainter::Capsule(p, {70, 34}, {70, 46}, 5),
                                 UiPainter::Capsule(p, {70, 46}, {52, 62}, 5), UiPainter::Capsule(p, {52, 62}, {72, 62}, 5)});
            return std::min({UiPainter::Capsule(p, {52, 34}, {70, 34}, 5), UiPainter::Capsule(p, {70, 34}, {60, 48}, 5),
                             UiPainter::Capsule(p, {60, 48}, {70, 54}, 5), UiPainter::Capsule(p, {70, 54}, {54, 62}, 5)});
        };
        // Cross and digit are joined before growing, so the dark edge does not run over either of
        // them.
        painter.Fill([&](vec2 p) { return std::min(cross(p), digit(p)) - 3.0f; }, Hex(0x1A2340, 0.8f));
        painter.Fill([&](vec2 p) { return std::min(cross(p), digit(p)); }, Hex(0xFFFFFF));
        Add(painter, "leaderboard/multiplier_x" + std::to_string(x));
    }
    {  // coins: a small heap of gold
        UiPainter painter(96, 96);
        // The list order is the stacking order: the coin at (48, 34) comes last and lies on top of
        // the others.
        for (auto [c, r] : std::array<std::pair<vec2, float>, 4>{{{{30, 62}, 20}, {{66, 62}, 20}, {{48, 58}, 22}, {{48, 34}, 20}}}) {
            // The values are copied into the lambdas under their own names because C++17 does not
            // let a lambda capture a structured binding directly.
            painter.Fill([c = c, r = r](vec2 p) { return UiPainter::Circle(p, c + vec2(0, 3), r); }, vec4(0, 0, 0, 0.25f));
            painter.Fill([c = c, r = r](vec2 p) { return UiPainter::Circle(p, c, r); }, Hex(0xA86A06));
            painter.FillGradient([c = c, r = r](vec2 p) { return UiPainter::Circle(p, c, r - 3); }, Hex(0xFFE680),
                                 Hex(0xF0A91C), c.y - r, c.y + r);
            // The absolute distance to a circle, less 2, makes a ring 4 pixels wide. On a coin of
            // radius 20 the circle has radius 11, so the ring covers 9 to 13.
            painter.Fill([c = c, r = r](vec2 p) { return std::fabs(UiPainter::Circle(p, c, r * 0.55f)) - 2.0f; },
                         Hex(0xC88410, 0.8f));
        }
        Add(painter, "leaderboard/milestone_gold");
    }
    // The place changes only the metal's colours and the name. LeaderboardRankView builds the same
    // names from 1 to 3 when it creates its medals.
    for (int place = 1; place <= 3; ++place) {  // the top-three medals of the table
        UiPainter painter(80, 80);
        const vec4 top = place == 1 ? Hex(0xFFE680) : place == 2 ? Hex(0xF2F5F8) : Hex(0xF2B27A);
        const vec4 bottom = place == 1 ? Hex(0xE9A313) : place == 2 ? Hex(0xA8B3C0) : Hex(0xB8682C);
        // The two ribbons are painted first and reach down to y = 30, while the medal starts at y
        // = 20, so their lower ends vanish behind it.
        painter.Fill([](vec2 p) { return UiPainter::Polygon(p, {{22, 4}, {36, 4}, {44, 30}, {30, 30}}); }, Hex(0x2F8FEA));
        painter.Fill([](vec2 p) { return UiPainter::Polygon(p, {{44, 4}, {58, 4}, {50, 30}, {36, 30}}); }, Hex(0xE8453C));
        Disc(painter, {40, 48}, 28, top, bottom);
        painter.Fill([](vec2 p) { return Star(p, {40, 48}, 15, 7); }, Hex(0xFFFFFF, 0.85f));
        Add(painter, "leaderboard/rank_" + std::to_string(place));
    }
    {  // the notification dot's gift and the table's row backgrounds
        constexpr int n = 64;
        for (bool player : {false, true}) {
            UiPainter painter(n, n);
            // n is a compile-time constant, which is why a lambda without captures can use it.
            auto body = [](vec2 p) { return UiPainter::RoundedBox(p, {1, 1}, {n - 1.0f, n - 1.0f}, 16); };
            painter.FillGradient(body, player ? Hex(0x8BE062) : Hex(0xFFFFFF), player ? Hex(0x4DB832) : Hex(0xEEF2F8), 1, 63);
            painter.Stroke(body, 2.5f, player ? Hex(0x2E8A1C) : Hex(0xC9D3E2));
            // Both backgrounds share one size and border, so the row can swap them without any
            // change to its layout. The border of 20 takes in the corners, which end 17 pixels
            // from the edge.
            Add(painter, player ? "leaderboard/row_player" : "leaderboard/row_normal", vec4(20.0f));
        }
    }
}

// Flags in a few strokes: bands and a disc or a cross where the real one has them.
struct FlagLook {
    // Appended to "flags/" to form the sprite's name.
    const char* Code;
    char Layout;  // 'h' horizontal bands, 'v' vertical bands, 'c' disc on a field, 'x' Nordic cross
    // For bands these are the first, middle and last colour. For 'c' A is the field and B the
    // disc; for 'x' A is the field, B the wide cross and C the narrow one inside it.
    uint32_t A, B, C;
};

// Three bands are always painted, so a flag of two repeats a colour: "pl" is white, white and red,
// which makes its upper two thirds white. A new country needs only a row here, as Install walks
// the whole table.
constexpr FlagLook kFlags[] = {
    {"ae", 'h', 0x00732F, 0xFFFFFF, 0x000000}, {"ar", 'h', 0x74ACDF, 0xFFFFFF, 0x74ACDF},
    {"at", 'h', 0xED2939, 0xFFFFFF, 0xED2939}, {"au", 'c', 0x012169, 0xFFFFFF, 0x012169},
    {"bd", 'c', 0x006A4E, 0xF42A41, 0x006A4E}, {"br", 'c', 0x009C3B, 0xFFDF00, 0x002776},
    {"ca", 'v', 0xFF0000, 0xFFFFFF, 0xFF0000}, {"ch", 'c', 0xFF0000, 0xFFFFFF, 0xFF0000},
    {"cl", 'h', 0xFFFFFF, 0xFFFFFF, 0xD52B1E}, {"cn", 'c', 0xEE1C25, 0xFFFF00, 0xEE1C25},
    {"co", 'h', 0xFCD116, 0x003893, 0xCE1126}, {"cz", 'h', 0xFFFFFF, 0xFFFFFF, 0xD7141A},
    {"de", 'h', 0x000000, 0xDD0000, 0xFFCE00}, {"dk", 'x', 0xC8102E, 0xFFFFFF, 0xC8102E},
    {"do", 'x', 0x002D62, 0xFFFFFF, 0xCE1126}, {"ec", 'h', 0xFFDD00, 0x034EA2, 0xED1C24},
    {"ee", 'h', 0x0072CE, 0x000000, 0xFFFFFF}, {"es", 'h', 0xAA151B, 0xF1BF00, 0xAA151B},
    {"fi", 'x', 0xFFFFFF, 0x003580, 0xFFFFFF}, {"fr", 'v', 0x002395, 0xFFFFFF, 0xED2939},
    {"gb", 'x', 0x012169, 0xC8102E, 0x012169}, {"gr", 'x', 0x0D5EAF, 0xFFFFFF, 0x0D5EAF},
    {"gt", 'v', 0x4997D0, 0xFFFFFF, 0x4997D0}, {"hk", 'c', 0xDE2910, 0xFFFFFF, 0xDE2910},
    {"hn", 'h', 0x0073CF, 0xFFFFFF, 0x0073CF}, {"hr", 'h', 0xFF0000, 0xFFFFFF, 0x171796},
    {"hu", 'h', 0xCE2939, 0xFFFFFF, 0x477050}, {"id", 'h', 0xFF0000, 0xFF0000, 0xFFFFFF},
    {"ie", 'v', 0x169B62, 0xFFFFFF, 0xFF883E}, {"il", 'h', 0x0038B8, 0xFFFFFF, 0x0038B8},
    {"in", 'h', 0xFF9933, 0xFFFFFF, 0x138808}, {"is", 'x', 0x02529C, 0xDC1E35, 0x02529C},
    {"it", 'v', 0x009246, 0xFFFFFF, 0xCE2B37}, {"jp", 'c', 0xFFFFFF, 0xBC002D, 0xFFFFFF},
    {"kr", 'c', 0xFFFFFF, 0xCD2E3A, 0xFFFFFF}, {"kz", 'c', 0x00AFCA, 0xFEC50C, 0x00AFCA},
    {"la", 'c', 0x002868, 0xFFFFFF, 0x002868}, {"lk", 'v', 0xFFB700, 0x8D153A, 0x8D153A},
    {"lt", 'h', 0xFDB913, 0x006A44, 0xC1272D}, {"lu", 'h', 0xEF3340, 0xFFFFFF, 0x00A3E0},
    {"lv", 'h', 0x9E3039, 0xFFFFFF, 0x9E3039}, {"mm", 'h', 0xFECB00, 0x34B233, 0xEA2839},
    {"mn", 'v', 0xC4272F, 0x015197, 0xC4272F}, {"mx", 'v', 0x006847, 0xFFFFFF, 0xCE1126},
    {"my", 'h', 0xCC0001, 0xFFFFFF, 0xCC0001}, {"nl", 'h', 0xAE1C28, 0xFFFFFF, 0x21468B},
    {"no", 'x', 0xBA0C2F, 0x00205B, 0xBA0C2F}, {"np", 'c', 0xFFFFFF, 0xDC143C, 0xFFFFFF},
    {"nz", 'c', 0x012169, 0xC8102E, 0x012169}, {"pa", 'c', 0xFFFFFF, 0xDA121A, 0x072357},
    {"pe", 'v', 0xD91023, 0xFFFFFF, 0xD91023}, {"ph", 'h', 0x0038A8, 0x0038A8, 0xCE1126},
    {"pk", 'c', 0x01411C, 0xFFFFFF, 0x01411C}, {"pl", 'h', 0xFFFFFF, 0xFFFFFF, 0xDC143C},
    {"pt", 'v', 0x006600, 0xFF0000, 0xFF0000}, {"ro", 'v', 0x002B7F, 0xFCD116, 0xCE1126},
    {"rs", 'h', 0xC6363C, 0x0C4076, 0xFFFFFF}, {"se", 'x', 0x006AA7, 0xFECC00, 0x006AA7},
    {"sg", 'h', 0xEF3340, 0xFFFFFF, 0xFFFFFF}, {"si", 'h', 0xFFFFFF, 0x0000FF, 0xFF0000},
    {"sk", 'h', 0xFFFFFF, 0x0B4EA2, 0xEE1C25}, {"th", 'h', 0xA51931, 0x2D2A4A, 0xA51931},
    {"tr", 'c', 0xE30A17, 0xFFFFFF, 0xE30A17}, {"tw", 'c', 0xFE0000, 0x000095, 0xFE0000},
    {"ua", 'h', 0x0057B7, 0x0057B7, 0xFFD700}, {"us", 'h', 0xB22234, 0xFFFFFF, 0x3C3B6E},
    {"uy", 'h', 0xFFFFFF, 0x0038A8, 0xFFFFFF}, {"uz", 'h', 0x0099B5, 0xFFFFFF, 0x1EB53A},
    {"ve", 'h', 0xFFCC00, 0x00247D, 0xCF142B}, {"vn", 'c', 0xDA251D, 0xFFFF00, 0xDA251D},
};

// A null look paints the grey placeholder, a ring crossed by a thin line, in the same size and
// outline as the real flags.
void PaintFlag(const std::string& name, const FlagLook* look) {
    constexpr float w = 48.0f, h = 32.0f;
    UiPainter painter(48, 32);
    auto field = [](vec2 p) { return UiPainter::RoundedBox(p, {1, 1}, {w - 1, h - 1}, 5); };
    if (!look) {
        painter.FillGradient(field, Hex(0xDDE3EA), Hex(0xB7C1CC), 0, h);
        painter.Fill([&](vec2 p) { return std::fabs(UiPainter::Circle(p, {w / 2, h / 2}, 9)) - 2.0f; }, Hex(0x7D8896));
        painter.Fill([&](vec2 p) { return std::max(field(p), std::fabs(p.y - h / 2) - 1.2f) ; }, Hex(0x7D8896, 0.6f));
    } else {
        // Colour A covers the whole field first, so the first band is simply what the other two
        // leave uncovered.
        painter.Fill(field, Hex(look->A));
        switch (look->Layout) {
            case 'h':
                // The middle third, from about y = 10.7 to 21.3: each of the two differences is
                // negative only on its own side of a line, and max keeps where both hold.
                painter.Fill([&](vec2 p) { return std::max({field(p), h / 3 - p.y, p.y - 2 * h / 3}); }, Hex(look->B));
                painter.Fill([&](vec2 p) { return std::max(field(p), 2 * h / 3 - p.y); }, Hex(look->C));
                break;
            case 'v':
                // The same thirds taken sideways, with the lines at x = 16 and x = 32.
                painter.Fill([&](vec2 p) { return std::max({field(p), w / 3 - p.x, p.x - 2 * w / 3}); }, Hex(look->B));
                painter.Fill([&](vec2 p) { return std::max(field(p), 2 * w / 3 - p.x); }, Hex(look->C));
                break;
            case 'c':
                painter.Fill([&](vec2 p) { return UiPainter::Circle(p, {w / 2, h / 2}, 8); }, Hex(look->B));
                break;
            case 'x':
                // min joins the upright at x = 17, left of the middle at 24, with the bar at half
                // height, and max trims the arms to the field. Both arms are 7 pixels wide.
                painter.Fill([&](vec2 p) { return std::max(field(p), std::min(std::fabs(p.x - 17) - 3.5f, std::fabs(p.y - h / 2) - 3.5f)); },
                             Hex(look->B));
                // A cross 3.2 pixels wide inside the first. When C equals A, as for "dk", it takes
                // colour B and merges into the wide cross, leaving a plain one; "do" has its own C
                // and shows a second colour.
                painter.Fill([&](vec2 p) { return std::max(field(p), std::min(std::fabs(p.x - 17) - 1.6f, std::fabs(p.y - h / 2) - 1.6f)); },
                             Hex(look->C == look->A ? look->B : look->C));
                break;
            default:
                break;
        }
    }
    // Painted last, so bands and crosses that reach the edge do not cover the outline.
    painter.Stroke(field, 1.5f, vec4(0, 0, 0, 0.25f));
    Add(painter, name);
}

}  // namespace

// Can be called from any place that needs the sprites: LeaderboardRankView calls it for each row
// it creates, and after the first call it returns at once, so the job is queued a single time.
void LeaderboardSprites::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    UiLook::Install();
    // Painted from constants alone, so the pixels can wait for the first frame drawn.
    Engine::SpriteAtlas::Default().AddPainted([] {
        PaintEvent({"first_to_the_station", Hex(0xFF9A5A), Hex(0xE8453C), Hex(0xFFB347), true});
        PaintEvent({"ticket_rush", Hex(0x62C2FF), Hex(0x2F6FEA), Hex(0x7FD3FF), false});
        PaintRewards();
        for (const auto& flag : kFlags) PaintFlag(std::string("flags/") + flag.Code, &flag);
        // Registered alongside the real flags because a new row shows it until Bind sets a
        // country.
        PaintFlag("flags/unknown", nullptr);
    });
}

}  // namespace Game::Runtime::UI
