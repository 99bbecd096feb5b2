/*
 * Holds the shared look of the UI: button palettes, painted sprites, text looks and small builders
 * for elements. Install runs its work once; it queues the painting, adds the resource aliases and
 * registers the text looks at once. Sprite and Look call it themselves, so AddPanel, ApplyText and
 * AddLabel work without a prior call. Shapes are signed distances, negative inside, on canvases
 * with y growing downwards: std::min joins them, std::max with a negated shape cuts, and
 * std::fabs(d) - w makes a band.
 */
#include "ui/look/UiLook.h"

#include "frame/types/ResourceType.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/text/FontPresets.h"
#include "ui/look/UiPainter.h"

#include <array>
#include <cmath>
#include <map>
#include <set>

namespace Game::Runtime::UI {

using glm::vec2;
using glm::vec4;
using Engine::Ui::RectTransform;

namespace {

// The number carries only red, green and blue, so alpha is a separate argument; a zero alpha marks
// a colour that must not show.
vec4 Hex(uint32_t rgb, float a = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, a};
}

// Index 0 (Simple) keeps whatever a button was built with; it borrows Blue's colours for its label.
const std::array<ButtonPalette, 8>& Palettes() {
    // A row's position is its style number, and kStyleNames follows the same order, so a new style
    // has to be added to both at the same index. Gray and Yellow end with a zero-alpha colour,
    // which makes RegisterLooks drop the label's outline.
    static const std::array<ButtonPalette, 8> palettes{{
        {Hex(0x62C2FF), Hex(0x2F8FEA), Hex(0x1D5BA6), Hex(0xFFFFFF), Hex(0x16467F)},  // Simple
        {Hex(0x8BE062), Hex(0x3FAE2A), Hex(0x287A1A), Hex(0xFFFFFF), Hex(0x1F5E14)},  // Green
        {Hex(0xFF8A7A), Hex(0xE53935), Hex(0xA02320), Hex(0xFFFFFF), Hex(0x7E1916)},  // Red
        {Hex(0x62C2FF), Hex(0x2F8FEA), Hex(0x1D5BA6), Hex(0xFFFFFF), Hex(0x16467F)},  // Blue
        {Hex(0xE3E7EC), Hex(0xAEB6C2), Hex(0x737C8A), Hex(0x3C4350), Hex(0x000000, 0.0f)},  // Gray
        {Hex(0xFFA6D5), Hex(0xF0609F), Hex(0xAE3B74), Hex(0xFFFFFF), Hex(0x8A2B5B)},  // Pink
        {Hex(0xC7A3FF), Hex(0x8B5CF0), Hex(0x5A34AE), Hex(0xFFFFFF), Hex(0x46268C)},  // Purple
        {Hex(0xFFE77A), Hex(0xFFBC2B), Hex(0xC6860F), Hex(0x5B3A06), Hex(0x000000, 0.0f)},  // Yellow
    }};
    return palettes;
}

constexpr std::array<const char*, 8> kStyleNames{"simple", "green", "red", "blue", "gray", "pink", "purple", "yellow"};

// Does not pick the nearest valid style: 0, -1 and 8 all become 1, while 1 to 7 pass unchanged.
// The array lookups behind Palette and the two name functions rely on this to stay in range.
int ClampStyle(int style) { return style >= 1 && style <= 7 ? style : 1; }

// A local static exists from its first use, whatever the start-up order of other globals. Map
// nodes stay in place when entries are added, so the references Look returns remain valid, and
// std::less<> lets find take a string_view without building a string.
std::map<std::string, TextLook, std::less<>>& Looks() {
    static std::map<std::string, TextLook, std::less<>> looks;
    return looks;
}

// The border marks the edges that keep their size when an image is drawn as Sliced; sprites that
// are not meant for slicing leave it at zero.
bool Add(UiPainter& painter, const std::string& name, vec4 border = vec4(0.0f)) {
    return Engine::SpriteAtlas::Default().Add(painter.Finish(), name, -1, {}, border);
}

// A raised button face: a darker lip under a gradient body with a soft gloss band on top.
void PaintButton(const ButtonPalette& p, const std::string& name) {
    constexpr int n = 96;
    constexpr float r = 30.0f, lip = 8.0f;
    UiPainter painter(n, n);
    // The face covers y 2 to 86 and the base y 10 to 94, with the same sides and corners. Painted
    // over the base, the face leaves its lowest 8 px visible as the lip.
    auto body = [](vec2 q) { return UiPainter::RoundedBox(q, {2.0f, 2.0f}, {n - 2.0f, n - 2.0f - lip}, r); };
    auto base = [](vec2 q) { return UiPainter::RoundedBox(q, {2.0f, 2.0f + lip}, {n - 2.0f, n - 2.0f}, r); };
    // The base grown by 2 px in a darker lip colour leaves a thin rim around the button. It
    // reaches the canvas edge exactly (94 + 2 = 96), so a wider rim would need a larger canvas.
    painter.Fill([&](vec2 q) { return base(q) - 2.0f; }, vec4(glm::vec3(p.Lip) * 0.75f, 1.0f));
    painter.Fill(base, p.Lip);
    painter.FillGradient(body, p.Top, p.Bottom, 2.0f, n - 2.0f - lip);
    painter.Fill([](vec2 q) { return UiPainter::RoundedBox(q, {12.0f, 7.0f}, {n - 12.0f, 28.0f}, 11.0f); },
                 vec4(1.0f, 1.0f, 1.0f, 0.28f));
    painter.Stroke(body, 2.0f, vec4(1.0f, 1.0f, 1.0f, 0.25f));
    // The borders must enclose the rounded corners, or slicing would stretch them: 30 + 4 = 34 on
    // three sides, and 30 + 8 + 2 = 40 where the lip is added. Of the 96 px, 28 across and 22 down
    // remain to stretch.
    Add(painter, name, vec4(r + 4.0f, r + lip + 2.0f, r + 4.0f, r + 4.0f));
}

void PaintPanels() {
    {
        constexpr int n = 96;
        UiPainter painter(n, n);
        // The shade lies 6 px lower than the body, so a strip of it stays visible below the panel
        // as a ledge; this is why one border is 40 and the others are 36.
        auto shade = [](vec2 q) { return UiPainter::RoundedBox(q, {2.0f, 8.0f}, {n - 2.0f, n - 1.0f}, 30.0f); };
        auto body = [](vec2 q) { return UiPainter::RoundedBox(q, {2.0f, 2.0f}, {n - 2.0f, n - 7.0f}, 30.0f); };
        painter.Fill(shade, Hex(0xB99566));
        painter.FillGradient(body, Hex(0xFFFBF2), Hex(0xF6E9D2), 2.0f, n - 7.0f);
        painter.Stroke(body, 4.0f, Hex(0xE5CFA8));
        Add(painter, std::string(UiLook::PanelWindow), vec4(36.0f, 40.0f, 36.0f, 36.0f));
    }
    {
        constexpr int n = 72;
        UiPainter painter(n, n);
        auto body = [](vec2 q) { return UiPainter::RoundedBox(q, {1.0f, 1.0f}, {n - 1.0f, n - 1.0f}, 26.0f); };
        painter.Fill(body, vec4(0.07f, 0.11f, 0.2f, 0.72f));
        painter.Stroke(body, 2.0f, vec4(1.0f, 1.0f, 1.0f, 0.22f));
        // With a corner radius of 26 plus the 1 px margin, 30 px keep the corners whole and leave
        // a 12 px middle to stretch.
        Add(painter, std::string(UiLook::PanelDark), vec4(30.0f));
    }
    {
        constexpr int n = 64;
        UiPainter painter(n, n);
        auto body = [](vec2 q) { return UiPainter::RoundedBox(q, {1.0f, 1.0f}, {n - 1.0f, n - 1.0f}, 18.0f); };
        // The gradient ends at y 20, within the 22 px border, so the shading along the top keeps
        // its height when the panel is stretched.
        painter.FillGradient(body, Hex(0xE9D9BD), Hex(0xF3E6CF), 1.0f, 20.0f);
        painter.Stroke(body, 2.0f, Hex(0xD9C29A));
        Add(painter, std::string(UiLook::PanelInset), vec4(22.0f));
    }
    {
        constexpr int n = 48;
        UiPainter painter(n, n);
        // A white disc of radius 22 under a red one of radius 19 leaves a 3 px white ring. The
        // badge gets no border, so it is not prepared for slicing.
        painter.Fill([](vec2 q) { return UiPainter::Circle(q, {24.0f, 24.0f}, 22.0f); }, Hex(0xFFFFFF));
        painter.FillGradient([](vec2 q) { return UiPainter::Circle(q, {24.0f, 24.0f}, 19.0f); }, Hex(0xFF5B4F),
                             Hex(0xD8251C), 5.0f, 43.0f);
        Add(painter, std::string(UiLook::Badge));
    }
}

// A white icon with a dark rim and a small drop shadow, so it reads on any face.
void PaintIcon(const std::string& name, const UiPainter::Shape& shape, int size = 80) {
    UiPainter painter(size, size);
    // Shapes are written for an 80-unit square whatever the sprite's size. The sample point is
    // divided by s and the resulting distance multiplied by s, which keeps distances in pixels: at
    // size 160, pixel (80, 80) reads (40, 40) and a distance of -10 becomes -20. Without the
    // second step the 3 px rim would change its thickness with the size.
    const float s = static_cast<float>(size) / 80.0f;
    auto scaled = [&shape, s](vec2 q) { return shape(q / s) * s; };
    // Subtracting 3 from a distance grows the shape by 3 px. The shadow and the rim use the grown
    // shape, so they show around the white icon painted last.
    painter.Fill([&](vec2 q) { return scaled(q - vec2(0.0f, 3.0f)) - 3.0f; }, vec4(0.0f, 0.0f, 0.0f, 0.25f));
    painter.Fill([&](vec2 q) { return scaled(q) - 3.0f; }, vec4(0.1f, 0.14f, 0.24f, 0.9f));
    painter.Fill(scaled, Hex(0xFFFFFF));
    Add(painter, name);
}

void PaintIcons() {
    const vec2 c(40.0f, 40.0f);
    PaintIcon("ui/icon_settings", [c](vec2 p) {
        float d = UiPainter::Circle(p, c, 21.0f);
        for (int i = 0; i < 8; ++i) {
            // The step is an eighth of a full turn in radians. Each tooth starts at radius 20,
            // inside the disc of radius 21, so it is joined to the wheel, and with its rounded end
            // it reaches radius 33.
            const float a = static_cast<float>(i) * 0.7853982f;
            const vec2 dir(std::cos(a), std::sin(a));
            d = std::min(d, UiPainter::Capsule(p, c + dir * 20.0f, c + dir * 27.0f, 6.0f));
        }
        return std::max(d, -UiPainter::Circle(p, c, 8.5f));
    });
    PaintIcon("ui/icon_shop", [](vec2 p) {
        const float body = UiPainter::RoundedBox(p, {16.0f, 30.0f}, {64.0f, 70.0f}, 7.0f);
        // A band around a circle of radius 12; the max with p.y - 30 below keeps only its part
        // above y 30, which forms the bag's handle.
        const float ring = std::fabs(UiPainter::Circle(p, {40.0f, 30.0f}, 12.0f)) - 3.5f;
        return std::min(body, std::max(ring, p.y - 30.0f));
    });
    PaintIcon("ui/icon_map", [](vec2 p) {
        const float sheet = UiPainter::Polygon(p, {{12.0f, 22.0f}, {30.0f, 14.0f}, {50.0f, 22.0f}, {68.0f, 14.0f},
                                                   {68.0f, 60.0f}, {50.0f, 68.0f}, {30.0f, 60.0f}, {12.0f, 68.0f}});
        const float folds = std::min(UiPainter::Capsule(p, {30.0f, 18.0f}, {30.0f, 60.0f}, 1.6f),
                                     UiPainter::Capsule(p, {50.0f, 24.0f}, {50.0f, 66.0f}, 1.6f));
        return std::max(sheet, -folds);
    });
    PaintIcon("ui/icon_location", [c](vec2 p) {
        const float globe = UiPainter::Circle(p, c, 27.0f);
        // Dividing by the half axes maps the ellipse to a unit circle, and multiplying by 11
        // brings the result back to pixels along the x axis. At (51, 40) q is (1, 0) and the
        // distance -1.8, in the middle of the line; at (54, 40) it is 3 - 1.8 = 1.2, outside.
        // Elsewhere on the ellipse the line's width is only approximate.
        const vec2 q = (p - c) / vec2(11.0f, 27.0f);
        const float meridian = std::fabs(glm::length(q) - 1.0f) * 11.0f - 1.8f;
        const float equator = UiPainter::Capsule(p, {14.0f, 40.0f}, {66.0f, 40.0f}, 1.8f);
        const float upper = UiPainter::Capsule(p, {20.0f, 27.0f}, {60.0f, 27.0f}, 1.6f);
        const float lower = UiPainter::Capsule(p, {20.0f, 53.0f}, {60.0f, 53.0f}, 1.6f);
        return std::max(globe, -std::min({meridian, equator, upper, lower}));
    });
    PaintIcon("ui/icon_close", [](vec2 p) {
        return std::min(UiPainter::Capsule(p, {22.0f, 22.0f}, {58.0f, 58.0f}, 7.0f),
                        UiPainter::Capsule(p, {58.0f, 22.0f}, {22.0f, 58.0f}, 7.0f));
    });
    PaintIcon("ui/icon_back", [](vec2 p) {
        return std::min(UiPainter::Polygon(p, {{14.0f, 40.0f}, {38.0f, 16.0f}, {38.0f, 64.0f}}),
                        UiPainter::RoundedBox(p, {34.0f, 32.0f}, {66.0f, 48.0f}, 4.0f));
    });
    PaintIcon("ui/icon_music", [](vec2 p) {
        const float heads = std::min(UiPainter::Circle(p, {24.0f, 60.0f}, 10.0f), UiPainter::Circle(p, {56.0f, 54.0f}, 10.0f));
        const float stems = std::min(UiPainter::Capsule(p, {32.0f, 60.0f}, {32.0f, 20.0f}, 3.5f),
                                     UiPainter::Capsule(p, {64.0f, 54.0f}, {64.0f, 14.0f}, 3.5f));
        const float beam = UiPainter::Capsule(p, {32.0f, 21.0f}, {64.0f, 15.0f}, 6.0f);
        return std::min({heads, stems, beam});
    });
    PaintIcon("ui/icon_sound", [](vec2 p) {
        const float speaker = UiPainter::Polygon(p, {{12.0f, 30.0f}, {26.0f, 30.0f}, {42.0f, 16.0f}, {42.0f, 64.0f},
                                                    {26.0f, 50.0f}, {12.0f, 50.0f}});
        // The second term is negative only to the right of x 46, so just the part of the ring that
        // faces away from the speaker is kept; the next wave does the same from x 48.
        const float wave1 = std::max(std::fabs(UiPainter::Circle(p, {42.0f, 40.0f}, 14.0f)) - 3.0f, 46.0f - p.x);
        const float wave2 = std::max(std::fabs(UiPainter::Circle(p, {42.0f, 40.0f}, 26.0f)) - 3.0f, 48.0f - p.x);
        return std::min({speaker, wave1, wave2});
    });
    PaintIcon("ui/icon_vibration", [](vec2 p) {
        // Cutting the inner box out leaves a frame with a thicker lower edge: 7 px at the top and
        // 10 px at the bottom.
        const float phone = std::max(UiPainter::RoundedBox(p, {27.0f, 12.0f}, {53.0f, 68.0f}, 6.0f),
                                     -UiPainter::RoundedBox(p, {32.0f, 19.0f}, {48.0f, 58.0f}, 2.0f));
        const float left = std::min(UiPainter::Capsule(p, {18.0f, 28.0f}, {14.0f, 40.0f}, 2.6f),
                                    UiPainter::Capsule(p, {14.0f, 40.0f}, {18.0f, 52.0f}, 2.6f));
        const float right = std::min(UiPainter::Capsule(p, {62.0f, 28.0f}, {66.0f, 40.0f}, 2.6f),
                                     UiPainter::Capsule(p, {66.0f, 40.0f}, {62.0f, 52.0f}, 2.6f));
        return std::min({phone, left, right});
    });
    PaintIcon("ui/icon_no_wifi", [](vec2 p) {
        const vec2 o(40.0f, 62.0f);
        // Three arcs over a dot, cut to the upper quarter-circle, with a slash across.
        const float up = std::fabs(p.x - o.x) - (o.y - p.y);
        // The wedge value is negative where a point lies higher above the dot than it is to the
        // side of it. At (50, 30) it is 10 - 32 = -22, so an arc shows there; at (70, 50) it is 30
        // - 12 = 18, so the arc is cut off. The dot itself is not limited by it.
        float waves = UiPainter::Circle(p, o, 6.0f);
        for (float r : {20.0f, 34.0f, 48.0f})
            waves = std::min(waves, std::max(std::fabs(UiPainter::Circle(p, o, r)) - 4.0f, up));
        const float slash = UiPainter::Capsule(p, {14.0f, 12.0f}, {66.0f, 68.0f}, 4.5f);
        // The slash at double its radius is cut from the waves before the slash is added, which
        // leaves 4.5 px of clear space on either side of it.
        const float gap = UiPainter::Capsule(p, {14.0f, 12.0f}, {66.0f, 68.0f}, 9.0f);
        return std::min(std::max(waves, -gap), slash);
    });
    PaintIcon("ui/icon_shield", [](vec2 p) {
        const float shield = UiPainter::Polygon(p, {{40.0f, 8.0f}, {68.0f, 18.0f}, {64.0f, 48.0f}, {40.0f, 72.0f},
                                                   {16.0f, 48.0f}, {12.0f, 18.0f}});
        const float tick = std::min(UiPainter::Capsule(p, {27.0f, 40.0f}, {37.0f, 50.0f}, 4.0f),
                                    UiPainter::Capsule(p, {37.0f, 50.0f}, {54.0f, 29.0f}, 4.0f));
        return std::max(shield, -tick);
    });
    auto hand = [](float fingerTop) {
        // Captures fingerTop by value, because the returned shape outlives this call's parameter.
        // A larger value puts the fingertip lower: the open hand uses 12 and the pressing hand 20,
        // while palm and thumb stay where they are.
        return [fingerTop](vec2 p) {
            const float palm = UiPainter::RoundedBox(p, {26.0f, 40.0f}, {60.0f, 72.0f}, 10.0f);
            const float finger = UiPainter::Capsule(p, {32.0f, fingerTop}, {32.0f, 46.0f}, 6.5f);
            const float thumb = UiPainter::Capsule(p, {22.0f, 50.0f}, {28.0f, 58.0f}, 5.5f);
            return std::min({palm, finger, thumb});
        };
    };
    PaintIcon("ui/hand_open", hand(12.0f));
    PaintIcon("ui/hand_press", [hand](vec2 p) {
        const float ripple = std::fabs(UiPainter::Circle(p, {32.0f, 18.0f}, 12.0f)) - 2.0f;
        // Only the ripple's part above y 16 is kept, so it reads as an arc over the fingertip.
        return std::min(hand(20.0f)(p), std::max(ripple, p.y - 16.0f));
    });
    // Idle driving: the nitro bolt (hollow when the tank is dry), the autopilot's wheel, the lock
    // of a toggle not yet open and the tap of the tap-fever ring.
    const auto bolt = [](vec2 p) {
        return UiPainter::Polygon(p, {{46.0f, 8.0f}, {20.0f, 44.0f}, {38.0f, 44.0f}, {32.0f, 72.0f}, {60.0f, 34.0f},
                                      {42.0f, 34.0f}, {50.0f, 8.0f}});
    };
    PaintIcon("ui/icon_nitro", bolt);
    // Keeps a band that runs from the bolt's edge to 5 px inside it. A point 2.5 px inside gives
    // -2.5 and is painted, while one 10 px inside gives 7.5 - 2.5 = 5 and stays empty, so the
    // outer shape matches the full bolt.
    PaintIcon("ui/icon_nitro_empty", [bolt](vec2 p) { return std::fabs(bolt(p) + 2.5f) - 2.5f; });
    const auto wheel = [c](vec2 p) {
        const float rim = std::fabs(UiPainter::Circle(p, c, 25.0f)) - 5.0f;
        const float hub = UiPainter::Circle(p, c, 7.0f);
        const float spokes = std::min({UiPainter::Capsule(p, c, {16.0f, 40.0f}, 4.0f),
                                       UiPainter::Capsule(p, c, {64.0f, 40.0f}, 4.0f),
                                       UiPainter::Capsule(p, c, {40.0f, 64.0f}, 4.0f)});
        return std::min({rim, hub, spokes});
    };
    PaintIcon("ui/icon_auto_on", wheel);
    PaintIcon("ui/icon_auto_off", [wheel](vec2 p) {
        // The slash is cut out of the same wheel, so both states share their outline.
        return std::max(wheel(p), -UiPainter::Capsule(p, {14.0f, 66.0f}, {66.0f, 14.0f}, 5.0f));
    });
    PaintIcon("ui/icon_lock", [](vec2 p) {
        const float body = UiPainter::RoundedBox(p, {18.0f, 36.0f}, {62.0f, 70.0f}, 7.0f);
        // The ring is kept down to y 38, while the body starts at y 36; the 2 px overlap ties the
        // shackle to the body.
        const float shackle = std::max(std::fabs(UiPainter::Circle(p, {40.0f, 34.0f}, 14.0f)) - 4.0f, p.y - 38.0f);
        const float keyhole = UiPainter::Capsule(p, {40.0f, 48.0f}, {40.0f, 58.0f}, 3.5f);
        return std::max(std::min(body, shackle), -keyhole);
    });
    PaintIcon("ui/icon_tap", [c](vec2 p) {
        const float dot = UiPainter::Circle(p, c, 11.0f);
        const float ring = std::fabs(UiPainter::Circle(p, c, 24.0f)) - 3.5f;
        return std::min(dot, ring);
    });
    {
        UiPainter painter(48, 128);
        // A slanted white band: the upper edge spans x 18 to 48 and the lower one 0 to 30.
        painter.Fill([](vec2 p) { return UiPainter::Polygon(p, {{18.0f, 0.0f}, {48.0f, 0.0f}, {30.0f, 128.0f}, {0.0f, 128.0f}}); },
                     vec4(1.0f, 1.0f, 1.0f, 0.55f));
        Add(painter, "ui/glare");
    }
    for (bool on : {true, false}) {
        UiPainter painter(120, 64);
        auto pill = [](vec2 p) { return UiPainter::Capsule(p, {32.0f, 32.0f}, {88.0f, 32.0f}, 28.0f); };
        painter.FillGradient(pill, on ? Hex(0x7FDB58) : Hex(0xC9CFD8), on ? Hex(0x3FAE2A) : Hex(0x9AA3B0), 4.0f, 60.0f);
        painter.Stroke(pill, 2.0f, vec4(0.0f, 0.0f, 0.0f, 0.18f));
        // The knob sits on one of the pill's two end points, so its radius of 22 leaves an even 6
        // px margin within the pill's radius of 28.
        const vec2 knob(on ? 88.0f : 32.0f, 32.0f);
        painter.Fill([knob](vec2 p) { return UiPainter::Circle(p, knob + vec2(0.0f, 2.0f), 23.0f); },
                     vec4(0.0f, 0.0f, 0.0f, 0.2f));
        painter.Fill([knob](vec2 p) { return UiPainter::Circle(p, knob, 22.0f); }, Hex(0xFFFFFF));
        Add(painter, on ? "ui/toggle_on" : "ui/toggle_off");
    }
}

void RegisterLooks() {
    auto& looks = Looks();
    const vec4 ink = Hex(0x10203A);
    looks[std::string(UiLook::TextHudValue)] = {44.0f, true, Hex(0xFFFFFF), ink, 3.0f, vec4(0, 0, 0, 0.4f), {0.0f, 3.0f}};
    looks[std::string(UiLook::TextHudLabel)] = {30.0f, true, Hex(0xFFFFFF), ink, 2.5f, vec4(0, 0, 0, 0.35f), {0.0f, 2.0f}};
    looks[std::string(UiLook::TextWidget)] = {34.0f, true, Hex(0xFFFFFF), ink, 3.0f, vec4(0, 0, 0, 0.45f), {0.0f, 3.0f}};
    looks[std::string(UiLook::TextWindowTitle)] = {56.0f, true, Hex(0xFFFFFF), Hex(0x1D5BA6), 3.5f,
                                                   vec4(0, 0, 0, 0.3f), {0.0f, 3.0f}};
    looks[std::string(UiLook::TextWindowBody)] = {40.0f, false, Hex(0x4A3A28), vec4(0.0f), 0.0f, vec4(0.0f), {0.0f, 0.0f}};
    looks[std::string(UiLook::TextBadge)] = {28.0f, true, Hex(0xFFFFFF), Hex(0x7E1916), 2.0f, vec4(0.0f), {0.0f, 0.0f}};
    for (int style = 0; style < 8; ++style) {
        // Reads the table directly, because Palette would turn style 0 into style 1 and the
        // "button_simple" look would get the wrong colours.
        const ButtonPalette& p = Palettes()[static_cast<size_t>(style)];
        // A fully transparent outline colour sets both the outline width and the shadow's offset
        // to 0, as for Gray and Yellow; the other styles get 3 for each.
        looks[std::string("button_") + kStyleNames[static_cast<size_t>(style)]] = {
            44.0f, true, p.Label, p.LabelOutline, p.LabelOutline.a > 0.0f ? 3.0f : 0.0f, vec4(0, 0, 0, 0.25f),
            {0.0f, p.LabelOutline.a > 0.0f ? 3.0f : 0.0f}};
    }
    // Every look is also a font preset of the same name, so texts can name it.
    for (const auto& [name, look] : looks) {
        // The preset is a separate copy of the values, so a look changed after this loop would
        // have to be registered again to reach texts that use the preset.
        Engine::FontPreset preset;
        preset.Size = look.Size;
        preset.Bold = look.Bold;
        preset.Color = look.Color;
        preset.OutlineColor = look.OutlineColor;
        preset.OutlineWidth = look.OutlineWidth;
        preset.ShadowColor = look.ShadowColor;
        preset.ShadowOffset = look.ShadowOffset;
        Engine::FontPresets::Register(name, preset);
    }
}

void WarnOnce(std::string_view what, std::string_view name) {
    static std::set<std::string, std::less<>> warned;
    // The kind is part of the key, so a sprite and a text look with the same missing name each get
    // their own warning.
    std::string key = std::string(what) + ":" + std::string(name);
    if (warned.insert(key).second) Engine::Log::Warning("[UiLook] No {} named '{}'", what, name);
}

}  // namespace

void UiLook::Install() {
    static bool installed = false;
    if (installed) return;
    // Set before the work starts, so a nested call to Install returns at once instead of running
    // everything a second time.
    installed = true;
    // Painted from constants alone, so the pixels can wait for the first frame drawn.
    Engine::SpriteAtlas::Default().AddPainted([] {
        // Starts at 1 because style 0 has no painted face of its own. The names come from
        // ButtonSpriteName, which keeps the painted sprites and later lookups in step.
        for (int style = 1; style < 8; ++style) PaintButton(Palette(style), ButtonSpriteName(style));
        PaintPanels();
        PaintIcons();
    });
    // Every resource kind's icon also answers to "resources/<kind>", the name reward tooltips use.
    auto& atlas = Engine::SpriteAtlas::Default();
    for (const auto& entry : EnumTable(Data::ResourceType{})) {
        const int index = static_cast<int>(entry.Value);
        // A resource kind without an icon on the sheet is passed over and gets no alias.
        if (const auto* icon = atlas.Get(index, Engine::SpriteAtlas::kResourceSheet))
            atlas.AddAlias("resources/" + std::string(entry.Name), icon->Name);
    }
    // Not deferred like the painting, since Look searches the map right after Install returns.
    RegisterLooks();
}

const ButtonPalette& UiLook::Palette(int style) { return Palettes()[static_cast<size_t>(ClampStyle(style))]; }

// Style 4 gives "ui/button_gray"; a style outside 1 to 7, such as 0, gives "ui/button_green".
std::string UiLook::ButtonSpriteName(int style) {
    return std::string("ui/button_") + kStyleNames[static_cast<size_t>(ClampStyle(style))];
}

// Must build the same key as RegisterLooks does, or Look would fall back to the window body text.
std::string UiLook::ButtonTextLookName(int style) {
    return std::string("button_") + kStyleNames[static_cast<size_t>(ClampStyle(style))];
}

// Returns null for an unknown name, after one warning per name, so a caller that uses the result
// directly has to check it.
const Engine::Sprite* UiLook::Sprite(std::string_view name) {
    Install();
    const Engine::Sprite* sprite = Engine::SpriteAtlas::Default().Find(name);
    if (!sprite) WarnOnce("sprite", name);
    return sprite;
}

const TextLook& UiLook::Look(std::string_view name) {
    Install();
    auto& looks = Looks();
    if (auto it = looks.find(name); it != looks.end()) return it->second;
    WarnOnce("text look", name);
    // The iterator is used without a check, so the window body look must stay among those
    // RegisterLooks adds.
    return looks.find(TextWindowBody)->second;
}

// Copies the values into the text, so a text does not follow later changes to the look. Alignment
// is left alone; AddLabel sets it separately.
void UiLook::ApplyText(Engine::Ui::Text& text, std::string_view look) {
    const TextLook& l = Look(look);
    text.Settings.FontSize = l.Size;
    text.Settings.Bold = l.Bold;
    text.Color = l.Color;
    text.OutlineColor = l.OutlineColor;
    text.OutlineWidth = l.OutlineWidth;
    text.ShadowColor = l.ShadowColor;
    text.ShadowOffset = l.ShadowOffset;
}

// Uses the anchor as the pivot too, so an element anchored to a corner or an edge lies against it
// from the inside: with {0.5, 1} and no offset, its top edge meets the parent's top edge.
RectTransform& UiLook::Rect(std::string name, RectTransform& parent, vec2 anchor, vec2 size, vec2 position) {
    return Rect(std::move(name), parent, anchor, anchor, size, position);
}

RectTransform& UiLook::Rect(std::string name, RectTransform& parent, vec2 anchor, vec2 pivot, vec2 size, vec2 position) {
    auto& rect = RectTransform::Create(std::move(name), &parent);
    rect.SetAnchor(anchor, pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

RectTransform& UiLook::Fill(std::string name, RectTransform& parent, float inset) {
    auto& rect = RectTransform::Create(std::move(name), &parent);
    rect.Stretch(inset);
    return rect;
}

// Sliced drawing relies on the borders given when the sprite was added. Unlike AddIcon, this
// leaves RaycastTarget as the image has it, so a purely decorative panel has to clear the flag
// itself.
Engine::Ui::Image& UiLook::AddPanel(RectTransform& element, std::string_view sprite, vec4 tint) {
    auto& image = element.gameObject().AddComponent<Engine::Ui::Image>();
    image.SetSprite(Sprite(sprite));
    image.Type = Engine::Ui::ImageType::Sliced;
    image.Color = tint;
    return image;
}

Engine::Ui::Image& UiLook::AddIcon(RectTransform& element, std::string_view sprite, vec4 tint) {
    auto& image = element.gameObject().AddComponent<Engine::Ui::Image>();
    image.SetSprite(Sprite(sprite));
    image.PreserveAspect = true;
    image.Color = tint;
    image.RaycastTarget = false;
    return image;
}

Engine::Ui::Image& UiLook::AddIcon(RectTransform& element, int richTextIndex, vec4 tint) {
    auto& image = element.gameObject().AddComponent<Engine::Ui::Image>();
    // Goes to the atlas by index and so passes by Sprite: this overload neither triggers Install
    // nor warns about an index without a sprite.
    image.SetSprite(Engine::SpriteAtlas::Default().Get(richTextIndex));
    image.PreserveAspect = true;
    image.Color = tint;
    image.RaycastTarget = false;
    return image;
}

Engine::Ui::Text& UiLook::AddLabel(RectTransform& parent, std::string name, std::string text, std::string_view look,
                                   vec2 size, vec2 position, vec2 anchor) {
    // The short Rect overload makes the anchor the pivot as well, so position is measured between
    // the same points of label and parent, while the text itself is centred in the given size.
    auto& rect = Rect(std::move(name), parent, anchor, size, position);
    auto& label = rect.gameObject().AddComponent<Engine::Ui::Text>();
    label.Settings.AlignX = Engine::TextAlignX::Center;
    label.Settings.AlignY = Engine::TextAlignY::Middle;
    label.RaycastTarget = false;
    ApplyText(label, look);
    label.SetText(std::move(text));
    return label;
}

}  // namespace Game::Runtime::UI
