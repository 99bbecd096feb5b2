/*
 * Calls the analytics service as the game would and checks what reaches its two backends,
 * "analytics" and "attribution". An AnalyticsRecorder collects the sent events, and Names and Last
 * pick from them by backend. Analytics events wait in a queue until OnGameStart activates that
 * backend, while attribution events go out without it, so many tests call OnGameStart first and
 * then clear the recorder. The service, both SDKs and the settings are global, so the fixture
 * resets them before and after each test.
 */
#include "shared/analytics/GameAnalyticsService.h"

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/sdk/AnalyticsRecorder.h"
#include "platform/sdk/AnalyticsSink.h"
#include "platform/sdk/AttributionSdk.h"
#include "platform/sdk/EventAnalyticsSdk.h"
#include "platform/sdk/ServiceSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using Engine::Json::Value;
using Game::Runtime::Data::LeaderboardEventId;
using Game::Runtime::Data::MainQuestType;
using Game::Runtime::Data::StationID;
using Game::Runtime::Services::Analytics::GameAnalyticsService;

namespace {

class Analytics : public testing::Test {
protected:
    // The comma operator runs Reset first, so the reference is taken from the service as it is
    // after the reset. The recorder is declared later and therefore starts only once the reset is
    // over.
    Analytics() : analytics((Reset(), GameAnalyticsService::Instance())) {}
    // Keeps ordinary tests from writing the analytics file; the test that reads the file switches
    // it back on for itself.
    void SetUp() override { Engine::AnalyticsSink::SetFileEnabled(false); }
    void TearDown() override {
        Reset();
        Engine::AnalyticsSink::SetFileEnabled(true);
    }
    // Reloading the settings also removes an Override made by a test, which would otherwise carry
    // over into the next one.
    static void Reset() {
        GameAnalyticsService::Reset();
        Engine::EventAnalyticsSdk::Reset();
        Engine::AttributionSdk::Reset();
        Engine::ServiceSettings::Reload();
    }
    GameAnalyticsService& analytics;
    Engine::AnalyticsRecorder recorder;

    std::vector<std::string> Names(std::string_view backend) const {
        std::vector<std::string> out;
        for (const auto& line : recorder.Lines())
            if (line.Backend == backend) out.push_back(line.Name);
        return out;
    }
    // Searches from the newest line back, so a repeated event gives its latest parameters. A null
    // value means that the event was not sent to this backend.
    Value Last(std::string_view backend, std::string_view name) const {
        for (auto it = recorder.Lines().rbegin(); it != recorder.Lines().rend(); ++it)
            if (it->Backend == backend && it->Name == name) return it->Params;
        return nullptr;
    }
};

}  // namespace

TEST_F(Analytics, EventsWaitForActivationWithTheValuesOfTheirTime) {
    analytics.OnGamePaused(true);
    // Sets the location between the two pause events and queues no analytics event itself, so the
    // pending count is two, not three.
    analytics.GameDataLoaded("Desert", 3, 5, 2);
    analytics.OnGamePaused(false);
    EXPECT_EQ(analytics.PendingCount(), 2u);
    EXPECT_TRUE(Names("analytics").empty());

    // Activation is sent first, then the waiting events in the order they were made, and last the
    // start event itself.
    analytics.OnGameStart(true);
    EXPECT_EQ(Names("analytics"), (std::vector<std::string>{"activate", "game_paused", "game_paused", "game_start"}));
    const auto& lines = recorder.Lines();
    std::vector<Value> paused;
    for (const auto& l : lines)
        if (l.Name == "game_paused") paused.push_back(l.Params);
    // Parameters are fixed when an event is made, not when it is sent: the first pause still has
    // no location and level 0, although Desert was loaded before activation. Comparing the dumped
    // text also checks the order of the keys.
    EXPECT_EQ(paused[0].dump(), R"({"location":null,"level":0,"is_paused":true})");
    EXPECT_EQ(paused[1].dump(), R"({"location":"Desert","level":3,"is_paused":false})");
    EXPECT_EQ(Last("analytics", "game_start")["is_first_install"], true);
    EXPECT_EQ(analytics.PendingCount(), 0u);

    analytics.ShopOpen("hud");
    EXPECT_EQ(Last("analytics", "shop_open").dump(), R"({"location":"Desert","level":3,"context":"hud"})");
}

TEST_F(Analytics, OnlyALaterStartCountsActivationAsAnUpdate) {
    for (bool firstStart : {true, false}) {
        Reset();
        recorder.Clear();
        // The instance is asked for again after each reset instead of using the fixture's
        // reference. A first start must give false for the update flag, a later one true.
        GameAnalyticsService::Instance().OnGameStart(firstStart);
        EXPECT_EQ(Last("analytics", "activate")["first_activation_as_update"], !firstStart) << firstStart;
        EXPECT_EQ(Last("analytics", "activate")["session_timeout"], 300);
    }
}

TEST_F(Analytics, LoadingSetsGlobalParametersAndReplacesThem) {
    analytics.GameDataLoaded("Zen_1", 2, 30, 0);
    EXPECT_EQ(recorder.Count("attribution", "quest_number"), 1u);  // even with no quest completed
    // Replaces level 2 with 3 and new level 30 with 31, and leaves location and quest as they were
    // loaded.
    analytics.SetLocationLevel(3, 31);
    analytics.SetNoAds("none");

    const auto& globals = Engine::AttributionSdk::GlobalCallbackParameters();
    // Four parameters come from loading and one from SetNoAds. A replaced key must not count
    // twice.
    EXPECT_EQ(globals.size(), 5u);
    // No game start has happened, yet the event arrives at once, because attribution does not wait
    // for activation. Its event carries all the global parameters, with numbers written as text.
    analytics.TutorialStart();
    EXPECT_EQ(Last("attribution", "tutorial_start").dump(),
              R"({"g_location":"Zen_1","g_level":"3","g_level_new":"31","g_quest":"0","noads_status":"none"})");
    EXPECT_EQ(analytics.Location(), "Zen_1");
    EXPECT_EQ(analytics.Level(), 3);
}

TEST_F(Analytics, AValueOutsideItsTableSkipsOnlyThatReport) {
    analytics.OnGameStart(false);
    // Drops the activation and start events, so the recorder must stay completely empty after the
    // four bad calls.
    recorder.Clear();
    Engine::LogCapture log;
    // Each of these four calls has one value with no entry in its table. It costs one warning and
    // sends nothing to either backend.
    analytics.OnTrainStopedAtStation(StationID::Unreachable, 1, 2);
    analytics.OnStationUpgraded(static_cast<StationID>(500), 1);
    analytics.OnMainQuestCreated(static_cast<MainQuestType>(99), "t");
    analytics.UpgradeStation(static_cast<StationID>(500), 1);
    EXPECT_TRUE(recorder.Lines().empty());
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 4u);

    // Valid values still go out after the failures. Southwest becomes "south_west", so the texts
    // need their table and cannot be derived from the names by lowering the case.
    analytics.OnTrainStopedAtStation(StationID::WestSouthCentral, 1, 2);
    analytics.OnTrainLeftStation(StationID::Southwest, 1, 2);
    analytics.OnMainQuestCreated(MainQuestType::UpgradeTrainStats, "t");
    EXPECT_EQ(Last("analytics", "stopped_at_the_station")["station"], "west_south_central");
    EXPECT_EQ(Last("analytics", "left_the_station")["station"], "south_west");
    EXPECT_EQ(Last("analytics", "quest_created")["subtype"], "upgrade_train_stats");
}

// Each report sends its one event with the table's texts; a value outside a table sends nothing.
TEST_F(Analytics, ButtonSideQuestStopLineAndAdReportsSendTheirTablesTexts) {
    using Game::Runtime::Data::SideQuestType;
    using Game::Runtime::Services::Analytics::QuestResultType;
    using Game::Runtime::UI::HudButtonType;
    analytics.OnGameStart(false);
    struct Case { std::function<void()> act; const char* event; const char* params; };
    // HUD events put the button's short name before "_button_clicked". A button without a name is
    // still sent, with its number, as in "9_button_clicked"; the quest and stop line reports
    // refuse unknown values instead.
    const std::vector<Case> cases = {
        {[&] { analytics.HudButtonClicked(HudButtonType::UpgradeTrain); }, "upgrades_button_clicked", "{}"},
        {[&] { analytics.HudButtonClicked(HudButtonType::LocationMenu); }, "locations_button_clicked", "{}"},
        {[&] { analytics.HudButtonClicked(HudButtonType::OrdersMenu); }, "orders_button_clicked", "{}"},
        {[&] { analytics.HudButtonClicked(HudButtonType::MapOverview); }, "map_overview_button_clicked", "{}"},
        {[&] { analytics.HudButtonClicked(HudButtonType::ConductorMenu); }, "conductors_button_clicked", "{}"},
        {[&] { analytics.HudButtonClicked(HudButtonType::MissionsMenu); }, "missions_button_clicked", "{}"},
        {[&] { analytics.HudButtonClicked(HudButtonType::SettingsMenu); }, "settings_button_clicked", "{}"},
        {[&] { analytics.HudButtonClicked(static_cast<HudButtonType>(9)); }, "9_button_clicked", "{}"},
        {[&] { analytics.OnSideQuestCreated(SideQuestType::DeliveryWagon, "Order"); }, "quest_created",
         R"({"type":"side","subtype":"wagons","title":"Order"})"},
        {[&] { analytics.OnSideQuestAcceptance(SideQuestType::EventQuest, "Order", QuestResultType::Declined); },
         "quest_acceptance", R"({"type":"side","subtype":"events","title":"Order","result":"declined"})"},
        {[&] { analytics.OnSideQuestEnded(SideQuestType::DeliveryPassengers, "Order", QuestResultType::Completed); },
         "quest_ended", R"({"type":"side","subtype":"passengers","title":"Order","result":"completed"})"},
        {[&] { analytics.OnSideQuestExpired(SideQuestType::DeliveryPassengers, "Order"); }, "quest_expired",
         R"({"type":"side","subtype":"passengers","title":"Order"})"},
        {[&] { analytics.OnStopLineShown("Line1", 2, 1); }, "stop_line_shown",
         R"({"name":"Line1","type":"railway_crossing","result":"fail_before"})"},
        {[&] { analytics.OnShowAdsButton("Booster", "hud"); }, "show_ads_button", R"({"reward_type":"Booster","placement":"hud"})"},
    };
    for (const auto& c : cases) {
        recorder.Clear();
        c.act();
        // Comparing the whole list shows that one call sends exactly one event and no second one
        // beside it.
        ASSERT_EQ(Names("analytics"), std::vector<std::string>{c.event}) << c.event;
        Value params = Last("analytics", c.event);
        // Location and level are part of every event here, so they are taken out and the table
        // lists only what belongs to the report itself.
        params.erase("location");
        params.erase("level");
        EXPECT_EQ(params.dump(), c.params) << c.event;
    }
    EXPECT_EQ(GameAnalyticsService::GetHudButtonShortName(HudButtonType::MapOverview), "map_overview");

    recorder.Clear();
    analytics.OnAdsAvailable(Game::Runtime::Services::Ads::AdsType::Rewarded, false, "skip_timer");
    ASSERT_EQ(Names("analytics"), std::vector<std::string>{"video_ads_available"});
    EXPECT_EQ(Last("analytics", "video_ads_available")["result"], "not_available");
    EXPECT_EQ(Last("analytics", "video_ads_available")["ad_type"], "rewarded");
    // Only the presence of the connection field is checked, not its value.
    EXPECT_TRUE(Last("analytics", "video_ads_available").contains("connection"));

    recorder.Clear();
    Engine::LogCapture log;
    // Each call breaks a different argument: the quest type, the quest result, the stop line type
    // and the stop line result. One bad argument is enough to drop the whole report.
    analytics.OnSideQuestCreated(static_cast<SideQuestType>(7), "Order");
    analytics.OnSideQuestEnded(SideQuestType::DeliveryWagon, "Order", static_cast<QuestResultType>(8));
    analytics.OnStopLineShown("Line1", 3, 0);
    analytics.OnStopLineShown("Line1", 0, 4);
    EXPECT_TRUE(recorder.Lines().empty());
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 4u);
}

TEST_F(Analytics, ArrivalAndLevelEventsOnlyForTheirFirstCycleLocations) {
    struct Case {
        const char* to;
        size_t arrivals;
    };
    // Zen and SouthAmerica have an arrival event of their own. Zen_1 has none, so the name must
    // match in full and not just at its beginning.
    for (auto [to, arrivals] : {Case{"Zen", 1}, Case{"Zen_1", 0}, Case{"Green", 0}, Case{"SouthAmerica", 1}}) {
        recorder.Clear();
        analytics.OnLocationSwitched("Green", to, "world");
        size_t count = 0;
        // rfind with position 0 tests for the prefix only, and the comparison adds 1 for each name
        // that has it.
        for (const auto& name : Names("attribution")) count += name.rfind("arrival_", 0) == 0;
        EXPECT_EQ(count, arrivals) << to;
    }

    struct LevelCase {
        const char* location;
        int level;
        const char* role;  // nullptr: none
    };
    // Green reports levels 2 and 4 but neither 1 nor 5, and BackToSchool stops after 4, while Zen
    // still reports 5. Zen_1 and Desert get no level event at 5, only the general level_update.
    for (auto [location, level, role] : {LevelCase{"Green", 1, nullptr}, LevelCase{"Green", 2, "level_Green_2"},
                                         LevelCase{"Green", 4, "level_Green_4"}, LevelCase{"Green", 5, nullptr},
                                         LevelCase{"BackToSchool", 4, "level_BackToSchool_4"},
                                         LevelCase{"BackToSchool", 5, nullptr}, LevelCase{"Zen", 5, "level_Zen_5"},
                                         LevelCase{"Zen_1", 5, nullptr}, LevelCase{"Desert", 5, nullptr}}) {
        // LevelUpdate takes no arguments and reports the location and level set here. Loading
        // sends events of its own, so the recorder is cleared afterwards.
        analytics.GameDataLoaded(location, level, level, 0);
        recorder.Clear();
        analytics.LevelUpdate();
        const auto names = Names("attribution");
        // Must end the test when the list is empty, because front() on an empty vector is
        // undefined.
        ASSERT_FALSE(names.empty());
        EXPECT_EQ(names.front(), "level_update");
        EXPECT_EQ(names.size(), role ? 2u : 1u) << location << " " << level;
        if (role && names.size() == 2) {
            EXPECT_EQ(names[1], role);
        }
    }
}

TEST_F(Analytics, TaskFieldsGoWithTheirPlacementsOnly) {
    // The balance is asked for through this function, and its 42 shows up in both reports about
    // gems below.
    analytics.SetGemsBalanceSource([] { return 42; });
    // True describes a station, here number 3 at level 2; false, used further down, describes a
    // line.
    analytics.SetAdvertisementParams(true, 3, 2);
    // The task is already set, but a purchase in the shop has nothing to do with it and must leave
    // its fields out. The advertisement that follows carries them.
    analytics.HardSpent("shop", "instant_upgrade", 5);
    EXPECT_FALSE(Last("attribution", "hard").contains("is_line"));
    analytics.Advertisement(true, "instant_upgrade", false);
    EXPECT_EQ(Last("attribution", "advertisement")["station_num"], "3");
    EXPECT_EQ(Last("attribution", "advertisement")["station_lvl"], "2");

    // A line replaces the station completely: is_line and line_num appear, and station_num must be
    // gone.
    analytics.SetAdvertisementParams(false, 4, 0);
    analytics.HardSpent("level_upgrade", "skip_timer", 7);
    const Value hard = Last("attribution", "hard");
    EXPECT_EQ(hard["is_line"], "1");
    EXPECT_EQ(hard["line_num"], "4");
    EXPECT_FALSE(hard.contains("station_num"));
    EXPECT_EQ(hard["hard_balance"], "42");
    EXPECT_EQ(hard["hard_delta"], "7");

    // The paired event-analytics report follows its attribution report.
    analytics.OnGameStart(false);
    // The same spending goes to both backends, but this one gets 7 and 42 as numbers where
    // attribution got them as text. The event was made before the game start and has waited in the
    // queue.
    EXPECT_EQ(Last("analytics", "hard").dump(),
              R"({"location":null,"level":0,"action":"spent","action_group":"level_upgrade","place":"skip_timer","amount":7,"gems_total":42})");
}

TEST_F(Analytics, LeaderboardReportsCarryPointsAndPlaceOnlyWhenGiven) {
    analytics.OnGameStart(false);
    // Zero points were passed, so they are sent. A field is left out only when the report has no
    // such value, not when the value is zero.
    analytics.LeaderboardEventUnlock(LeaderboardEventId::TicketRush, 0);
    EXPECT_EQ(Last("analytics", "leaderboard_event").dump(),
              R"({"location":null,"level":0,"status":"unlock","name":"TicketRush","points":0})");
    analytics.LeaderboardEventMilestone(LeaderboardEventId::TicketRush, 2);
    // The milestone number becomes part of the status text, and the report has neither points nor
    // place.
    EXPECT_EQ(Last("attribution", "leaderboard").dump(), R"({"status":"milestones_2","name":"TicketRush"})");
    analytics.LeaderboardEventComplete(LeaderboardEventId::FirstToTheStation, 120, 3);
    EXPECT_EQ(Last("attribution", "leaderboard").dump(),
              R"({"status":"complete","name":"FirstToTheStation","points":"120","place":"3"})");
}

TEST_F(Analytics, LevelTextsAndFlushes) {
    analytics.OnGameStart(false);
    // Takes the count after the start, so only flushes caused by the two level reports are
    // measured, one for each.
    const int flushes = Engine::EventAnalyticsSdk::FlushCount();
    analytics.OnLevelStart(12, 3, "Desert");
    // The name is made from the second number, padded to two digits, and the location in lower
    // case: 3 and Desert give "03_desert", while 10 needs no padding.
    EXPECT_EQ(Last("analytics", "level_start")["level_name"], "03_desert");
    analytics.OnLevelFinish(12, 10, 95, "Zen_1");
    EXPECT_EQ(Last("analytics", "level_finish")["level_name"], "10_zen_1");
    EXPECT_EQ(Engine::EventAnalyticsSdk::FlushCount(), flushes + 2);
}

// Keys and tokens are secrets: neither the log nor the analytics file may ever show one.
TEST_F(Analytics, KeysAndTokensNeverReachTheLogOrTheFile) {
    const fs::path dir = fs::temp_directory_path() / "railtrip_analytics_secrets";
    // Clears what an interrupted earlier run may have left, so that the file read below comes from
    // this run alone.
    fs::remove_all(dir);
    const std::string savedDir = Engine::Resources::DataDir();
    // The data directory is set before the file is switched on, so the events land in the
    // temporary folder and not in the usual one.
    Engine::Resources::SetDataDir(dir.string());
    Engine::AnalyticsSink::SetFileEnabled(true);

    // These must match the settings below exactly, or the searches at the end would look for texts
    // that were never in use.
    const std::vector<std::string> secrets = {"0123abcd-0000-4000-8000-00000000beef", "apptoken9zz9", "qz1x9a",
                                              "qz1x9b", "qz1x9c"};
    Value settings = Value::parse(R"({"EventAnalytics":{"ApiKey":"0123abcd-0000-4000-8000-00000000beef"},
        "Attribution":{"AppToken":"apptoken9zz9","Tokens":{"quest_number":"qz1x9a","hard":"qz1x9b",
        "arrival_Zen":"qz1x9c","tutorial":"BAD-TOKEN"}}})");
    Engine::ServiceSettings::Override(settings);

    // Capturing begins before the SDK starts, so messages from its start with the app token are
    // searched as well.
    Engine::LogCapture log;
    Engine::AttributionSdk::Config config;
    config.AppToken = Engine::ServiceSettings::GetString({"Attribution", "AppToken"});
    Engine::AttributionSdk::Start(config);
    // Made before activation, so an event that passed through the queue is covered too, next to
    // those sent directly.
    analytics.OnGamePaused(true);
    analytics.OnGameStart(true);
    analytics.GameDataLoaded("Green", 1, 1, 0);
    analytics.HardGet("shop", "gems_pack_1", 10);
    analytics.OnLocationSwitched("Green", "Zen", "world");
    analytics.SendTutorial(true, "intro");  // a malformed token: not sent, and not shown either

    // Writes out whatever is still buffered; otherwise the file could be read before the last
    // events are in it.
    Engine::AnalyticsSink::Flush();
    std::ifstream in(Engine::AnalyticsSink::FilePath());
    std::stringstream text;
    text << in.rdbuf();
    const std::string file = text.str();
    // Finding a sent event proves that the file was written and read. Without this, an empty file
    // would pass every search below.
    EXPECT_NE(file.find("\"name\":\"arrival_Zen\""), std::string::npos);
    EXPECT_EQ(file.find("\"name\":\"tutorial\""), std::string::npos);
    std::string logText;
    for (const auto& entry : log.Entries()) logText += entry.Text + "\n";
    // The malformed token does cause a log message, but one that gives the name of the event and
    // not the token.
    EXPECT_TRUE(log.Contains("'tutorial'"));
    for (const auto& secret : secrets) {
        EXPECT_EQ(file.find(secret), std::string::npos) << secret;
        EXPECT_EQ(logText.find(secret), std::string::npos) << secret;
    }
    EXPECT_EQ(logText.find("BAD-TOKEN"), std::string::npos);

    // The directory setting is global, so it is put back before the folder is deleted; later tests
    // must not point to a folder that is gone.
    Engine::Resources::SetDataDir(savedDir);
    fs::remove_all(dir);
}
