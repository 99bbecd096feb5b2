/*
 * Checks the stored on/off player settings and the integer flags of TempDataProvider against a
 * real preferences store on disk. Each test gets an emptied folder of its own, changes values
 * through static calls or straight in the store, and reads them back through the getters. A test
 * that writes the store directly, or opens it again to prove that a value reached the file, calls
 * GameSettings::Init before it looks at the settings.
 */
#include "frame/constants/GameConstants.h"
#include "frame/settings/GameSettings.h"
#include "frame/settings/TempDataProvider.h"

#include "platform/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace Game::Runtime::Data;
namespace fs = std::filesystem;

namespace {

class PlayerSettings : public testing::Test {
protected:
    void SetUp() override {
        // The running test's name is part of the path, so two tests of this fixture don't share a
        // store. A run that was cut short may have left the folder behind, so it is emptied before
        // the store opens.
        _dir = fs::temp_directory_path() /
               (std::string("railtrip_settings_") + testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(_dir);
        fs::create_directories(_dir);
        ASSERT_TRUE(Engine::PlayerPrefs::Open(_dir.string()));
    }
    void TearDown() override {
        Engine::PlayerPrefs::Close();
        fs::remove_all(_dir);
    }
    // As at the next launch: the store is read again from its file.
    void Relaunch() {
        Engine::PlayerPrefs::Close();
        ASSERT_TRUE(Engine::PlayerPrefs::Open(_dir.string()));
        GameSettings::Init();
    }
    fs::path _dir;
};

}  // namespace

TEST_F(PlayerSettings, FirstLaunchHasEverythingOn) {
    GameSettings::SetMusic(false);  // state left by an earlier run must not leak in
    // This also removes the Music value just written, so the getter can only turn true again if
    // Init resets a setting whose key is missing.
    Engine::PlayerPrefs::DeleteAll();
    GameSettings::Init();
    EXPECT_TRUE(GameSettings::Music());
    EXPECT_TRUE(GameSettings::Sounds());
    EXPECT_TRUE(GameSettings::Haptics());
}

TEST_F(PlayerSettings, OnlyOneMeansOn) {
    Engine::PlayerPrefs::SetInt("Music", 2);
    Engine::PlayerPrefs::SetInt("Sounds", 0);
    Engine::PlayerPrefs::SetInt("Haptics", 1);
    GameSettings::Init();
    EXPECT_FALSE(GameSettings::Music());
    EXPECT_FALSE(GameSettings::Sounds());
    EXPECT_TRUE(GameSettings::Haptics());
}

TEST_F(PlayerSettings, ChangesAreWrittenThroughAndAnnounced) {
    GameSettings::Init();
    int soundChanges = 0;
    std::vector<bool> haptics;
    auto a = GameSettings::OnSoundSettingsChanged.Subscribe([&] { ++soundChanges; });
    auto b = GameSettings::OnHapticsChanged.Subscribe([&](bool on) { haptics.push_back(on); });

    GameSettings::SetMusic(false);
    GameSettings::SetSounds(false);
    GameSettings::SetHaptics(false);
    // Music and sounds announce through the same event, once each, which makes 2; the haptics
    // change goes only to its own event.
    EXPECT_EQ(soundChanges, 2);
    EXPECT_EQ(haptics, std::vector<bool>{false}) << "vibration must stop at once";

    Relaunch();
    EXPECT_FALSE(GameSettings::Music());
    EXPECT_FALSE(GameSettings::Sounds());
    EXPECT_FALSE(GameSettings::Haptics());
    // A missing key would give the default of 7, so 0 proves that the value itself was stored.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("Music", 7), 0);

    GameSettings::SetMusic(true);
    Relaunch();
    EXPECT_TRUE(GameSettings::Music());
}

TEST_F(PlayerSettings, TempFlagsMatchOnlyStoredValues) {
    const auto key = GameConstants::Tutor::OVERVIEW_TUTOR;
    EXPECT_FALSE(TempDataProvider::IsCheckIntValue(key, 0)) << "a missing key matches nothing";
    TempDataProvider::SetIntValue(key, 1);
    EXPECT_TRUE(TempDataProvider::IsCheckIntValue(key, 1));
    EXPECT_FALSE(TempDataProvider::IsCheckIntValue(key, 0));
    Engine::PlayerPrefs::Close();
    ASSERT_TRUE(Engine::PlayerPrefs::Open(_dir.string()));
    EXPECT_TRUE(TempDataProvider::IsCheckIntValue(key, 1)) << "written through to the file";
}
