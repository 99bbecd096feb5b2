// The whole game booted through the launcher in a fresh data folder, as a player would leave it:
// the scripted player earns and delivers in Green and the save keeps it; a held screen drives
// the train round its line; a screenshot of a new game shows the world from the game camera.
#include "support/LaunchSupport.h"
#include "app/Launcher.h"
#include "frame/save/Repository.h"
#include "frame/save/data/GameStateData.h"
#include "platform/data/Json.h"
#include "platform/prefs/PlayerPrefs.h"

#include "support/ReturningPlayer.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>

#include <unistd.h>

namespace {


App::LaunchOptions Headless(const std::filesystem::path& dir, double seconds) {
    auto options = TestSupport::HeadlessOptions(dir, seconds);
    return options;
}

Engine::Json::Value RunReport() {
    auto report = Engine::Json::Parse(App::LastRunReport(), "run report");
    return report ? *report : Engine::Json::Value::object();
}

// What the save in `dir` holds for the current location.
struct Saved {
    std::string Location;
    int64_t Coins = -1;
    int64_t Delivered = 0;  // over the location's stations
};

Saved ReadSave(const std::filesystem::path& dir) {
    Saved saved;
    Game::Runtime::Data::GameStateData state;
    if (!Engine::PlayerPrefs::Open(dir.string())) return saved;
    Game::Runtime::Services::SaveLoad::Repository(state).LoadState();
    Engine::PlayerPrefs::Close();
    if (!state.CurrentLocation) return saved;
    saved.Location = *state.CurrentLocation;
    if (state.TrainStats)
        if (const auto* stats = state.TrainStats->TryGet(saved.Location)) saved.Coins = stats->Currency;
    if (state.Locations)
        if (const auto* location = state.Locations->TryGet(saved.Location); location && location->Stations)
            for (const auto& [name, station] : *location->Stations) saved.Delivered += station.DeliveredPassengers;
    return saved;
}

}  // namespace

TEST(HeadlessRunScenario, AutoplayDeliversPassengersAndTheSaveKeepsTheCoins) {
    const auto dir = TestSupport::FreshFolder("scenario-autoplay");
    auto options = Headless(dir, 600.0);
    options.Autoplay = true;
    ASSERT_EQ(App::Run(options), 0);
    const auto report = RunReport();
    EXPECT_GT(report.value("train_distance_m", 0.0), 1000.0) << App::LastRunReport();

    const Saved first = ReadSave(dir);
    EXPECT_EQ(first.Location, "Green");
    EXPECT_GT(first.Delivered, 0) << App::LastRunReport();
    EXPECT_GT(first.Coins, 0) << App::LastRunReport();
    EXPECT_EQ(report.value("coins", int64_t{-1}), first.Coins) << "the quit saved what the run ended with";

    // The next session on the same folder starts from that save.
    auto again = Headless(dir, 10.0);
    ASSERT_EQ(App::Run(again), 0);
    const Saved second = ReadSave(dir);
    EXPECT_EQ(second.Location, "Green");
    EXPECT_GE(second.Coins, first.Coins);
    EXPECT_GE(second.Delivered, first.Delivered);
}

TEST(HeadlessRunScenario, HeldScreenDrivesTheTrainRoundItsLine) {
    const auto dir = TestSupport::FreshFolder("scenario-hold");
    // A finger held for good does not follow the tutorial: a player past it.
    TestSupport::SeedTutorialDone(dir);
    auto options = Headless(dir, 60.0);
    options.AutoplayHold = true;
    ASSERT_EQ(App::Run(options), 0);
    EXPECT_GT(RunReport().value("train_distance_m", 0.0), 100.0) << App::LastRunReport();
}

TEST(HeadlessRunScenario, NewGameScreenshotShowsGroundRailsAndAStation) {
    const auto dir = TestSupport::FreshFolder("scenario-shot");
    const std::string shot = (dir / "game.png").string();
    auto options = TestSupport::HeadlessOptions(dir, 3.0);
    options.Headless = false;
    options.Screenshot = shot;
    options.Width = 180;
    options.Height = 320;
    ASSERT_EQ(App::Run(options), 0);

    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load(shot.c_str(), &w, &h, &n, 3);
    ASSERT_NE(px, nullptr) << "no picture at " << shot;
    std::map<int, int> groups;  // 3 bits a channel
    int green = 0, neutral = 0, light = 0;
    for (int i = 0; i < w * h; ++i) {
        const int r = px[i * 3], g = px[i * 3 + 1], b = px[i * 3 + 2];
        ++groups[(r >> 5) << 6 | (g >> 5) << 3 | (b >> 5)];
        const int spread = std::max({r, g, b}) - std::min({r, g, b});
        if (g > r + 30 && g > b + 30) ++green;
        else if (spread < 40) ++neutral;
        if (spread < 50 && std::min({r, g, b}) > 140) ++light;
    }
    stbi_image_free(px);
    const int total = w * h;
    int distinct = 0, largest = 0;
    for (auto& [colour, count] : groups) {
        if (count * 100 >= total) ++distinct;
        largest = std::max(largest, count);
    }
    EXPECT_GE(distinct, 4) << "several colour groups, not one colour";
    EXPECT_LT(largest, total * 85 / 100) << "one colour fills the picture";
    EXPECT_GT(green, total / 4) << "the ground is missing";
    EXPECT_GT(neutral, total / 30) << "the ballast and sleepers are missing";
    EXPECT_GT(light, total / 300) << "the station platform is missing";
}
