/*
 * Checks that text presets and sprite sheets are read from asset files and that a bad entry costs
 * only itself. Both keep static caches keyed to the current assets root, so the fixture swaps in a
 * temporary root and clears those caches and the texture cache around the tests that use it. Such
 * a test writes its files first and then looks things up by name. Log captures confirm how many
 * complaints the bad input produced.
 */
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/text/FontPresets.h"
#include "platform/text/SpriteSheet.h"

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

using namespace Engine;
namespace fs = std::filesystem;

namespace {

void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    // Binary mode keeps line endings as given. The temporary stream closes at the end of the
    // statement, so the file is complete before it is read.
    std::ofstream(path, std::ios::binary) << text;
}

// Writes a w by h RGBA picture with every byte set to 200. The tests look at its size and not its
// content, and the last argument to the writer is the row length in bytes, w * 4.
void WritePicture(const fs::path& path, int w, int h) {
    fs::create_directories(path.parent_path());
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4, 200);
    stbi_write_png(path.string().c_str(), w, h, 4, rgba.data(), w * 4);
}

class AssetFolder : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "railtrip-text-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        base = pattern;
        previousRoot = Resources::AssetsRoot();
        Resources::SetAssetsRoot(base.string());
        // Drops whatever earlier tests loaded, so lookups read from the new root.
        FontPresets::Reset();
        SpriteSheet::ClearCache();
        Resources::ClearTextureCache();
    }
    void TearDown() override {
        // The caches are emptied again before the root goes back, so presets and pictures from the
        // temporary folder do not outlive it.
        FontPresets::Reset();
        SpriteSheet::ClearCache();
        Resources::ClearTextureCache();
        Resources::SetAssetsRoot(previousRoot);
        std::error_code ec;
        fs::remove_all(base, ec);
    }
    fs::path base;
    std::string previousRoot;
};

}  // namespace

TEST(FontPresets, ColoursParseInTheirThreeFormsAndRejectTheRest) {
    // When ok is false the wanted colour is not compared.
    struct Case {
        const char* text;
        bool ok;
        glm::vec4 want;
    } cases[] = {
        {"#FF0000", true, {1, 0, 0, 1}},
        {"#00ff0080", true, {0, 1, 0, 128.0f / 255.0f}},
        {"#12345", false, {}},
        {"FF0000", false, {}},
        {"#GG0000", false, {}},
        {"", false, {}},
    };
    // The optional is checked with ASSERT before it is dereferenced. In the eight-digit case the
    // last pair is alpha: hex 80 is 128, and 128 / 255 is about 0.502.
    for (const auto& c : cases) {
        const auto color = FontPresets::ParseColor(c.text);
        ASSERT_EQ(color.has_value(), c.ok) << c.text;
        if (!c.ok) continue;
        for (int i = 0; i < 4; ++i) EXPECT_NEAR((*color)[i], c.want[i], 1e-4f) << c.text << " channel " << i;
    }
}

TEST_F(AssetFolder, PresetsComeFromTheAssetAndBadEntriesAreSkippedAlone) {
    // No load call follows: the first Find reads the asset, so the file has to be written before
    // any lookup.
    Write(base / FontPresets::kAsset, R"({
        "title": {"size": 64, "bold": true, "color": "#FFCC00", "outline": [0, 0, 0.5, 1], "outlineWidth": 3,
                  "shadow": "#00000080", "shadowOffset": [0, 4]},
        "plain": {},
        "broken_colour": {"color": "red"},
        "broken_offset": {"shadowOffset": [1]},
        "not_an_object": 12
    })");
    LogCapture capture;
    const FontPreset* title = FontPresets::Find("title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Size, 64.0f);
    EXPECT_TRUE(title->Bold);
    // Hex CC is 204, and 204 / 255 = 0.8.
    EXPECT_NEAR(title->Color.g, 0.8f, 1e-3f);
    EXPECT_EQ(title->OutlineColor, glm::vec4(0, 0, 0.5f, 1));
    EXPECT_TRUE(title->HasOutline());
    EXPECT_TRUE(title->HasShadow());
    EXPECT_EQ(title->ShadowOffset, glm::vec2(0, 4));
    // An empty object is a valid preset made of defaults, with neither outline nor shadow.
    const FontPreset* plain = FontPresets::Find("plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->HasOutline());
    EXPECT_FALSE(plain->HasShadow());
    for (const char* bad : {"broken_colour", "broken_offset", "not_an_object"}) EXPECT_EQ(FontPresets::Find(bad), nullptr) << bad;
    // One line for each of the three bad entries, while the good ones in the same document still
    // load.
    EXPECT_EQ(capture.CountContaining("skipped"), 3u);
    // An unknown name warns once, however often it is asked for.
    EXPECT_EQ(FontPresets::Find("nope"), nullptr);
    // Asked again on purpose: the result is still null, but the warning is not repeated.
    EXPECT_EQ(FontPresets::Find("nope"), nullptr);
    EXPECT_EQ(capture.CountContaining("No font preset named \"nope\""), 1u);
}

TEST_F(AssetFolder, MalformedPresetDocumentReadsNothingWithOneError) {
    LogCapture capture;
    // The return value is the number of presets read. Broken JSON and a top level that is not an
    // object both give 0 and log one error each.
    EXPECT_EQ(FontPresets::LoadJson("{ not json", "test"), 0);
    EXPECT_EQ(FontPresets::LoadJson("[1, 2]", "test"), 0);
    EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
    FontPreset mine;
    mine.Size = 20.0f;
    // A failed document does not block presets registered from code.
    FontPresets::Register("mine", mine);
    ASSERT_NE(FontPresets::Find("mine"), nullptr);
    EXPECT_EQ(FontPresets::Find("mine")->Size, 20.0f);
}

TEST_F(AssetFolder, SheetFramesAndBordersComeFromTheDescription) {
    // The description is found by the picture's name with a .json extension, so both files share a
    // folder and a stem.
    WritePicture(base / "ui" / "icons.png", 64, 32);
    // Rectangles are x, y, width, height in pixels. The frame "outside" starts at 48 and is 32
    // wide, so it would end at 80, past the 64 pixel picture, and "norect" has no rectangle, so
    // both are skipped.
    Write(base / "ui" / "icons.json", R"({
        "border": [4, 5, 6, 7],
        "frames": {
            "coin": {"rect": [0, 0, 32, 32], "border": [2, 2, 2, 2]},
            "gem": {"rect": [32, 16, 32, 16]},
            "outside": {"rect": [48, 0, 32, 32]},
            "norect": {}
        }
    })");
    LogCapture capture;
    const SpriteSheet* sheet = SpriteSheet::Load("ui/icons.png");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->Whole().Size, glm::vec2(64, 32));
    EXPECT_EQ(sheet->Whole().Uv, glm::vec4(0, 0, 1, 1));
    // The top-level border belongs to the whole picture, while a frame such as "coin" can carry
    // its own.
    EXPECT_EQ(sheet->Whole().Border, glm::vec4(4, 5, 6, 7));
    EXPECT_EQ(sheet->Whole().Atlas, sheet->TexturePtr().get());
    const Sprite* gem = sheet->Frame("gem");
    ASSERT_NE(gem, nullptr);
    // Pixels divided by the picture size: left 32 / 64 = 0.5, top 16 / 32 = 0.5, right 64 / 64 =
    // 1, bottom 32 / 32 = 1.
    EXPECT_EQ(gem->Uv, glm::vec4(0.5f, 0.5f, 1.0f, 1.0f));
    EXPECT_EQ(gem->Size, glm::vec2(32, 16));
    EXPECT_EQ(sheet->Frame("coin")->Border, glm::vec4(2));
    EXPECT_EQ(sheet->FrameNames(), (std::vector<std::string>{"coin", "gem"}));
    EXPECT_EQ(capture.CountContaining("skipped"), 2u);

    // By name: whole picture, frame, atlas sprite; unknown names are null.
    EXPECT_EQ(SpriteSheet::FindSprite("ui/icons.png"), &sheet->Whole());
    // The part after # names a frame. The same address comes back as from Frame, so the lookup
    // shares the loaded sheet instead of making another.
    EXPECT_EQ(SpriteSheet::FindSprite("ui/icons.png#gem"), gem);
    // A plain name with no picture path goes to the default atlas.
    EXPECT_EQ(SpriteSheet::FindSprite("circle"), SpriteAtlas::Default().Find("circle"));
    EXPECT_EQ(SpriteSheet::FindSprite("ui/icons.png#none"), nullptr);
    EXPECT_EQ(SpriteSheet::FindSprite("ui/missing.png"), nullptr);
    EXPECT_EQ(SpriteSheet::FindSprite("no_such_sprite"), nullptr);
}
