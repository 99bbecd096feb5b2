/*
 * Lays out parsed rich text in a box as textured quads, underlines and link areas. Measure turns
 * each element into an item at a given base size, BreakLines groups the items into index ranges,
 * and BuildAt places them with y growing downwards from the top of the box. Auto-sizing repeats
 * that whole pass at different base sizes and keeps the largest result found to fit. Item indexes
 * match element indexes throughout, and line breaks are the one kind of element left out of the
 * character count.
 */
#include "platform/text/TextLayout.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <set>

namespace Engine {
namespace {
// The two add up to 1, so a sprite is exactly as tall as its font size: at size 40 it reaches 34
// above the baseline and 6 below.
constexpr float kSpriteAscent = 0.85f;
constexpr float kSpriteDescent = 0.15f;

// One element with its measurements at the current base size. It points into the parsed text,
// which must outlive it.
struct Item {
    const RichText::Element* e = nullptr;
    float advance = 0.0f;
    float ascent = 0.0f;
    float descent = 0.0f;
    float lineHeight = 0.0f;
    float size = 0.0f;
    bool space = false;
    bool lineBreak = false;
    GlyphQuad glyph;
    const Sprite* sprite = nullptr;
    float spriteWidth = 0.0f;
};

// A half-open range of items, [begin, end). The width leaves out trailing spaces, though they are
// still inside the range.
struct Line {
    size_t begin = 0, end = 0;
    float width = 0.0f;
};

// U+200B, the zero-width space, is included so that text can offer a place to wrap without a
// visible gap.
bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x200B; }

// The same text may be laid out many times, so each sheet and index pair is reported once per run.
void WarnMissingSprite(const std::string& sheet, int index) {
    static std::set<std::pair<std::string, int>> warned;
    if (warned.insert({sheet, index}).second)
        Log::Warning("[TextLayout] No sprite {} in sheet \"{}\"; shown as nothing", index, sheet);
}

std::vector<Item> Measure(const RichText::Parsed& parsed, const TextSettings& s, float base, FontSet& fonts,
                          const SpriteAtlas* sprites) {
    std::vector<Item> items;
    items.reserve(parsed.Elements.size());
    // Falls back to base so that the division below never meets a zero or negative font size.
    const float nominal = s.FontSize > 0.0f ? s.FontSize : base;
    const RichText::Element* prev = nullptr;
    float prevSize = 0.0f;
    for (auto& e : parsed.Elements) {
        Item it;
        it.e = &e;
        // Absolute sizes shrink along with auto-sizing: with FontSize 40 and base 20, an absolute
        // 30 becomes 15. Relative sizes are factors, so 1.5 at base 20 gives 30.
        it.size = e.SizeIsAbsolute ? e.Size * (base / nominal) : e.Size * base;
        const bool bold = s.Bold || e.Bold;
        if (e.Type == RichText::Kind::LineBreak) {
            it.lineBreak = true;
            it.ascent = fonts.Ascent(bold, it.size);
            it.descent = fonts.Descent(bold, it.size);
            it.lineHeight = fonts.LineHeight(bold, it.size);
            // Clearing prev keeps kerning from pairing characters across a break; the sprite
            // branch does the same.
            prev = nullptr;
        } else if (e.Type == RichText::Kind::Sprite) {
            const std::string& sheet = parsed.Sheets[static_cast<size_t>(e.Sheet)];
            it.sprite = sprites ? sprites->Get(e.SpriteIndex, sheet) : nullptr;
            if (!it.sprite) WarnMissingSprite(sheet, e.SpriteIndex);
            // A missing sprite is measured as a square, so it still takes up room in the line.
            const float aspect = it.sprite && it.sprite->Size.y > 0.0f ? it.sprite->Size.x / it.sprite->Size.y : 1.0f;
            it.spriteWidth = it.size * aspect;
            // The extra 8% is side padding, of which BuildAt puts half on the left. At size 50 a
            // 30 by 20 picture is 75 wide and advances by 79.
            it.advance = it.spriteWidth + 0.08f * it.size;
            it.ascent = kSpriteAscent * it.size;
            it.descent = kSpriteDescent * it.size;
            it.lineHeight = fonts.LineHeight(bold, it.size);
            prev = nullptr;
        } else {
            it.glyph = fonts.Glyph(e.Codepoint, bold, it.size);
            it.advance = it.glyph.Advance;
            if (prev && prev->Bold == e.Bold && prevSize == it.size)
                it.advance += fonts.Kerning(bold, prev->Codepoint, e.Codepoint, it.size);
            it.space = IsSpace(e.Codepoint);
            it.ascent = fonts.Ascent(bold, it.size);
            it.descent = fonts.Descent(bold, it.size);
            it.lineHeight = fonts.LineHeight(bold, it.size);
            prev = &e;
            prevSize = it.size;
        }
        items.push_back(it);
    }
    return items;
}

// Trailing spaces are not counted, so they neither shift centred or right-aligned lines nor make a
// line overflow. A range of spaces alone has width 0.
float Width(const std::vector<Item>& items, size_t begin, size_t end) {
    while (end > begin && items[end - 1].space) --end;
    float w = 0.0f;
    for (size_t i = begin; i < end; ++i) w += items[i].advance;
    return w;
}

// Greedy wrapping. lastBreak is the index just after the latest space in the current line, or
// equals start when there is none. With width 50 and every item 10 wide, "aaa bbb" overflows at
// its second-to-last b; the line closes at index 4 with width 30 and the next one starts at the
// first b.
std::vector<Line> BreakLines(const std::vector<Item>& items, float width, bool wrap) {
    std::vector<Line> lines;
    size_t start = 0;
    size_t lastBreak = 0;
    float x = 0.0f;
    auto close = [&](size_t end, size_t next) {
        lines.push_back({start, end, Width(items, start, end)});
        start = next;
        lastBreak = next;
    };
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& it = items[i];
        if (it.lineBreak) {
            close(i, i + 1);
            x = 0.0f;
            continue;
        }
        // Spaces never cause a wrap; they hang past the edge. The 0.01 absorbs rounding, and i >
        // start gives every line at least one item, even when that item is wider than the box.
        if (wrap && width > 0.0f && !it.space && x + it.advance > width + 0.01f && i > start) {
            if (lastBreak > start) {
                close(lastBreak, lastBreak);
                x = 0.0f;
                // close has already moved start, so this adds up the part of the word that goes
                // down to the new line.
                for (size_t k = start; k < i; ++k) x += items[k].advance;
            } else {
                // No space to break at, so the word is split before this item.
                close(i, i);
                x = 0.0f;
            }
        }
        if (it.space && i == start && !lines.empty() && !items[i - 1].lineBreak) {
            ++start;  // a wrapped line does not begin with the space it broke at
            lastBreak = start;
            continue;
        }
        x += it.advance;
        if (it.space) lastBreak = i + 1;
    }
    // Runs for empty input too, so there is at least one line. Text ending in a break gets an
    // empty last line here.
    lines.push_back({start, items.size(), Width(items, start, items.size())});
    return lines;
}

TextLayout BuildAt(const RichText::Parsed& parsed, const TextSettings& s, float base, glm::vec2 box, FontSet& fonts,
                   const SpriteAtlas* sprites) {
    TextLayout out;
    out.FontSize = base;
    out.Links = parsed.Links;
    out.SolidUv = fonts.SolidUv();
    const auto items = Measure(parsed, s, base, fonts, sprites);
    const auto lines = BreakLines(items, box.x, s.Wrap);
    out.LineCount = static_cast<int>(lines.size());

    struct Metrics {
        float ascent, descent, height;
    };
    std::vector<Metrics> metrics;
    float total = 0.0f;
    for (auto& line : lines) {
        float asc = 0.0f, desc = 0.0f, lh = 0.0f;
        for (size_t i = line.begin; i < line.end; ++i) {
            asc = std::max(asc, items[i].ascent);
            desc = std::max(desc, items[i].descent);
            lh = std::max(lh, items[i].lineHeight);
        }
        if (line.begin == line.end) {
            // An empty line keeps the height of the break that made it.
            const Item* ref = line.end < items.size() ? &items[line.end] : nullptr;
            // With no break after it, as in empty text or after a final break, the line takes its
            // height from the style's own font.
            asc = ref ? ref->ascent : fonts.Ascent(s.Bold, base);
            desc = ref ? ref->descent : fonts.Descent(s.Bold, base);
            lh = ref ? ref->lineHeight : fonts.LineHeight(s.Bold, base);
        }
        const float h = std::max(lh, asc + desc) * s.LineSpacing;
        metrics.push_back({asc, desc, h});
        total += h;
    }
    float widest = 0.0f;
    for (auto& line : lines) widest = std::max(widest, line.width);
    out.ContentSize = {widest, total};
    // A box side of zero or less means no limit. Half a pixel of slack keeps rounding from
    // counting as overflow.
    out.Overflows = (box.y > 0.0f && total > box.y + 0.5f) || (box.x > 0.0f && widest > box.x + 0.5f);

    float y = 0.0f;
    if (box.y > 0.0f) {
        // Content taller than the box gives a negative y and spills equally at both ends: 140 in a
        // box of 100 starts at -20.
        if (s.AlignY == TextAlignY::Middle) y = (box.y - total) * 0.5f;
        if (s.AlignY == TextAlignY::Bottom) y = box.y - total;
    }
    int character = 0;
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        const Metrics& m = metrics[li];
        // Leading is split evenly above and below: ascent 30, descent 10 and height 50 put the
        // baseline 35 below the line's top.
        const float baseline = y + m.ascent + (m.height - m.ascent - m.descent) * 0.5f;
        // Without a box width, lines are aligned within the widest one: a line of 60 centred under
        // one of 100 starts at 20.
        const float frame = box.x > 0.0f ? box.x : widest;
        float x = 0.0f;
        if (s.AlignX == TextAlignX::Center) x = (frame - line.width) * 0.5f;
        if (s.AlignX == TextAlignX::Right) x = frame - line.width;
        // Characters skipped at wrapped line starts still count for the typewriter.
        size_t first = line.begin;
        if (li > 0) {
            for (size_t k = lines[li - 1].end; k < first; ++k)
                if (!items[k].lineBreak) ++character;
        }
        for (size_t i = first; i < line.end; ++i) {
            const Item& it = items[i];
            const RichText::Element& e = *it.e;
            glm::vec4 color = e.HasColor ? e.Color : s.Color;
            // The style's alpha scales the element's own, so fading the whole text fades coloured
            // parts too.
            if (e.HasColor) color.a *= s.Color.a;
            if (it.sprite) {
                TextLayout::Quad q;
                const float left = x + 0.04f * it.size;
                q.Rect = {left, baseline - kSpriteAscent * it.size, left + it.spriteWidth, baseline + kSpriteDescent * it.size};
                q.Uv = it.sprite->Uv;
                // Sprites keep their own colours; only the style's alpha applies, not a colour set
                // on the element.
                q.Color = {1.0f, 1.0f, 1.0f, s.Color.a};
                q.IsSprite = true;
                // Sprite and glyph quads can use different textures, so whoever draws them must go
                // by each quad's Texture.
                q.Texture = it.sprite->Atlas;
                q.Character = character;
                out.Quads.push_back(q);
            } else if (it.glyph.Visible) {
                TextLayout::Quad q;
                q.Rect = {x + it.glyph.Box.x, baseline + it.glyph.Box.y, x + it.glyph.Box.z, baseline + it.glyph.Box.w};
                q.Uv = it.glyph.Uv;
                q.Color = color;
                q.Texture = &fonts.Atlas();
                q.Character = character;
                out.Quads.push_back(q);
            }
            if (e.Underline) {
                // Each item draws its own piece over its full advance, so neighbouring pieces join
                // up, spaces included.
                const float thick = std::max(1.0f, 0.06f * it.size);
                const float top = baseline + 0.1f * it.size;
                out.Underlines.push_back({{x, top, x + it.advance, top + thick}, color, character});
            }
            if (e.Link >= 0) {
                const glm::vec4 r{x, y, x + it.advance, y + m.height};
                auto& areas = out.LinkAreas;
                // Neighbouring elements of one link grow a single area. Items of a line share the
                // exact same y, so the float comparison holds, and a link that wraps gets an area
                // on each line.
                if (!areas.empty() && areas.back().Link == e.Link && areas.back().Rect.y == r.y) {
                    areas.back().Rect.z = std::max(areas.back().Rect.z, r.z);
                } else {
                    areas.push_back({e.Link, r});
                }
            }
            x += it.advance;
            ++character;
        }
        y += m.height;
    }
    for (size_t k = lines.back().end; k < items.size(); ++k)
        if (!items[k].lineBreak) ++character;
    out.CharacterCount = character;
    return out;
}
}  // namespace

TextLayout TextLayout::Build(std::string_view text, const TextSettings& settings, glm::vec2 box, FontSet& fonts,
                             const SpriteAtlas* sprites) {
    return Build(RichText::Parse(text, settings.Markup), settings, box, fonts, sprites);
}

TextLayout TextLayout::Build(const RichText::Parsed& parsed, const TextSettings& settings, glm::vec2 box, FontSet& fonts,
                             const SpriteAtlas* sprites) {
    // Fitting needs both sides of the box; without them FontSize is used as it is.
    if (!settings.AutoSize || box.x <= 0.0f || box.y <= 0.0f)
        return BuildAt(parsed, settings, settings.FontSize, box, fonts, sprites);
    float lo = std::min(settings.MinSize, settings.MaxSize);
    float hi = std::max(settings.MinSize, settings.MaxSize);
    TextLayout best = BuildAt(parsed, settings, hi, box, fonts, sprites);
    if (!best.Overflows) return best;
    TextLayout atMin = BuildAt(parsed, settings, lo, box, fonts, sprites);
    // Even the smallest size does not fit; it is returned with Overflows still set.
    if (atMin.Overflows) return atMin;
    best = std::move(atMin);
    // Bisection: lo is a size that fits, hi one that does not, and best is the layout at lo. From
    // 10 to 40 the gap drops below 0.25 after seven rounds.
    for (int i = 0; i < 10 && hi - lo > 0.25f; ++i) {
        const float mid = (lo + hi) * 0.5f;
        TextLayout t = BuildAt(parsed, settings, mid, box, fonts, sprites);
        if (t.Overflows) {
            hi = mid;
        } else {
            lo = mid;
            best = std::move(t);
        }
    }
    return best;
}

glm::vec2 TextLayout::PreferredSize(const RichText::Parsed& parsed, const TextSettings& settings, float width,
                                    FontSet& fonts, const SpriteAtlas* sprites) {
    TextSettings s = settings;
    s.AutoSize = false;
    s.Wrap = false;
    const glm::vec2 oneLine = BuildAt(parsed, s, s.FontSize, {0.0f, 0.0f}, fonts, sprites).ContentSize;
    if (!settings.Wrap || width <= 0.0f || oneLine.x <= width) return oneLine;
    s.Wrap = true;
    const glm::vec2 wrapped = BuildAt(parsed, s, s.FontSize, {width, 0.0f}, fonts, sprites).ContentSize;
    // The width is the unwrapped one, and only the height follows the given width: text 300 wide
    // measured at 120 returns 300 with the height of its wrapped lines.
    return {oneLine.x, wrapped.y};
}

// The point is measured from the top-left of the box. Edges count as inside, so where two areas
// touch the earlier one wins.
std::optional<std::string> TextLayout::LinkAt(glm::vec2 point) const {
    for (auto& area : LinkAreas) {
        if (point.x >= area.Rect.x && point.x <= area.Rect.z && point.y >= area.Rect.y && point.y <= area.Rect.w)
            return Links[static_cast<size_t>(area.Link)];
    }
    return std::nullopt;
}

}  // namespace Engine
