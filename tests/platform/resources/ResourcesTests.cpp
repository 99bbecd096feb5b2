/*
 * Checks how text and pictures are found, read and cached below the assets root. The fixture
 * builds a temporary tree, points the process-wide root at it and puts the old root back
 * afterwards, because the tests without the fixture read the shipped assets. Loads that fail are
 * judged by their result and by the error lines a LogCapture counts. The texture cache outlives a
 * test, so the picture tests clear it before and after.
 */
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <vector>

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// The unnamed stream closes at the end of its statement, so the bytes are on disk on return;
// binary mode keeps \r\n as given.
void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// <tmp>/assets is the root; <tmp>/secret.txt sits just outside it.
class ResourcesFolder : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's in this very buffer with the name it made, so the string must
        // be writable and is copied to base only afterwards.
        std::string pattern = (fs::temp_directory_path() / "railtrip-res-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        base = pattern;
        WriteFile(base / "assets" / "config" / "main.json", "{\"a\": 1}\r\n\"quoted\"");
        WriteFile(base / "secret.txt", "not for you");
        previousRoot = Resources::AssetsRoot();
        Resources::SetAssetsRoot((base / "assets").string());
    }
    void TearDown() override {
        Resources::SetAssetsRoot(previousRoot);
        std::error_code ec;
        fs::remove_all(base, ec);
    }
    fs::path base;
    std::string previousRoot;
};

}  // namespace

TEST(ResourcesRoot, DefaultsToTheSourceTreeAssets) { EXPECT_EQ(Resources::AssetsRoot(), RAILTRIP_ASSETS_DIR); }

TEST_F(ResourcesFolder, LoadsTextBelowTheRootByteForByte) {
    EXPECT_EQ(Resources::LoadText("config/main.json"), "{\"a\": 1}\r\n\"quoted\"");
    EXPECT_TRUE(Resources::Exists("config/main.json"));
    EXPECT_EQ(Resources::AssetPath("config/main.json"), (base / "assets" / "config" / "main.json").string());

    LogCapture log;
    EXPECT_EQ(Resources::LoadText("config/missing.json"), std::nullopt);
    EXPECT_FALSE(Resources::Exists("config/missing.json"));
    EXPECT_EQ(Resources::LoadText("config"), std::nullopt) << "a folder is not a text asset";
    // One error for each failed LoadText, the missing file and the folder; Exists on a missing
    // file is expected to log nothing.
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains("config/missing.json"));
}

TEST_F(ResourcesFolder, PathsThatLeaveTheRootAreRefusedWithOneErrorEach) {
    const std::string secret = (base / "secret.txt").string();
    // The last path needs its explicit length: 16 characters, a NUL, then 16 more make 33. Built
    // from a plain literal it would end at the NUL and name the valid config/main.json.
    for (const std::string& path : {std::string("../secret.txt"), std::string("config/../../secret.txt"), secret,
                                   std::string(".."), std::string("..\\secret.txt"),
                                   std::string("config/main.json\0../../secret.txt", 33)}) {
        SCOPED_TRACE(path);
        // A capture per path starts the counts at zero, so LoadText, Exists and AssetPath give
        // exactly three lines.
        LogCapture log;
        EXPECT_EQ(Resources::LoadText(path), std::nullopt);
        EXPECT_FALSE(Resources::Exists(path));
        EXPECT_EQ(Resources::AssetPath(path), "");
        EXPECT_EQ(log.Count(LogLevel::Error), 3u) << "one line per refused call";
        EXPECT_EQ(log.CountContaining("Rejected asset path"), 3u);
    }
}

TEST_F(ResourcesFolder, DataDirIsCreatedWhenMissing) {
    const std::string previous = Resources::DataDir();
    // Neither player nor data exists yet, so the whole chain of folders has to be made.
    const fs::path dataDir = base / "player" / "data";
    Resources::SetDataDir(dataDir.string());
    EXPECT_EQ(Resources::DataDir(), dataDir.string());
    EXPECT_TRUE(fs::is_directory(dataDir));
    Resources::SetDataDir(previous);
}

namespace {
// A 4x2 picture: left half red, right half blue, written as a PNG.
std::string WritePng(const fs::path& path) {
    fs::create_directories(path.parent_path());
    std::vector<uint8_t> rgba;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) rgba.insert(rgba.end(), x < 2 ? std::initializer_list<uint8_t>{255, 0, 0, 255}
                                                                 : std::initializer_list<uint8_t>{0, 0, 255, 128});
    // The last argument is the row stride in bytes: 4 pixels of 4 channels make 16.
    stbi_write_png(path.string().c_str(), 4, 2, 4, rgba.data(), 16);
    return path.string();
}
}  // namespace

TEST_F(ResourcesFolder, PicturesDecodeOnceAndAreCachedPerSampling) {
    WritePng(base / "assets" / "ui" / "flag.png");
    Resources::ClearTextureCache();
    auto texture = Resources::LoadTexture("ui/flag.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 4);
    EXPECT_EQ(texture->Height(), 2);
    EXPECT_EQ(texture->Name(), "ui/flag.png");
    const Image& img = texture->GetImage();
    EXPECT_EQ(img.Pixel(0, 1)[0], 255);
    EXPECT_EQ(img.Pixel(3, 0)[2], 255);
    EXPECT_EQ(img.Pixel(3, 0)[3], 128);
    EXPECT_FALSE(texture->Repeat);
    // The same name and sampling is the same texture; another sampling is another.
    EXPECT_EQ(Resources::LoadTexture("ui/flag.png"), texture);
    // The two flags ask for Repeat and Mipmaps; both belong to the cache key along with the name.
    auto tiled = Resources::LoadTexture("ui/flag.png", true, true);
    ASSERT_NE(tiled, nullptr);
    EXPECT_NE(tiled, texture);
    EXPECT_TRUE(tiled->Repeat);
    EXPECT_TRUE(tiled->Mipmaps);
    Resources::ClearTextureCache();
}

TEST_F(ResourcesFolder, BadPicturesGiveNullWithOneErrorEach) {
    WriteFile(base / "assets" / "ui" / "broken.png", "not a picture at all");
    Resources::ClearTextureCache();
    LogCapture capture;
    struct Case {
        const char* name;
        const char* logged;
    } cases[] = {{"ui/broken.png", "Cannot decode"}, {"ui/missing.png", "Missing picture"}, {"../secret.txt", "Rejected"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Resources::LoadTexture(c.name), nullptr) << c.name;
        EXPECT_EQ(Resources::LoadTexture(c.name), nullptr) << c.name;  // cached failure: no second line
    }
    // Six loads, three errors: the second load of each name is answered from the remembered
    // failure.
    EXPECT_EQ(capture.Count(LogLevel::Error), 3u);
    for (const auto& c : cases) EXPECT_EQ(capture.CountContaining(c.logged), 1u) << c.name;
    Resources::ClearTextureCache();
}

TEST(ShippedPictures, TiledUiPicturesDecodeAndWrapSeamlessly) {
    Resources::ClearTextureCache();
    for (const char* name : {"ui/stripes.png", "ui/dots.png"}) {
        auto texture = Resources::LoadTexture(name, true);
        ASSERT_NE(texture, nullptr) << name;
        const Image& img = texture->GetImage();
        EXPECT_EQ(img.Width, 64) << name;
        EXPECT_EQ(img.Height, 64) << name;
        // Opposite edges match, so the tiles meet without a seam.
        for (int i = 0; i < 64; ++i) {
            // The neighbour compared is the diagonal one across the seam, one row further down:
            // row 5 at the left edge against row 6 at the right, and row 63 against row 0. Alpha
            // may differ by up to 60 of 255.
            EXPECT_NEAR(img.Pixel(0, i)[3], img.Pixel(63, (i + 1) % 64)[3], 60) << name << " row " << i;
            EXPECT_NEAR(img.Pixel(i, 0)[3], img.Pixel((i + 1) % 64, 63)[3], 60) << name << " column " << i;
        }
        // A blank or fully opaque picture would pass the edge check too, so both kinds of pixel
        // must appear among the 4096.
        int clear = 0, shaded = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) (img.Pixel(x, y)[3] ? shaded : clear)++;
        EXPECT_GT(clear, 200) << name;
        EXPECT_GT(shaded, 200) << name;
    }
    Resources::ClearTextureCache();
}
