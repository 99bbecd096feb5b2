#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace Engine;
namespace fs = std::filesystem;

namespace {

void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// <tmp>/assets is the root; <tmp>/secret.txt sits just outside it.
class ResourcesFolder : public testing::Test {
protected:
    void SetUp() override {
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
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains("config/missing.json"));
}

TEST_F(ResourcesFolder, PathsThatLeaveTheRootAreRefusedWithOneErrorEach) {
    const std::string secret = (base / "secret.txt").string();
    for (const std::string& path : {std::string("../secret.txt"), std::string("config/../../secret.txt"), secret,
                                   std::string(".."), std::string("..\\secret.txt"),
                                   std::string("config/main.json\0../../secret.txt", 33)}) {
        SCOPED_TRACE(path);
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
    const fs::path dataDir = base / "player" / "data";
    Resources::SetDataDir(dataDir.string());
    EXPECT_EQ(Resources::DataDir(), dataDir.string());
    EXPECT_TRUE(fs::is_directory(dataDir));
    Resources::SetDataDir(previous);
}
