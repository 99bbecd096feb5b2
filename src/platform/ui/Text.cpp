/*
 * Turns a marked-up string into glyph, underline and sprite quads for the canvas mesh. SetText
 * parses the string, Layout places the parsed text in the element's rect and keeps the result, and
 * Populate and FindLink both work from that layout. Measure answers size questions from its own
 * one-entry cache. Settings can be written directly, so both caches compare a stored copy of it on
 * every call, while colour, outline and shadow are read only when drawing.
 */
#include "platform/ui/Text.h"

#include "platform/ui/RectTransform.h"

#include <cmath>
#include <initializer_list>
#include <vector>

namespace Engine::Ui {
namespace {
// Color is left out because Layout builds with white in its place. Another field that affects the
// layout has to be compared here, or a change to it would keep the old layout and size.
bool SameSettings(const TextSettings& a, const TextSettings& b) {
    return a.FontSize == b.FontSize && a.Bold == b.Bold && a.AlignX == b.AlignX && a.AlignY == b.AlignY &&
           a.Wrap == b.Wrap && a.AutoSize == b.AutoSize && a.MinSize == b.MinSize && a.MaxSize == b.MaxSize &&
           a.LineSpacing == b.LineSpacing && a.Markup == b.Markup;
}
}  // namespace

Text::Text() { RaycastTarget = false; }

bool Text::SetPreset(std::string_view name) {
    const FontPreset* preset = FontPresets::Find(name);
    if (!preset) return false;
    ApplyPreset(*preset);
    // ApplyPreset clears the name, so it has to be stored after that call.
    _preset = std::string(name);
    return true;
}

void Text::ApplyPreset(const FontPreset& p) {
    Settings.FontSize = p.Size;
    Settings.Bold = p.Bold;
    Color = p.Color;
    OutlineColor = p.OutlineColor;
    OutlineWidth = p.OutlineWidth;
    ShadowColor = p.ShadowColor;
    ShadowOffset = p.ShadowOffset;
    _preset.clear();
}

FontSet& Text::UsedFonts() const { return Fonts ? *Fonts : FontSet::Default(); }
const SpriteAtlas& Text::UsedSprites() const { return Sprites ? *Sprites : SpriteAtlas::Default(); }

void Text::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    _parsed = RichText::Parse(_text, Settings.Markup);
    _parsedMarkup = Settings.Markup;
    _valid = false;
    // The cached size is not keyed by the text, so it has to be dropped here.
    _measured.Valid = false;
}

const TextLayout& Text::Layout() {
    // The parsed form depends on Markup, so switching it parses the same string again before
    // anything is laid out.
    if (_parsedMarkup != Settings.Markup) {
        _parsed = RichText::Parse(_text, Settings.Markup);
        _parsedMarkup = Settings.Markup;
        _valid = false;
        _measured.Valid = false;
    }
    const glm::vec2 box = Rect().Size();
    FontSet& fonts = UsedFonts();
    if (!_valid || box != _layoutBox || !SameSettings(Settings, _layoutSettings) ||
        fonts.Generation() != _layoutGeneration) {
        TextSettings s = Settings;
        // White leaves the layout free of the graphic's colour: Populate multiplies Color in, so a
        // tint or fade needs no new layout.
        s.Color = glm::vec4(1.0f);
        _layout = TextLayout::Build(_parsed, s, box, fonts, &UsedSprites());
        _layoutBox = box;
        _layoutSettings = Settings;
        // Read after Build, so a generation change caused by the building itself does not force
        // another build on the next call.
        _layoutGeneration = fonts.Generation();
        _valid = true;
    }
    return _layout;
}

void Text::PrepareGlyphs(std::string_view characters) {
    TextSettings s = Settings;
    // With markup off, characters such as '<' are laid out as themselves. The returned layout is
    // dropped; only what the build leaves in the font set matters.
    s.Markup = false;
    TextLayout::Build(characters, s, Rect().Size(), UsedFonts(), &UsedSprites());
}

glm::vec2 Text::Measure(float width) const {
    FontSet& fonts = UsedFonts();
    const SpriteAtlas& sprites = UsedSprites();
    Measured& m = _measured;
    // Only the last answer is kept, so a call with another width replaces it. The font set and
    // atlas are compared by address, which notices a swap of either.
    if (!m.Valid || m.Width != width || !SameSettings(m.Settings, Settings) || m.Fonts != &fonts ||
        m.Sprites != &sprites || m.Generation != fonts.Generation()) {
        m.Size = TextLayout::PreferredSize(_parsed, Settings, width, fonts, &sprites);
        m.Width = width;
        m.Settings = Settings;
        m.Fonts = &fonts;
        m.Sprites = &sprites;
        m.Generation = fonts.Generation();
        m.Valid = true;
    }
    return m.Size;
}

float Text::PreferredWidth() { return Measure(0.0f).x; }

float Text::PreferredHeight() { return Measure(Rect().Size().x).y; }

glm::vec2 Text::PreferredSize() const { return Measure(Rect().Size().x); }

std::optional<std::string> Text::FindLink(glm::vec2 screenPoint) {
    const TextLayout& layout = Layout();
    if (layout.LinkAreas.empty()) return std::nullopt;
    const glm::vec2 local = Rect().ScreenToLocal(screenPoint);
    const glm::vec4 r = Rect().Rect();
    // Local y goes up and layout y goes down from the top-left corner. With a rect from (-50, -20)
    // to (50, 20), the local point (-40, 15) becomes (10, 5).
    return layout.LinkAt({local.x - r.x, r.w - local.y});
}

void Text::Populate(UiMesh& mesh, const glm::mat4& world, float alpha) {
    const TextLayout& layout = Layout();
    const glm::vec4 r = Rect().Rect();
    // A limit of 0 hides everything, since only quads with a Character below it are drawn.
    const int limit = MaxVisibleCharacters < 0 ? layout.CharacterCount : MaxVisibleCharacters;
    // Box space (y down from the top-left) to local units (y up around the pivot).
    auto toLocal = [&](glm::vec4 q) { return glm::vec4(r.x + q.x, r.w - q.w, r.x + q.z, r.w - q.y); };
    // Sprites keep their own colours and take only the alpha; glyphs and underlines are multiplied
    // by the whole Color.
    auto tint = [&](glm::vec4 c, bool sprite) {
        return sprite ? glm::vec4(1.0f, 1.0f, 1.0f, Color.a * c.a) : glm::vec4(glm::vec3(c) * glm::vec3(Color), c.a * Color.a);
    };
    UiMesh::State glyphs;
    glyphs.Texture = &UsedFonts().Atlas();
    glyphs.AlphaFromRed = true;
    glyphs.Grayscale = Grayscale;
    mesh.Begin(glyphs, world, alpha);
    // Copies of every glyph moved by `offset` (local units, y up) in one colour, keeping the
    // glyph's own alpha so faded characters fade their outline too.
    auto copies = [&](glm::vec2 offset, glm::vec4 color) {
        for (auto& q : layout.Quads) {
            if (q.IsSprite || q.Character >= limit) continue;
            const glm::vec4 r = toLocal(q.Rect);
            mesh.Quad({r.x + offset.x, r.y + offset.y, r.z + offset.x, r.w + offset.y}, q.Uv,
                      {glm::vec3(color), color.a * q.Color.a * Color.a});
        }
    };
    // Eight directions at the full width, and at half the width too when it is wide enough for
    // gaps to show between them.
    std::vector<glm::vec2> ring;
    if (OutlineWidth > 0.0f && OutlineColor.a > 0.0f) {
        // The width is capped at 16 units. A width of 3 gives 16 offsets, eight at distance 3 and
        // eight at 1.5; a width of 2 gives only the outer eight.
        const float w = std::min(OutlineWidth, 16.0f);
        static constexpr float widths[] = {1.0f, 0.5f};
        const int passes = w > 2.0f ? 2 : 1;
        for (int p = 0; p < passes; ++p)
            for (int i = 0; i < 8; ++i) {
                const float a = glm::radians(45.0f * static_cast<float>(i));
                ring.emplace_back(std::cos(a) * w * widths[p], std::sin(a) * w * widths[p]);
            }
    }
    if ((ShadowOffset.x != 0.0f || ShadowOffset.y != 0.0f) && ShadowColor.a > 0.0f) {
        // ShadowOffset has y down and local units have y up, so (2, 3) moves the copies by (2,
        // -3).
        const glm::vec2 shadow{ShadowOffset.x, -ShadowOffset.y};
        copies(shadow, ShadowColor);
        // The shadow repeats the outline ring, so it has the shape of the outlined text rather
        // than of the bare glyphs.
        for (glm::vec2 o : ring) copies(shadow + o, ShadowColor);
    }
    // Later quads cover earlier ones within the batch, so the order has to stay shadow, outline,
    // then the glyphs themselves.
    for (glm::vec2 o : ring) copies(o, OutlineColor);
    for (auto& q : layout.Quads)
        if (!q.IsSprite && q.Character < limit) mesh.Quad(toLocal(q.Rect), q.Uv, tint(q.Color, false));
    // SolidUv points into the glyph atlas, which lets underlines stay in the glyph batch.
    for (auto& u : layout.Underlines)
        if (u.Character < limit) mesh.Quad(toLocal(u.Rect), layout.SolidUv, tint(u.Color, false));
    bool any = false;
    for (auto& q : layout.Quads) {
        if (!q.IsSprite || q.Character >= limit) continue;
        // Sprites need another texture, so a second batch is begun at the first visible one; text
        // without visible sprites adds none. All its sprites are drawn with that first one's
        // texture.
        if (!any) {
            UiMesh::State icons;
            icons.Texture = q.Texture;
            icons.Grayscale = Grayscale;
            mesh.Begin(icons, world, alpha);
            any = true;
        }
        mesh.Quad(toLocal(q.Rect), q.Uv, tint(q.Color, true));
    }
}

}  // namespace Engine::Ui
