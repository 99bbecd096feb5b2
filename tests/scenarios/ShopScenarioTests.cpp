// The shop through the launcher on one data folder, the game clock started where each run says
// (--start-time), the player's finger on the HUD's real buttons: the daily free gems claimed from
// the open shop stay closed until a day after the claim and open again after it, the shop mark
// with them; a warp whose reward window is still open when the game quits is not spent.
#include "support/LaunchSupport.h"
#include "app/Launcher.h"
#include "platform/data/Json.h"

#include "support/LocalHttpServer.h"
#include "support/ReturningPlayer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr int64_t T0 = 1'900'000'000;


// The runs play online against a local ping (offline, the no-connection overlay would lie over
// the shop once the tutorial is done).
App::LaunchOptions At(const std::filesystem::path& dir, int64_t startTime, const std::string& window = {}) {
    static TestSupport::LocalHttpServer ping{[](const TestSupport::LocalHttpServer::Request&) {
        return TestSupport::LocalHttpServer::Response{204, {}, "", 0};
    }};
    Engine::Json::Value settings;
    settings["Connectivity"]["PingUrl"] = ping.Url("/generate_204");
    std::ofstream(dir / "services.json") << settings.dump();
    auto options = TestSupport::HeadlessOptions(dir, 8.0, 5);
    options.StartTime = startTime;
    options.OpenWindow = window;
    options.Network = true;
    return options;
}

Engine::Json::Value Report() {
    auto report = Engine::Json::Parse(App::LastRunReport(), "run report");
    return report ? *report : Engine::Json::Value::object();
}

}  // namespace

TEST(ShopScenario, TheDailyFreeGemsOpenADayAfterTheClaimOnTheGameClock) {
    const auto dir = TestSupport::FreshFolder("shop-daily");
    TestSupport::SeedTutorialDone(dir);
    // A new game: the free gems wait, and a tap in the shop claims them.
    ASSERT_EQ(App::Run(At(dir, T0, "shop_daily")), 0);
    auto report = Report();
    ASSERT_TRUE(report["daily_gems"].is_object()) << App::LastRunReport();
    EXPECT_EQ(report.value("gems", -1), 10);
    EXPECT_FALSE(report["daily_gems"].value("free", true));
    EXPECT_TRUE(report["shop"].value("open", false));
    EXPECT_FALSE(report["shop"].value("marked", true));
    const int64_t claimed = report["daily_gems"].value("free_claim_time", int64_t{0});
    EXPECT_GE(claimed, T0);

    // The run ends before a whole day has passed since the claim: still closed, no mark.
    ASSERT_EQ(App::Run(At(dir, claimed + 86400 - 20)), 0);
    report = Report();
    EXPECT_FALSE(report["daily_gems"].value("free", true)) << App::LastRunReport();
    EXPECT_FALSE(report["shop"].value("marked", true));

    // A day and a second after the claim: open, marked, and claimed again from the shop.
    ASSERT_EQ(App::Run(At(dir, claimed + 86401)), 0);
    report = Report();
    EXPECT_TRUE(report["daily_gems"].value("free", false)) << App::LastRunReport();
    EXPECT_TRUE(report["shop"].value("marked", false));
    ASSERT_EQ(App::Run(At(dir, claimed + 86410, "shop_daily")), 0);
    report = Report();
    EXPECT_EQ(report.value("gems", -1), 20) << App::LastRunReport();
    EXPECT_GE(report["daily_gems"].value("free_claim_time", int64_t{0}), claimed + 86410);
    std::filesystem::remove_all(dir);
}

TEST(ShopScenario, AStoredWarpWhoseWindowIsOpenAtQuitIsKept) {
    const auto dir = TestSupport::FreshFolder("shop-warp");
    TestSupport::SeedTutorialDone(dir);
    // One warp in stock; the HUD button's press opens its reward window, and the game quits.
    ASSERT_EQ(App::Run(At(dir, T0, "time_warp")), 0);
    auto report = Report();
    EXPECT_EQ(report["time_warps"].value("3", 0), 1) << "not spent before its reward is granted: "
                                                      << App::LastRunReport();
    ASSERT_EQ(App::Run(At(dir, T0 + 100)), 0);
    EXPECT_EQ(Report()["time_warps"].value("3", 0), 1) << "still there after the restart: " << App::LastRunReport();
    std::filesystem::remove_all(dir);
}
