/*
 * Checks the service back-ends against a temporary data folder: settings merged from shipped and
 * local files, event lines in the sink's file, and the store's account file. Event and attribution
 * calls end as one JSON object per line in the file and in live recorders. The back-ends keep
 * process-wide state, so the fixture switches the folder first and then reloads and resets them,
 * on the way in and on the way out. Lines reach the file on another thread, so a test flushes
 * before it reads.
 */
#include "platform/async/Scheduler.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/sdk/AnalyticsRecorder.h"
#include "platform/sdk/AnalyticsSink.h"
#include "platform/sdk/AttributionSdk.h"
#include "platform/sdk/EventAnalyticsSdk.h"
#include "platform/sdk/ServiceSettings.h"
#include "platform/sdk/StoreSdk.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Engine::Json::Value;

namespace {

// A temporary data folder, with the settings and back-ends as at program start.
class SdkFolder : public testing::Test {
protected:
    void SetUp() override {
        _saved = Engine::Resources::DataDir();
        // The test's name in the path keeps tests that run at the same time in separate folders;
        // leftovers of an earlier run are removed below.
        _dir = fs::temp_directory_path() /
               ("railtrip_sdk_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(_dir);
        Engine::Resources::SetDataDir(_dir.string());
        Engine::ServiceSettings::Reload();
        Engine::EventAnalyticsSdk::Reset();
        Engine::AttributionSdk::Reset();
    }
    void TearDown() override {
        Engine::Resources::SetDataDir(_saved);
        Engine::ServiceSettings::Reload();
        Engine::EventAnalyticsSdk::Reset();
        Engine::AttributionSdk::Reset();
        fs::remove_all(_dir);
    }
    std::vector<Value> FileLines() const {
        std::vector<Value> out;
        // Without the flush, lines still waiting for the writer would be missing from the result.
        Engine::AnalyticsSink::Flush();
        std::ifstream in(Engine::AnalyticsSink::FilePath());
        // A line that is not whole JSON makes parse throw, which fails the test.
        for (std::string line; std::getline(in, line);) out.push_back(Value::parse(line));
        return out;
    }
    fs::path _dir;
    std::string _saved;
};

}  // namespace

TEST_F(SdkFolder, ShippedSettingsHoldWellFormedPlaceholders) {
    EXPECT_TRUE(Engine::EventAnalyticsSdk::IsApiKey(Engine::ServiceSettings::GetString({"EventAnalytics", "ApiKey"})));
    EXPECT_TRUE(Engine::AttributionSdk::IsAppToken(Engine::ServiceSettings::GetString({"Attribution", "AppToken"})));
    const Value& tokens = Engine::ServiceSettings::All()["Attribution"]["Tokens"];
    // The count is pinned, so adding or removing a shipped token means changing it here as well.
    EXPECT_EQ(tokens.size(), 43u);
    for (auto it = tokens.begin(); it != tokens.end(); ++it)
        EXPECT_TRUE(Engine::AttributionSdk::IsEventToken(it.value().get<std::string>())) << it.key();
}

TEST_F(SdkFolder, TheDataFolderOverridesSettingsMemberByMember) {
    // The override names one token. "hard" changes while its neighbour "skin" keeps the shipped
    // value, so the objects are merged and not replaced.
    std::ofstream(_dir / "services.json") << R"({"Attribution":{"Tokens":{"hard":"zz0000"}}})";
    Engine::ServiceSettings::Reload();
    EXPECT_EQ(Engine::ServiceSettings::GetString({"Attribution", "Tokens", "hard"}), "zz0000");
    EXPECT_FALSE(Engine::ServiceSettings::GetString({"Attribution", "Tokens", "skin"}).empty());
    EXPECT_EQ(Engine::ServiceSettings::GetString({"Attribution", "Nothing", "here"}), "");

    // A broken override file is left out with one line naming the file, not its text.
    std::ofstream(_dir / "services.json") << R"({"Attribution": secretvalue)";
    Engine::ServiceSettings::Reload();
    // The capture opens after Reload and still sees the error, so the files are read at the first
    // question and not by Reload itself.
    Engine::LogCapture log;
    EXPECT_FALSE(Engine::ServiceSettings::GetString({"Attribution", "Tokens", "hard"}).empty());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    EXPECT_FALSE(log.Contains("secretvalue"));
}

TEST_F(SdkFolder, LinesGoToTheFileAndToRecorders) {
    Engine::AnalyticsRecorder recorder;
    Engine::EventAnalyticsSdk::ReportEvent("early", "{}");  // before activation: dropped
    Engine::EventAnalyticsSdk::Activation activation;
    activation.ApiKey = "00000000-0000-4000-8000-000000000000";
    Engine::EventAnalyticsSdk::Activate(activation);
    Engine::EventAnalyticsSdk::ReportEvent("shop_open", R"({"location":"Green","level":1})");
    Engine::AttributionSdk::AddGlobalCallbackParameter("g_level", "1");
    // The same key again replaces the value, so the event below carries "2" and not both.
    Engine::AttributionSdk::AddGlobalCallbackParameter("g_level", "2");
    Engine::AttributionSdk::TrackEvent({"abc123", "skin", {{"status", "on"}}, std::nullopt, "", "", ""});
    Engine::AttributionSdk::TrackEvent({"ABC123", "broken", {}, std::nullopt, "", "", ""});

    const auto lines = FileLines();
    // Activation, shop_open and the first attribution event make the three lines; the early event
    // and the token in capitals leave none.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1]["backend"], "analytics");
    EXPECT_EQ(lines[1]["name"], "shop_open");
    EXPECT_EQ(lines[1]["params"]["location"], "Green");
    EXPECT_TRUE(lines[1]["t"].is_number_integer());
    EXPECT_EQ(lines[2]["backend"], "attribution");
    // Comparing the dumped text also fixes the order: the event's own parameters first, then the
    // global ones.
    EXPECT_EQ(lines[2]["params"].dump(), R"({"status":"on","g_level":"2"})");
    EXPECT_EQ(lines[2].dump().find("abc123"), std::string::npos);
    EXPECT_EQ(recorder.Lines().size(), 3u);
}

// The file stays open between lines: a file cleared or moved away meanwhile, or a write that
// failed, must not cost the lines that come after.
TEST_F(SdkFolder, EveryLineAfterAFileWentAwayOrAWriteFailedIsKept) {
    Engine::AnalyticsSink::SetFileEnabled(true);
    const std::string path = Engine::AnalyticsSink::FilePath();
    auto write = [](const char* name) {
        Value params = Value::object();
        // The bytes are a UTF-8 letter and the quotes need escaping, so the final check covers
        // both on the way to disk.
        params["city"] = "Gr\xC3\xBCn \"Tal\"";
        Engine::AnalyticsSink::Write("analytics", name, params);
    };
    auto names = [](const std::string& file) {
        std::vector<std::string> out;
        Engine::AnalyticsSink::Flush();
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) out.push_back(Value::parse(line)["name"].get<std::string>());
        return out;
    };
    // The file changes under the writer's thread only once the lines before are in it.
    auto settled = [] { Engine::AnalyticsSink::Flush(); };
    write("a");
    write("b");
    settled();
    fs::rename(path, path + ".moved");  // a person clears the folder's file away
    // The open handle still follows the renamed file, so the sink must notice that its path is
    // gone; otherwise "c" would land in the moved file after "a" and "b".
    write("c");
    settled();
    // "c" goes away with the file, which is why "d" alone is expected at the path.
    fs::remove(path);
    write("d");
    EXPECT_EQ(names(path + ".moved"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(names(path), (std::vector<std::string>{"d"}));

    // A path that cannot be written: one line for the run at most, and writing resumes after.
    settled();
    fs::remove(path);
    // A folder in the file's place makes opening it for writing fail.
    fs::create_directory(path);
    {
        Engine::LogCapture log;
        write("lost1");
        write("lost2");
        settled();
        EXPECT_LE(log.Count(Engine::LogLevel::Warning), 1u);
    }
    // The folder is empty, so a plain remove is enough to free the path.
    fs::remove(path);
    write("e");
    write("f");
    Engine::AnalyticsSink::Close();
    // A write after Close opens the file again and appends: "g" has to follow "e" and "f", not
    // replace them.
    write("g");
    EXPECT_EQ(names(path), (std::vector<std::string>{"e", "f", "g"}));
    const std::string text = [&] {
        std::ifstream in(path);
        std::string first;
        std::getline(in, first);
        return first;
    }();
    EXPECT_NE(text.find(R"("params":{"city":"Grün \"Tal\""})"), std::string::npos) << text;
}

// The account file is written on the pool's workers; a paid order must still be on the disk when
// it is delivered (a crash then brings it again), and the confirmed history must come back after
// a restart.
TEST_F(SdkFolder, TheStoreAccountIsOnTheDiskBeforeDeliveryAndComesBackAfterARestart) {
    fs::create_directories(_dir);
    Engine::Async::Scheduler::Install(2, Engine::Async::Scheduler::PoolHandOver::NextPump);
    Engine::StoreSdk::Reset();
    const auto readFile = [&] {
        std::ifstream in(_dir / Engine::StoreSdk::ACCOUNT_FILE);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    Engine::StoreProductDefinition pack;
    pack.Id = "gems_pack_1";
    std::vector<std::string> onDiskAtDelivery;
    std::vector<Engine::StoreOrder> fetched;
    {
        Engine::StoreSdk::Controller controller(std::vector{pack});
        auto pending = controller.OnPurchasePending.Subscribe([&](const Engine::StoreOrder& order) {
            // Read inside the handler on purpose: the order's id must already be in the file here,
            // before it is confirmed and with no flush by the test.
            onDiskAtDelivery.push_back(readFile());
            EXPECT_NE(onDiskAtDelivery.back().find(order.TransactionId), std::string::npos);
            controller.ConfirmPurchase(order);
        });
        controller.Connect();
        // The test does not pump the scheduler, so the three orders have to be delivered without a
        // pump.
        for (int i = 0; i < 3; ++i) controller.PurchaseProduct("gems_pack_1");
    }
    EXPECT_EQ(onDiskAtDelivery.size(), 3u);

    Engine::StoreSdk::Reset();  // a restart: the account is read from the file again
    EXPECT_EQ(Engine::StoreSdk::ConfirmedCount(), 0) << "the count is the session's";
    {
        Engine::StoreSdk::Controller controller(std::vector{pack});
        int redelivered = 0;
        // Subscribed before Connect, so an order left unconfirmed and delivered again while
        // connecting would be counted.
        auto pending = controller.OnPurchasePending.Subscribe([&](const Engine::StoreOrder&) { ++redelivered; });
        auto history = controller.OnPurchasesFetched.Subscribe([&](std::vector<Engine::StoreOrder> orders) { fetched = orders; });
        controller.Connect();
        controller.FetchPurchases();
        EXPECT_EQ(redelivered, 0) << "every order was confirmed before the restart";
    }
    EXPECT_EQ(fetched.size(), 3u);
    // Three orders leave the next number at 4, and it must survive the restart so that new orders
    // do not reuse old numbers.
    EXPECT_NE(readFile().find("\"next_order\": 4"), std::string::npos) << readFile();
    Engine::Async::Scheduler::Uninstall();
    Engine::StoreSdk::Reset();
}
