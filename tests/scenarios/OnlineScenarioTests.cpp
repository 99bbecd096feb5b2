// The whole game through the launcher with its outside services on this machine: a local server
// that answers the connectivity check and tells a time an hour ahead, and none at all.
#include "support/LaunchSupport.h"
#include "app/Launcher.h"
#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "platform/sdk/ServiceSettings.h"
#include "shared/time/TimeExtensions.h"
#include "shared/time/TimeSync.h"
#include "support/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

using TestSupport::LocalHttpServer;


std::string HttpDate(std::time_t at) {
    char text[64];
    std::tm parts{};
    gmtime_r(&at, &parts);
    static const char* days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d GMT", days[parts.tm_wday], parts.tm_mday,
                  months[parts.tm_mon], parts.tm_year + 1900, parts.tm_hour, parts.tm_min, parts.tm_sec);
    return text;
}

// A server whose clock runs an hour ahead, and the services pointed at it for the ping and the time.
LocalHttpServer::Response AnHourAhead(const LocalHttpServer::Request&) {
    return LocalHttpServer::Response{204, {{"Date", HttpDate(std::time(nullptr) + 3600)}}, "", 0};
}

Engine::Json::Value PingAndTimeAt(const LocalHttpServer& server) {
    Engine::Json::Value services;
    services["Connectivity"]["PingUrl"] = server.Url("/generate_204");
    services["TimeSync"]["Urls"] = {server.Url("/generate_204"), server.Url("/")};
    return services;
}

class OnlineScenario : public testing::Test {
protected:
    void TearDown() override {
        Game::Runtime::Services::Times::TimeSync::ResetForTests();
        Game::Runtime::Util::Extensions::TimeExtensions::ResetOffset();
        Engine::ServiceSettings::Reload();
        std::filesystem::remove_all(dir);
    }
    // Headless runs play offline unless they are let onto the network.
    Engine::Json::Value Run(const Engine::Json::Value& services, double seconds, bool network = true) {
        Engine::ServiceSettings::Reload();
        Engine::ServiceSettings::Override(services);
        Game::Runtime::Services::Times::TimeSync::ResetForTests();
        Game::Runtime::Services::Times::TimeSync::SetHeadRequest(Game::Runtime::Services::Times::TimeSync::WebHead);
        auto options = TestSupport::HeadlessOptions(dir, seconds);
        options.Network = network;
        EXPECT_EQ(App::Run(options), 0);
        auto report = Engine::Json::Parse(App::LastRunReport(), "run report");
        return report ? *report : Engine::Json::Value::object();
    }
    std::filesystem::path dir = TestSupport::FreshFolder("scenario-online");
};

}  // namespace

TEST_F(OnlineScenario, AServerAnHourAheadSetsTheClockAndEveryLoadedEventKnowsWhereItHappened) {
    LocalHttpServer server(AnHourAhead);
    const Engine::Json::Value services = PingAndTimeAt(server);
    const auto report = Run(services, 20.0);
    EXPECT_EQ(report["started"], true);
    EXPECT_EQ(report["online"], true);
    ASSERT_TRUE(report["server_time_offset_s"].is_number());
    EXPECT_NEAR(report["server_time_offset_s"].get<double>(), 3600.0, 30.0);

    // The analytics file: once the save is loaded, every event says where and at what level.
    std::ifstream file(dir / "analytics.jsonl");
    ASSERT_TRUE(file);
    std::string line;
    size_t loaded = 0;
    while (std::getline(file, line)) {
        const auto event = Engine::Json::Value::parse(line, nullptr, false);
        if (event.is_discarded() || event["backend"] != "analytics" || !event["params"].contains("location")) continue;
        if (event["params"]["location"].is_null()) {
            EXPECT_EQ(loaded, 0u) << event["name"] << " after the load without its location";
            continue;
        }
        ++loaded;
        EXPECT_EQ(event["params"]["location"], "Green") << event["name"];
        EXPECT_TRUE(event["params"]["level"].is_number_integer()) << event["name"];
    }
    EXPECT_GT(loaded, 0u);
}

// A headless run left off the network plays as a device without one, whatever answers: when an
// answer came back would hang on the wall clock, and a seed would play differently at another speed.
TEST_F(OnlineScenario, AHeadlessRunOffTheNetworkAsksNoServerAndPlaysOffline) {
    LocalHttpServer server(AnHourAhead);
    const Engine::Json::Value services = PingAndTimeAt(server);
    const auto report = Run(services, 20.0, false);
    EXPECT_EQ(report["started"], true);
    EXPECT_EQ(report["online"], false);
    EXPECT_EQ(report["server_time_offset_s"], 0);
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(OnlineScenario, WithoutAnyServiceThePlayStartsOfflineAndSaysSoOnce) {
    LocalHttpServer closed;
    const std::string nowhere = closed.Url("/");
    closed.Stop();
    Engine::Json::Value services;
    services["Connectivity"]["PingUrl"] = nowhere;
    services["TimeSync"]["Urls"] = {nowhere, nowhere};
    Engine::LogCapture log;
    const auto report = Run(services, 20.0);
    EXPECT_EQ(report["started"], true);
    EXPECT_EQ(report["online"], false);
    EXPECT_EQ(report["server_time_offset_s"], 0);
    EXPECT_EQ(log.CountContaining("[ConnectivityService] Offline"), 1u);
    EXPECT_EQ(log.CountContaining("[ConnectivityService]"), 1u);
}
