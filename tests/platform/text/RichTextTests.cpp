/*
 * Follows rich text from tag parsing through layout to the glyph and icon pixels it draws. The
 * parser tests read the flat element list from RichText::Parse, where an element carries the style
 * of the tags open around it. The layout tests pass strings and a box size to TextLayout::Build,
 * mainly with a shared font set of fixed-width boxes, so line breaks, sizes and positions can be
 * worked out by hand. The last two tests turn UV rectangles back into pixel positions and sample
 * the atlas images there.
 */
#include "platform/core/Log.h"
#include "platform/text/RichText.h"
#include "platform/text/SpriteAtlas.h"
#include "platform/text/TextLayout.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {
std::u32string Chars(const RichText::Parsed& p) {
    std::u32string out;
    for (auto& e : p.Elements) out += e.Codepoint;
    return out;
}
// Box glyphs: every character 0.55 em wide, a space 0.3 em, so widths are easy to reason about.
FontSet& BoxFont() {
    // Declared before the font set so that log capture is in place while the set is constructed.
    // Both are statics and last until the program ends.
    static LogCapture quiet;
    static FontSet fonts(nullptr, nullptr, 256);
    return fonts;
}
}  // namespace

TEST(RichText, TagsShapeTheElements) {
    auto p = RichText::Parse("a<b>b<color=#FF000080>c</color></b><u>d</u><size=50%>e</size><size=20>f</size>");
    ASSERT_EQ(Chars(p), U"abcdef");
    EXPECT_FALSE(p.Elements[0].Bold);
    EXPECT_TRUE(p.Elements[1].Bold);
    EXPECT_TRUE(p.Elements[2].Bold && p.Elements[2].HasColor);
    // The last two hex digits are alpha: 80 is 128, giving 128 / 255, about 0.502.
    EXPECT_NEAR(p.Elements[2].Color.a, 128.0f / 255.0f, 1e-4f);
    EXPECT_FALSE(p.Elements[3].Bold);
    EXPECT_TRUE(p.Elements[3].Underline);
    // A percentage is stored as a fraction, 50% as 0.5, and a plain number as written;
    // SizeIsAbsolute tells the two apart.
    EXPECT_FLOAT_EQ(p.Elements[4].Size, 0.5f);
    EXPECT_FALSE(p.Elements[4].SizeIsAbsolute);
    EXPECT_FLOAT_EQ(p.Elements[5].Size, 20.0f);
    EXPECT_TRUE(p.Elements[5].SizeIsAbsolute);
}

TEST(RichText, NestedColoursAndLinksCloseInnermostFirst) {
    auto p = RichText::Parse("<link=\"privacy\"><color=#FFFD00><u>P</u></color></link> <color=green>g<color=red>r</color>g</color>");
    ASSERT_EQ(Chars(p), U"P grg");
    ASSERT_EQ(p.Links.size(), 1u);
    EXPECT_EQ(p.Links[0], "privacy");
    EXPECT_EQ(p.Elements[0].Link, 0);
    EXPECT_TRUE(p.Elements[0].Underline);
    EXPECT_EQ(p.Elements[1].Link, -1);
    EXPECT_EQ(p.Elements[2].Color, glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(p.Elements[3].Color, glm::vec4(1, 0, 0, 1));
    // Closing red must fall back to the green that is still open, not to no colour.
    EXPECT_EQ(p.Elements[4].Color, glm::vec4(0, 1, 0, 1));
}

TEST(RichText, SpritesAndBreaks) {
    auto p = RichText::Parse("<sprite=10>5<br>x\n<sprite=\"resource_types_icons\" index=21>");
    // The six are sprite, 5, break, x, break, sprite: a br tag and a newline both become a
    // LineBreak element.
    ASSERT_EQ(p.Elements.size(), 6u);
    EXPECT_EQ(p.Elements[0].Type, RichText::Kind::Sprite);
    EXPECT_EQ(p.Elements[0].SpriteIndex, 10);
    EXPECT_EQ(p.Sheets[static_cast<size_t>(p.Elements[0].Sheet)], "");
    EXPECT_EQ(p.Elements[2].Type, RichText::Kind::LineBreak);
    EXPECT_EQ(p.Elements[4].Type, RichText::Kind::LineBreak);
    EXPECT_EQ(p.Elements[5].SpriteIndex, 21);
    EXPECT_EQ(p.Sheets[static_cast<size_t>(p.Elements[5].Sheet)], "resource_types_icons");
}

TEST(RichText, BadTagsShowAsWritten) {
    for (const char* text : {"<blink>x", "<color=nocolor>x", "<color=#12>x", "<size=big>x", "<sprite=abc>x", "a < b",
                             "<b", "<>", "<sprite index=x>", "</b=1>"}) {
        // PlainText drops the tags it recognises, so getting the input back unchanged shows that
        // the bad tag was kept whole, not partly consumed.
        EXPECT_EQ(RichText::PlainText(text), text) << text;
    }
    EXPECT_EQ(RichText::PlainText("</b></color>ok"), "ok");  // stray closers are dropped
}

TEST(RichText, EscapedOutsideTextCannotInjectTags) {
    struct Case {
        const char* name;
    };
    for (auto [name] : std::initializer_list<Case>{{"<color=red>Bot</color>"}, {"<sprite=5>"}, {"a&lt;b"}, {"<link=x>hi"}, {"<br>"}}) {
        // The escaped name sits inside a real bold tag. A tag in the name that got through would
        // show below as a colour, a link, an element that is no character, or missing text.
        const std::string shown = "<b>" + RichText::Escape(name) + "</b>";
        auto p = RichText::Parse(shown);
        std::string plain;
        for (auto& e : p.Elements) {
            EXPECT_EQ(e.Type, RichText::Kind::Char) << name;
            EXPECT_FALSE(e.HasColor) << name;
            EXPECT_EQ(e.Link, -1) << name;
            EXPECT_TRUE(e.Bold) << name;
            RichText::AppendUtf8(plain, e.Codepoint);
        }
        // The round trip returns the name exactly: the one that already holds an entity stays as
        // typed and is not decoded.
        EXPECT_EQ(plain, name);
    }
}

TEST(RichText, DecodesUtf8AndSurvivesBrokenBytes) {
    // The bytes are a two-byte, a three-byte and a four-byte sequence, then C3, a lead byte with
    // nothing after it, which becomes one replacement character, U+FFFD.
    auto p = RichText::Parse("Ж€\xF0\x9F\x98\x80\xC3");
    ASSERT_EQ(p.Elements.size(), 4u);
    EXPECT_EQ(p.Elements[0].Codepoint, U'Ж');
    EXPECT_EQ(p.Elements[1].Codepoint, U'€');
    EXPECT_EQ(p.Elements[2].Codepoint, U'\U0001F600');
    EXPECT_EQ(p.Elements[3].Codepoint, 0xFFFDu);
}

TEST(TextLayout, WrapsAtWordsThenCharactersAndAligns) {
    TextSettings s;
    s.FontSize = 20.0f;  // letters 11 px, spaces 6 px
    // Seven letters (77 px) fit in 80 px, so the long word splits 7 + 3 and fills the second and
    // third lines.
    auto layout = TextLayout::Build("aaa bbb cccccccccc", s, {80.0f, 0.0f}, BoxFont(), nullptr);
    // "aaa bbb" is 72 px; "cccccccccc" (110 px) is longer than a line and breaks inside.
    EXPECT_EQ(layout.LineCount, 3);
    EXPECT_EQ(layout.CharacterCount, 18);
    s.Wrap = false;
    EXPECT_EQ(TextLayout::Build("aaa bbb cccccccccc", s, {80.0f, 0.0f}, BoxFont(), nullptr).LineCount, 1);
    s.Wrap = true;
    s.AlignX = TextAlignX::Right;
    auto right = TextLayout::Build("aa", s, {100.0f, 40.0f}, BoxFont(), nullptr);
    ASSERT_EQ(right.Quads.size(), 2u);
    // The second letter's cell runs from 89 to 100. The terms added here come to 9 + 1 = 10 px, so
    // the quad's left edge should be near 90.
    EXPECT_NEAR(right.Quads[1].Rect.x + (0.5f - 0.05f) * 20.0f + 0.05f * 20.0f, 100.0f, 0.5f);
    EXPECT_EQ(TextLayout::Build("a\n\nb<br>c", s, {100.0f, 0.0f}, BoxFont(), nullptr).LineCount, 4);
}

TEST(TextLayout, AutoSizeFindsTheLargestSizeThatFits) {
    TextSettings s;
    s.AutoSize = true;
    s.MinSize = 10.0f;
    s.MaxSize = 60.0f;
    s.Wrap = false;
    auto fit = TextLayout::Build("abcdefghij", s, {110.0f, 100.0f}, BoxFont(), nullptr);  // 10 letters of 0.55 em
    // Ten letters take 5.5 em, and 110 / 5.5 = 20.
    EXPECT_NEAR(fit.FontSize, 20.0f, 0.5f);
    EXPECT_FALSE(fit.Overflows);
    // Fitting 20 px would need a size of about 3.6, below MinSize, so the size stops at 10 and the
    // 55 px line is reported as overflowing.
    auto tiny = TextLayout::Build("abcdefghij", s, {20.0f, 100.0f}, BoxFont(), nullptr);
    EXPECT_FLOAT_EQ(tiny.FontSize, 10.0f);  // never below the minimum
    EXPECT_TRUE(tiny.Overflows);
}

TEST(TextLayout, LinkHitTestAndSpritesCountAsOneCharacter) {
    TextSettings s;
    s.FontSize = 20.0f;
    auto layout = TextLayout::Build("I read the <link=\"terms\"><u>terms</u></link> <sprite=0> ok", s, {1000.0f, 0.0f},
                                    BoxFont(), &SpriteAtlas::Default());
    // "I read the " = 8 letters + 3 spaces = 88 + 18 = 106 px; the link spans 55 px after it.
    EXPECT_EQ(layout.LinkAt({130.0f, 10.0f}), std::optional<std::string>("terms"));
    // x = 50 falls in the words before the link, and y = 200 in the next check is below the single
    // line.
    EXPECT_EQ(layout.LinkAt({50.0f, 10.0f}), std::nullopt);
    EXPECT_EQ(layout.LinkAt({130.0f, 200.0f}), std::nullopt);
    EXPECT_EQ(layout.Underlines.size(), 5u);
    EXPECT_EQ(layout.CharacterCount, 21);  // 11 + 5 + space + sprite + space + "ok"
    int sprites = 0;
    for (auto& q : layout.Quads)
        if (q.IsSprite) {
            ++sprites;
            // Eleven characters, five link letters and a space come first, as 0 to 16, so the
            // sprite's index is 17.
            EXPECT_EQ(q.Character, 17);
            EXPECT_EQ(q.Texture, &SpriteAtlas::Default().GetTexture());
        }
    EXPECT_EQ(sprites, 1);
}

TEST(TextLayout, RealFontGlyphsLandInTheAtlas) {
    FontSet& fonts = FontSet::Default();
    ASSERT_TRUE(fonts.HasFont()) << "DejaVu Sans is installed by the setup script";
    TextSettings s;
    s.FontSize = 30.0f;
    auto a = TextLayout::Build("Wave", s, {0.0f, 0.0f}, fonts, nullptr);
    s.Bold = true;
    auto b = TextLayout::Build("Wave", s, {0.0f, 0.0f}, fonts, nullptr);
    ASSERT_EQ(a.Quads.size(), 4u);
    EXPECT_GT(b.ContentSize.x, a.ContentSize.x);  // the bold face is wider
    EXPECT_NE(a.Quads[0].Uv, b.Quads[0].Uv);
    const glm::vec4 uv = a.Quads[0].Uv;
    const Image& atlas = fonts.Atlas().GetImage();
    // UVs are measured in the atlas's room; the texture's UV scale maps them onto its pixels.
    const glm::vec2 scale = fonts.Atlas().UvScale * glm::vec2(atlas.Width, atlas.Height);
    // Counts the pixels in the W's rectangle whose first channel is above 128. A glyph that was
    // placed but not drawn would leave this at 0.
    int covered = 0;
    for (int y = static_cast<int>(uv.y * scale.y); y < static_cast<int>(uv.w * scale.y); ++y)
        for (int x = static_cast<int>(uv.x * scale.x); x < static_cast<int>(uv.z * scale.x); ++x)
            covered += atlas.Pixel(x, y)[0] > 128;
    EXPECT_GT(covered, 20);
}

TEST(SpriteAtlas, GameIconsExistAndArePainted) {
    const SpriteAtlas& atlas = SpriteAtlas::Default();
    const Image& image = atlas.GetTexture().GetImage();
    // UVs are measured in the atlas's room, which the texture's pixels need not fill.
    struct {
        const Image& image;
        int Width, Height;
        const uint8_t* Pixel(int x, int y) const { return image.Pixel(x, y); }
    } img{image, atlas.Room(), atlas.Room()};
    for (int index = 0; index < 16; ++index) EXPECT_NE(atlas.Get(index), nullptr) << index;
    for (int index : {0, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14}) {
        const Sprite* s = atlas.Get(index);
        ASSERT_NE(s, nullptr) << index;
        const int cx = static_cast<int>((s->Uv.x + s->Uv.z) * 0.5f * img.Width);
        const int cy = static_cast<int>((s->Uv.y + s->Uv.w) * 0.5f * img.Height);
        EXPECT_GT(img.Pixel(cx, cy)[3], 200) << "sprite " << index;  // opaque in the middle
        EXPECT_EQ(img.Pixel(static_cast<int>(s->Uv.x * img.Width), static_cast<int>(s->Uv.y * img.Height))[3], 0) << index;
    }
    const Sprite* coin = atlas.Get(0);
    const uint8_t* gold = img.Pixel(static_cast<int>((coin->Uv.x + coin->Uv.z) * 0.5f * img.Width) + 20,
                                    static_cast<int>((coin->Uv.y + coin->Uv.w) * 0.5f * img.Height));
    // The sum is computed as int, so adding 100 to a byte cannot wrap around.
    EXPECT_GT(gold[0], gold[2] + 100);  // gold: far more red than blue
    EXPECT_NE(atlas.Get(18, SpriteAtlas::kResourceSheet), nullptr);
    EXPECT_NE(atlas.Get(25, SpriteAtlas::kResourceSheet), nullptr);
    EXPECT_EQ(atlas.Get(99), nullptr);
    EXPECT_NE(atlas.Find("panel_rounded"), nullptr);
    EXPECT_GT(atlas.Find("panel_rounded")->Border.x, 0.0f);
}
