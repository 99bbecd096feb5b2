// The launcher's UI outputs on a fresh game: a screenshot run writes the picture and the UI dump
// with the gameplay screen's buttons, a headless run lays the HUD out without drawing, and the
// scripted player drives with --screenshot as well as headless.
#include "support/LaunchSupport.h"
#include "app/Launcher.h"
#include "platform/data/Json.h"

#include "support/ReturningPlayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {


App::LaunchOptions Options(const std::filesystem::path& dir, double seconds) {
    auto options = TestSupport::HeadlessOptions(dir, seconds);
    options.Headless = false;
    return options;
}

Engine::Json::Value ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    auto json = Engine::Json::Parse(text.str(), file.string());
    return json ? *json : Engine::Json::Value::object();
}

// The gameplay screen's buttons in the dump, by their object's name.
std::map<std::string, Engine::Json::Value> Buttons(const Engine::Json::Value& dump) {
    std::map<std::string, Engine::Json::Value> buttons;
    for (const auto& e : dump.value("elements", Engine::Json::Value::array())) {
        const std::string path = e.value("path", "");
        if (e.value("type", "") != "Button" || path.rfind("HudCanvas/GameplayScreen/", 0) != 0) continue;
        buttons[path.substr(path.rfind('/') + 1)] = e;
    }
    return buttons;
}

void ExpectGameplayButtons(const Engine::Json::Value& dump, int width, int height) {
    EXPECT_EQ(dump.value("screen", ""), "GameplayScreen");
    const auto buttons = Buttons(dump);
    for (const char* name : {"SettingsButton", "OpenOverviewModeButton", "SelectLocationButton"}) {
        auto it = buttons.find(name);
        ASSERT_NE(it, buttons.end()) << name << " missing in " << Engine::Json::Dump(dump);
        const auto rect = it->second["rect"];
        ASSERT_EQ(rect.size(), 4u);
        const double x = rect[0], y = rect[1], w = rect[2], h = rect[3];
        EXPECT_GE(x, 0.0) << name;
        EXPECT_GE(y, 0.0) << name;
        EXPECT_LE(x + w, width) << name;
        EXPECT_LE(y + h, height) << name;
        // A thumb's width at least, on a 540 x 960 screen.
        EXPECT_GE(w, 60.0) << name;
        EXPECT_GE(h, 60.0) << name;
        EXPECT_TRUE(it->second.value("interactable", false)) << name;
    }
    EXPECT_EQ(buttons.count("CloseOverviewModeButton"), 0u) << "hidden buttons are not listed";
}

}  // namespace

TEST(UiScenario, AScreenshotRunWritesThePictureAndTheUiDump) {
    const auto dir = TestSupport::FreshFolder("ui-shot");
    // The HUD of a player past the tutorial, whose overlay would cover it on a new game.
    TestSupport::SeedTutorialDone(dir);
    auto options = Options(dir, 5.0);
    options.Screenshot = (dir / "game.png").string();
    options.UiDump = (dir / "ui.json").string();
    ASSERT_EQ(App::Run(options), 0);
    EXPECT_TRUE(std::filesystem::exists(options.Screenshot));
    ASSERT_TRUE(std::filesystem::exists(options.UiDump));
    ExpectGameplayButtons(ReadJson(options.UiDump), options.Width, options.Height);
}

TEST(UiScenario, AHeadlessRunLaysTheHudOutForTheDump) {
    const auto dir = TestSupport::FreshFolder("ui-headless");
    TestSupport::SeedTutorialDone(dir);
    auto options = Options(dir, 5.0);
    options.Headless = true;
    options.UiDump = (dir / "ui.json").string();
    ASSERT_EQ(App::Run(options), 0);
    ExpectGameplayButtons(ReadJson(options.UiDump), options.Width, options.Height);
}

TEST(UiScenario, TheScriptedPlayerDrivesInAScreenshotRun) {
    const auto dir = TestSupport::FreshFolder("ui-autoplay-shot");
    auto options = Options(dir, 60.0);
    options.Autoplay = true;
    options.Screenshot = (dir / "moved.png").string();
    ASSERT_EQ(App::Run(options), 0);
    auto report = Engine::Json::Parse(App::LastRunReport(), "run report");
    ASSERT_TRUE(report);
    EXPECT_GT(report->value("train_distance_m", 0.0), 100.0) << App::LastRunReport();
    EXPECT_TRUE(std::filesystem::exists(options.Screenshot));
    EXPECT_GE(report->value("sounds_played", int64_t{-1}), 0);
}
