/*
 * Draws each location's landscape in code and keeps it in the default sprite atlas, where the
 * sprite's name serves as the cache key. Get looks the name up first and only on a miss hands
 * Paint to the atlas; Find looks up and never paints. GetSquare copies the sprite Get returned and
 * narrows its texture coordinates, so both views share the same pixels. One palette table, indexed
 * by location id, feeds the painting as well as GroundColor.
 */
#include "flow/ui/LocationPreviews.h"

#include "platform/text/SpriteAtlas.h"
#include "ui/look/UiLook.h"
#include "ui/look/UiPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>

namespace Game::Runtime::UI {

using glm::vec2;
using glm::vec4;

namespace {

// Splits 0xRRGGBB into channels from 0 to 1 with full alpha: 0x4FA3E8 becomes 79, 163 and 232 over
// 255, about 0.31, 0.64 and 0.91.
vec4 Hex(uint32_t rgb) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f};
}

struct Palette {
    vec4 SkyTop, SkyBottom, Hills, Ground, Accent;
};

// In LocationID order; the last row is the placeholder of the locations to come.
const Palette& PaletteOf(Data::LocationID id) {
    static const std::array<Palette, 12> palettes{{
        {Hex(0x4FA3E8), Hex(0xBFE6FF), Hex(0x7DBF5A), Hex(0x5DA83C), Hex(0x2F7A2A)},  // Green
        {Hex(0xF2A65A), Hex(0xFFE3B0), Hex(0xD9A25B), Hex(0xEDC77A), Hex(0x4E8A3A)},  // Desert
        {Hex(0x6E8FC9), Hex(0xDCE6F5), Hex(0x8A93A6), Hex(0x9FB08C), Hex(0xF4F7FB)},  // Mountains
        {Hex(0x2EA7D8), Hex(0xA8ECF7), Hex(0x3FB58E), Hex(0xF0DFA2), Hex(0x2F9A5B)},  // Islands
        {Hex(0x7FA8D8), Hex(0xE2EEF8), Hex(0xA7B38A), Hex(0x8DB06A), Hex(0xB0563F)},  // Europe
        {Hex(0x5C8FD6), Hex(0xF4D7B0), Hex(0xC77A4E), Hex(0xD9985E), Hex(0x7A4A2E)},  // USA
        {Hex(0xE7A3B8), Hex(0xFBE7EC), Hex(0x8FB59A), Hex(0x9CC98A), Hex(0xE46C8A)},  // Zen
        {Hex(0x67B2F0), Hex(0xBFE3FF), Hex(0x5E9E3A), Hex(0x7A5A36), Hex(0x4C8C2C)},  // Minecraft
        {Hex(0xA27BE0), Hex(0xF6D3F2), Hex(0xF3A6D0), Hex(0xB9E3A8), Hex(0xFFF0A6)},  // Dreamland
        {Hex(0x3F9BD0), Hex(0xC9F0D8), Hex(0x2E8B57), Hex(0x4FAF5F), Hex(0x1E6B3C)},  // SouthAmerica
        {Hex(0xF0B55A), Hex(0xFFF1C9), Hex(0xE08A5A), Hex(0x7FB86A), Hex(0xD64545)},  // BackToSchool
        {Hex(0x8C95A3), Hex(0xD5DAE2), Hex(0x9AA1AC), Hex(0xB4BAC3), Hex(0x7D8591)},  // to come
    }};
    const auto index = static_cast<int32_t>(id);
    // Ids outside 0 to 10, negative ones included, take row 11, so the index stays inside the
    // table. A new location needs its row before the placeholder, and the array size and both 11s
    // here raised with it.
    return index >= 0 && index < 11 ? palettes[static_cast<size_t>(index)] : palettes[11];
}

// Gives a at t = 0 and b at t = 1; t is not clamped.
vec4 Mix(vec4 a, vec4 b, float t) { return a + (b - a) * t; }

// Paints back to front, each fill over the ones before: sky, sun, hills, ground, bushes, rails and
// last the rim. Coordinates are pixels of the 320 by 180 picture with y growing downwards.
void Paint(const std::string& name, Data::LocationID id) {
    constexpr float w = static_cast<float>(LocationPreviews::Width);
    constexpr float h = static_cast<float>(LocationPreviews::Height);
    const Palette& p = PaletteOf(id);
    UiPainter painter(LocationPreviews::Width, LocationPreviews::Height);
    // Everything is cut to the picture's rounded frame.
    const auto frame = [](vec2 q) { return UiPainter::RoundedBox(q, {1.0f, 1.0f}, {w - 1.0f, h - 1.0f}, 16.0f); };
    // Shapes are distances, negative inside, so the larger of two is their overlap. The result
    // refers to the local frame and must not be used after Paint returns.
    const auto clip = [&frame](UiPainter::Shape shape) {
        return [shape = std::move(shape), &frame](vec2 q) { return std::max(shape(q), frame(q)); };
    };
    painter.FillGradient(frame, p.SkyTop, p.SkyBottom, 0.0f, 120.0f);
    painter.Fill(clip([](vec2 q) { return UiPainter::Circle(q, {252.0f, 42.0f}, 17.0f); }), vec4(1.0f, 0.96f, 0.78f, 0.95f));

    // Far hills fade into the sky, the near ones stand out; the ground closes the bottom.
    const vec4 far = Mix(p.Hills, p.SkyBottom, 0.45f);
    // The outline runs from x = -10 to 330, past both sides of the picture, so its upright ends
    // are cut off by the frame and never show.
    painter.Fill(clip([](vec2 q) {
                     return UiPainter::Polygon(q, {{-10.0f, 120.0f}, {40.0f, 78.0f}, {95.0f, 104.0f}, {150.0f, 70.0f},
                                                   {215.0f, 100.0f}, {270.0f, 76.0f}, {330.0f, 104.0f}, {330.0f, 130.0f},
                                                   {-10.0f, 130.0f}});
                 }),
                 far);
    painter.Fill(clip([](vec2 q) {
                     return UiPainter::Polygon(q, {{-10.0f, 128.0f}, {60.0f, 100.0f}, {130.0f, 122.0f}, {200.0f, 98.0f},
                                                   {330.0f, 126.0f}, {330.0f, 140.0f}, {-10.0f, 140.0f}});
                 }),
                 p.Hills);
    painter.FillGradient(clip([](vec2 q) { return UiPainter::RoundedBox(q, {-10.0f, 124.0f}, {330.0f, 200.0f}, 0.0f); }),
                         p.Ground, Mix(p.Ground, vec4(0.0f, 0.0f, 0.0f, 1.0f), 0.18f), 124.0f, 180.0f);

    // A few bushes or rocks in the location's accent colour.
    for (const vec2 c : {vec2(38.0f, 130.0f), vec2(62.0f, 136.0f), vec2(228.0f, 128.0f), vec2(290.0f, 134.0f)})
        painter.Fill(clip([c](vec2 q) { return UiPainter::Circle(q, c, 11.0f); }), p.Accent);

    // The rails: sleepers, then two steel lines across the ground.
    const vec2 a(-10.0f, 168.0f), b(330.0f, 146.0f);
    const vec2 along = glm::normalize(b - a);
    // The track's direction turned by a quarter. From (340, -22) along is about (0.998, -0.065)
    // and across about (0.065, 0.998), so sleepers and rails follow the slope of the track.
    const vec2 across(-along.y, along.x);
    const vec4 wood = Hex(0x6B4A2F);
    // t is the distance in pixels along the track from a: 6, 24 and so on up to 330, which makes
    // 19 sleepers. Each reaches 9 px to either side of the middle, past the rails at 5.5.
    for (float t = 6.0f; t < 340.0f; t += 18.0f) {
        const vec2 c = a + along * t;
        painter.Fill(clip([c, across](vec2 q) { return UiPainter::Capsule(q, c - across * 9.0f, c + across * 9.0f, 2.6f); }),
                     wood);
    }
    const vec4 steel = Hex(0x4A5260);
    for (const float side : {-5.5f, 5.5f})
        painter.Fill(clip([a, b, across, side](vec2 q) {
                         return UiPainter::Capsule(q, a + across * side, b + across * side, 1.6f);
                     }),
                     steel);
    // Drawn last, so the rim covers the ends of the rails and hills at the frame's edge.
    painter.Stroke(frame, 4.0f, vec4(1.0f, 1.0f, 1.0f, 0.85f));
    Engine::SpriteAtlas::Default().Add(painter.Finish(), name);
}

}  // namespace

// The name alone decides whether a picture exists: once the atlas holds it, the id is ignored, so
// two locations configured with the same name share the first one's picture. An empty name is
// replaced by one made from the id, such as "previews/location_3" for id 3.
const Engine::Sprite* LocationPreviews::Get(const std::string& spriteName, Data::LocationID id) {
    UiLook::Install();
    const std::string name = spriteName.empty() ? "previews/location_" + std::to_string(static_cast<int32_t>(id)) : spriteName;
    auto& atlas = Engine::SpriteAtlas::Default();
    if (const auto* sprite = atlas.Find(name)) return sprite;
    // Painted from the location's palette alone, so the pixels can wait for the next frame drawn.
    atlas.AddPainted([name, id] { Paint(name, id); });
    return atlas.Find(name);
}

const Engine::Sprite* LocationPreviews::GetSquare(const std::string& spriteName, Data::LocationID id) {
    const Engine::Sprite* picture = Get(spriteName, id);
    if (!picture) return nullptr;
    // Inside the 4 px rim top and bottom; the left edge sits where the sun stays in.
    constexpr float inset = 6.0f, left = 116.0f;
    // 180 - 2 * 6 = 168, so the cut spans x from 116 to 284 and y from 6 to 174. The sun, 17 px
    // around x = 252, reaches from 235 to 269 and stays whole.
    constexpr float side = static_cast<float>(Height) - 2.0f * inset;
    static std::map<std::string, Engine::Sprite> squares;  // stable addresses for the images
    // One entry for each picture name, written anew on every call: callers keep the same pointer
    // while the coordinates follow the picture's current place in the atlas.
    Engine::Sprite& square = squares[picture->Name];
    const glm::vec4 uv = picture->Uv;
    // Maps a pixel column to the atlas as a fraction of the picture's own span. For a span of 0 to
    // 1, left 116 gives 0.3625 and the right edge 284 gives 0.8875.
    const auto u = [&uv](float x) { return uv.x + (uv.z - uv.x) * x / static_cast<float>(Width); };
    const auto v = [&uv](float y) { return uv.y + (uv.w - uv.y) * y / static_cast<float>(Height); };
    square = *picture;
    square.Name = picture->Name + "#square";
    square.Uv = {u(left), v(inset), u(left + side), v(inset + side)};
    // Scaled by the same fractions as the coordinates, so a 320 by 180 sprite gives 168 by 168.
    square.Size = {picture->Size.x * side / static_cast<float>(Width), picture->Size.y * side / static_cast<float>(Height)};
    square.Border = glm::vec4(0.0f);
    return &square;
}

const Engine::Sprite* LocationPreviews::Find(const std::string& spriteName) {
    UiLook::Install();
    return spriteName.empty() ? nullptr : Engine::SpriteAtlas::Default().Find(spriteName);
}

glm::vec4 LocationPreviews::GroundColor(Data::LocationID id) { return PaletteOf(id).Ground; }

}  // namespace Game::Runtime::UI
