// Purchase revenue: "payment_succeed" and the revenue report, "RevenueAll" converted to US
// dollars by the currency service (a local server here), and the attribution purchase revenue
// sent once per purchase token.
#include "platform/async/Async.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/sdk/AnalyticsRecorder.h"
#include "platform/sdk/AnalyticsSink.h"
#include "platform/sdk/AttributionSdk.h"
#include "platform/sdk/EventAnalyticsSdk.h"
#include "platform/sdk/ServiceSettings.h"
#include "shared/analytics/AttributionValidationHelper.h"
#include "shared/analytics/GameAnalyticsService.h"
#include "support/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using Engine::Json::Value;
using Game::Runtime::Services::Analytics::AttributionValidationHelper;
using Game::Runtime::Services::Analytics::GameAnalyticsService;
using TestSupport::LocalHttpServer;

namespace {

// Drives the analytics singleton against a local HTTP server and reads back what it reported
// through the recorder. Sinks, clock, async hooks and settings are process-wide, so SetUp and
// TearDown have to bracket each test.
class Revenue : public testing::Test {
protected:
    // Clears what an earlier test may have left before anything new is installed: the hooks are
    // emptied first, then Async is installed. The currency settings point at the local server
    // before OnGameStart runs, so the service never starts with the configured address.
    void SetUp() override {
        Engine::FrameLoop::ClearHooks();
        Engine::Time::Reset();
        Engine::Async::Install();
        Engine::AnalyticsSink::SetFileEnabled(false);
        GameAnalyticsService::Reset();
        AttributionValidationHelper::ResetForTests();
        Engine::AttributionSdk::Reset();
        Engine::EventAnalyticsSdk::Reset();
        Value settings;
        settings["Currency"]["BaseUrl"] = server.Url("/");
        settings["Currency"]["AccessKey"] = "0123456789abcdef0123456789abcdef";
        Engine::ServiceSettings::Override(settings);
        GameAnalyticsService::Instance().OnGameStart(false);
    }
    // Undoes the global changes, with Async removed before the hooks are cleared. Reload drops the
    // overridden currency settings, and file output is switched back on for the tests that follow.
    void TearDown() override {
        Engine::Async::Uninstall();
        Engine::FrameLoop::ClearHooks();
        Engine::Time::Reset();
        GameAnalyticsService::Reset();
        Engine::ServiceSettings::Reload();
        Engine::AnalyticsSink::SetFileEnabled(true);
    }
    // The conversion finishes asynchronously, so this runs frames until a line with that name
    // reaches the "revenue" backend. It gives up after five seconds and returns false, which keeps
    // a lost answer from hanging the run.
    bool UntilLine(std::string_view name) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (recorder.Count("revenue", name) == 0) {
            if (std::chrono::steady_clock::now() > until) return false;
            Engine::FrameLoop::RunFrame(0.02f);
            // The request needs real time as well as frames, so the loop yields a millisecond
            // between them.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Searches backwards for the newest matching line. Without a match it returns a JSON null,
    // which is why the first test checks is_object before it reads any keys.
    Value Last(std::string_view backend, std::string_view name) const {
        for (auto it = recorder.Lines().rbegin(); it != recorder.Lines().rend(); ++it)
            if (it->Backend == backend && it->Name == name) return it->Params;
        return nullptr;
    }

    // The handler reads this string at each request, so assigning to it changes the next reply. It
    // is declared before the server and therefore outlives it.
    std::string answer = R"({"success": true, "query": {"from": "EUR"}, "result": 5.25})";
    LocalHttpServer server{[this](const LocalHttpServer::Request&) { return LocalHttpServer::Response{200, {}, answer, 0}; }};
    Engine::AnalyticsRecorder recorder;
};

}  // namespace

// A 4.99 EUR purchase is reported at 70 percent: 4.99 * 0.7 = 3.493 goes out as the amount, and
// the 5.25 in the reply becomes the dollar value. The payment and revenue lines are read before
// any frame has run, so they must be recorded inside the call itself.
TEST_F(Revenue, APurchaseInAnotherCurrencyIsConvertedWithTheQueryKeysInOrder) {
    GameAnalyticsService::Instance().OnPurchaseProduct("com.game.gems_pack_1", "GPA.1234", "EUR", 4.99, "shop");

    const Value payment = Last("analytics", "payment_succeed");
    ASSERT_TRUE(payment.is_object());
    // Collected in iteration order, so the comparison also fails when the same keys are written in
    // a different order.
    std::vector<std::string> keys;
    for (const auto& [key, value] : payment.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"location", "level", "inapp_id", "order_id", "currency", "price",
                                              "inapp_type", "purchase_context"}));
    EXPECT_EQ(payment["inapp_type"], "noads");
    EXPECT_EQ(Last("analytics", "revenue")["price_micros"], 4990000) << "decimal digits, not 4989999";

    ASSERT_TRUE(UntilLine("RevenueAll"));
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Method, "GET");
    EXPECT_EQ(requests[0].Target,
              "/convert?access_key=0123456789abcdef0123456789abcdef&from=EUR&to=USD&amount=3.493");
    const Value all = Last("revenue", "RevenueAll");
    EXPECT_EQ(all.dump(), R"({"order_id":"GPA.1234","order_name":"com.game.gems_pack_1","currency":"USD","value":5.25})");
}

// Each bad answer leaves the store amount at 10.0 * 0.7 = 7.0 and logs one warning, yet the line
// is still labelled USD. A purchase already in dollars also gives 7.0, but without a request or a
// warning.
TEST_F(Revenue, AnUnreadableOrRefusedConversionKeepsTheStoreAmountAndDollarsNeedNone) {
    struct Case {
        const char* name;
        std::string answer;
        const char* currency;
        size_t requests;
        size_t warnings;
    };
    // The list is built before the loop starts, so the dollar case copies the fixture's original
    // answer and not the one a previous case assigned.
    for (const auto& c : std::initializer_list<Case>{
             {"not JSON", "<html>busy</html>", "EUR", 1, 1},
             {"success false", R"({"success": false, "result": 9.0})", "EUR", 1, 1},
             {"result not a number", R"({"success": true, "result": "9.0"})", "EUR", 1, 1},
             {"already dollars", answer, "USD", 0, 0},
             {"an odd code is escaped", R"({"success": true, "result": 1.0})", "E&R", 1, 0},
         }) {
        // Without this UntilLine would find the previous case's RevenueAll and return at once.
        recorder.Clear();
        const size_t before = server.RequestCount();
        answer = c.answer;
        Engine::LogCapture log;
        GameAnalyticsService::Instance().OnPurchaseProduct("com.game.no_ads", "GPA.9", c.currency, 10.0, "shop");
        ASSERT_TRUE(UntilLine("RevenueAll")) << c.name;
        EXPECT_EQ(server.RequestCount() - before, c.requests) << c.name;
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning), c.warnings) << c.name;
        // A warning means the fallback of 7.0. Without one, a request means the converted 1.0, and
        // no request means the untouched 7.0.
        const double expected = c.warnings ? 7.0 : (c.requests ? 1.0 : 7.0);
        EXPECT_NEAR(Last("revenue", "RevenueAll")["value"].get<double>(), expected, 1e-9) << c.name;
        EXPECT_EQ(Last("revenue", "RevenueAll")["currency"], "USD") << c.name;
    }
    // The escaped code is the last case, so its request is the last one the server saw. A bare
    // ampersand would have cut the query value short at "E".
    EXPECT_NE(server.Requests().back().Target.find("from=E%26R&to=USD"), std::string::npos);

    // No service at all: the amount stays, quietly.
    server.Stop();
    // The old lines have to go here too, or the wait would end on the loop's last report.
    recorder.Clear();
    Engine::LogCapture log;
    GameAnalyticsService::Instance().OnPurchaseProduct("com.game.no_ads", "GPA.10", "GBP", 2.0, "shop");
    ASSERT_TRUE(UntilLine("RevenueAll"));
    EXPECT_DOUBLE_EQ(Last("revenue", "RevenueAll")["value"].get<double>(), 1.4);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0u);
}

// The second call repeats the token and adds no event. Both counts are read without running a
// frame, so these events are recorded during the call.
TEST_F(Revenue, AttributionPurchaseRevenueGoesOncePerTokenAndTheFileNeverShowsTheToken) {
    auto& analytics = GameAnalyticsService::Instance();
    analytics.OnPurchaseProductAttribution("com.game.gems_pack_3", "GPA.77", "tok-secret-1", 4.99, "EUR");
    analytics.OnPurchaseProductAttribution("com.game.gems_pack_3", "GPA.77", "tok-secret-1", 4.99, "EUR");
    ASSERT_EQ(recorder.Count("attribution", "purchase_revenue"), 1u);
    const Value event = Last("attribution", "purchase_revenue");
    // Attribution gets the 70 percent share in the purchase's own currency, about 3.493 for 4.99,
    // and not the 5.25 the currency server would answer.
    EXPECT_DOUBLE_EQ(event["revenue"].get<double>(), 0.7 * 4.99);
    EXPECT_EQ(event["order_id"], "GPA.77");
    // The message field is JSON stored as a string, so it needs a parse of its own.
    const auto message = Value::parse(event["message"].get<std::string>());
    EXPECT_EQ(message["VerificationStatus"], "Success");
    EXPECT_EQ(message["purchase-token"], "***");
    EXPECT_EQ(event.dump().find("tok-secret-1"), std::string::npos);

    // An order without a product id goes at once, without the verification answer.
    analytics.OnPurchaseProductAttribution("", "GPA.78", "tok-2", 1.0, "USD");
    // The second event comes from a new token, so the once-per-token rule does not hold it back.
    EXPECT_EQ(recorder.Count("attribution", "purchase_revenue"), 2u);
    EXPECT_FALSE(Last("attribution", "purchase_revenue").contains("message"));
}
