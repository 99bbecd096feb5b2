#include "platform/async/Async.h"
#include "platform/core/Clock.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "shared/time/PlayerTimeService.h"
#include "shared/time/TimeExtensions.h"
#include "shared/time/TimeSync.h"
#include "shared/timing/SyncedTimer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace Engine;
using Game::Runtime::Services::PlayerTime::PlayerTimeService;
using Game::Runtime::Services::Times::HeadAnswer;
using Game::Runtime::Services::Times::TimeSync;
using Game::Runtime::Util::Extensions::TimeExtensions;

namespace {

constexpr double DeviceNow = 1'700'000'000.0;  // Tue, 14 Nov 2023 22:13:20 GMT

class GameClockTest : public testing::Test {
protected:
    void SetUp() override {
        FrameLoop::ClearHooks();
        Time::Reset();
        Async::Install();
        Clock::UseSimulated(DeviceNow);
        TimeExtensions::ResetOffset();
        TimeSync::ResetForTests();
    }
    void TearDown() override {
        TimeSync::ResetForTests();
        TimeExtensions::ResetOffset();
        Async::Uninstall();
        SceneManager::UnloadAll();
        FrameLoop::ClearHooks();
        Clock::UseSystem();
        Time::Reset();
    }
    static void Frames(int count, float dt = 0.25f) {
        for (int i = 0; i < count; ++i) FrameLoop::RunFrame(dt);
    }
};

template <class T>
Task<void> Capture(Task<T> task, std::optional<T>* out) {
    out->emplace(co_await std::move(task));
}

}  // namespace

TEST_F(GameClockTest, ServerOffsetMovesOnlyBeyondThreshold) {
    struct Case { int64_t serverAhead; int64_t expectedOffset; };
    // Each answer is compared with the offset the previous one left.
    for (auto [ahead, expected] : std::initializer_list<Case>{
             {5, 0}, {-5, 0}, {6, 6}, {9, 6}, {3, 6}, {12, 12}, {-100, -100}}) {
        TimeExtensions::ApplyServerTime(static_cast<int64_t>(DeviceNow) + ahead);
        EXPECT_EQ(TimeExtensions::OffsetSec(), expected) << "server ahead by " << ahead;
    }
    EXPECT_EQ(TimeExtensions::Now(), static_cast<int32_t>(DeviceNow) - 100);
}

TEST_F(GameClockTest, NowIsTheCorrectedSecondsAlsoPast2038) {
    TimeExtensions::ApplyServerTime(static_cast<int64_t>(DeviceNow) + 3600);
    EXPECT_EQ(TimeExtensions::Now(), static_cast<int64_t>(DeviceNow) + 3600);

    // Where a 32-bit count would wrap to 1901, the clock goes on.
    Clock::UseSimulated(2'147'483'647.0 - 3600.0 + 10.0);
    EXPECT_EQ(TimeExtensions::Now(), 2'147'483'647LL + 10);
    EXPECT_EQ(TimeExtensions::AddHours(100, 2), 7300);
    EXPECT_EQ(TimeExtensions::AddHours(100, -1), 100 - 3600);
    EXPECT_EQ(TimeExtensions::AddHours(2'147'483'000LL, 1), 2'147'486'600LL);
}

TEST_F(GameClockTest, IsTimeEndSeesTheZeroCrossingOneFrameLate) {
    float timer = 0.5f;
    std::vector<bool> results;
    for (int i = 0; i < 3; ++i) {
        Time::BeginFrame(0.3f, 0.3 * (i + 1));
        results.push_back(TimeExtensions::IsTimeEnd(timer, 1.0f));
    }
    EXPECT_EQ(results, (std::vector<bool>{false, false, true}));
    EXPECT_FLOAT_EQ(timer, 1.0f);
}

TEST_F(GameClockTest, ParsesHttpDatesStrictly) {
    struct Case { const char* text; std::optional<int64_t> seconds; };
    for (auto [text, seconds] : std::initializer_list<Case>{
             {"Sun, 06 Nov 1994 08:49:37 GMT", 784111777},
             {"Tue, 14 Nov 2023 22:13:20 GMT", 1700000000},
             {"Thu, 29 Feb 2024 00:00:00 GMT", 1709164800},
             {"Thu, 01 Jan 1970 00:00:00 GMT", 0},
             {"Mon, 06 Nov 1994 08:49:37 GMT", std::nullopt},  // wrong weekday
             {"Thu, 29 Feb 2023 00:00:00 GMT", std::nullopt},  // no such day
             {"Sun, 06 Nov 1994 08:49:37 UTC", std::nullopt},
             {"Sunday, 06-Nov-94 08:49:37 GMT", std::nullopt},
             {"Sun, 06 Nov 1994 24:00:00 GMT", std::nullopt},
             {"", std::nullopt},
             {"garbage", std::nullopt}}) {
        EXPECT_EQ(TimeSync::ParseHttpDate(text), seconds) << text;
    }
}

TEST_F(GameClockTest, SyncWithoutConnectionEndsAtOnceOnTheDeviceClock) {
    std::optional<bool> result;
    Capture(TimeSync::SyncAsync(5.0f), &result).Forget();
    Frames(2);
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(*result);
    EXPECT_FALSE(TimeSync::IsRunning());
    EXPECT_EQ(TimeExtensions::OffsetSec(), 0);
}

TEST_F(GameClockTest, SyncTriesEndpointsInOrderAndStaysDone) {
    std::vector<std::string> asked;
    TimeSync::SetUrls({"https://first.invalid/", "https://second.invalid/"});
    TimeSync::SetHeadRequest([&asked](std::string address, int timeout) -> Task<HeadAnswer> {
        EXPECT_EQ(timeout, 3);
        asked.push_back(address);
        HeadAnswer answer;
        answer.Connected = true;
        answer.Success = address == "https://second.invalid/";
        answer.DateHeader = "Tue, 14 Nov 2023 23:13:20 GMT";  // one hour ahead of the device
        return Async::FromResult(answer);
    });

    std::optional<bool> first;
    Capture(TimeSync::SyncAsync(5.0f), &first).Forget();
    Frames(2);
    ASSERT_TRUE(first.has_value());
    EXPECT_TRUE(*first);
    EXPECT_EQ(asked, (std::vector<std::string>{"https://first.invalid/", "https://second.invalid/"}));
    EXPECT_EQ(TimeExtensions::OffsetSec(), 3600);

    // A later call knows the clock is corrected: success, and no request.
    std::optional<bool> second;
    Capture(TimeSync::SyncAsync(5.0f), &second).Forget();
    Frames(1);
    ASSERT_TRUE(second.has_value());
    EXPECT_TRUE(*second);
    EXPECT_EQ(asked.size(), 2u);
}

TEST_F(GameClockTest, FailingEndpointsAreRetriedUntilTheBudgetEnds) {
    int requests = 0;
    TimeSync::SetHeadRequest([&requests](std::string, int) -> Task<HeadAnswer> {
        ++requests;
        HeadAnswer answer;
        answer.Connected = true;
        answer.Success = true;
        answer.DateHeader = "not a date";
        return Async::FromResult(answer);
    });

    std::optional<bool> result;
    Capture(TimeSync::SyncAsync(5.0f), &result).Forget();
    EXPECT_EQ(requests, 2);  // the first pass runs before the first frame
    Frames(24, 0.25f);
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(*result);
    // A pass a second until the budget is spent, not one a frame: a server that fails at once
    // (an error page, a bad header) is asked ten times in five seconds, not hundreds.
    EXPECT_GE(requests, 8);
    EXPECT_LE(requests, 12);
    EXPECT_EQ(TimeExtensions::OffsetSec(), 0);
}

TEST_F(GameClockTest, PausedServiceHoldsNewAndOldTimersUntilResume) {
    using Utils::Timing::SyncedTimer;
    using Utils::Timing::TimerType;
    PlayerTimeService service;
    SyncedTimer first(TimerType::UpdateTick);
    SyncedTimer second(TimerType::UpdateTick);
    first.Start(10.0f);
    second.Start(10.0f);

    service.Watch(first);
    service.Pause();
    EXPECT_TRUE(first.isPaused());
    service.Watch(second);
    EXPECT_TRUE(second.isPaused());

    service.Pause();  // pauses do not nest
    service.Resume();
    EXPECT_FALSE(first.isPaused());
    EXPECT_FALSE(second.isPaused());
    EXPECT_EQ(service.WatchedCount(), 2u);

    // A finished timer leaves the set by itself.
    second.Stop();
    EXPECT_FALSE(service.IsWatching(second));
    SyncedTimer instant(TimerType::UpdateTick);
    service.Watch(instant);
    instant.Start(0.0f);
    EXPECT_FALSE(service.IsWatching(instant));
    service.Unwatch(first);
    EXPECT_FALSE(service.IsWatching(first));
}

namespace {
HeadAnswer Dated(std::string date) {
    HeadAnswer answer;
    answer.Connected = true;
    answer.Success = true;
    answer.DateHeader = std::move(date);
    return answer;
}
}  // namespace

TEST_F(GameClockTest, AFarServerTimeIsTakenOnlyWhenASecondServerAgrees) {
    struct Case {
        const char* name;
        const char* first;   // the device stands at Tue, 14 Nov 2023 22:13:20 GMT
        const char* second;  // nullptr: the second server does not answer
        int64_t offset;
        const char* warning;  // the one [TimeSync] warning; nullptr: none
    };
    for (const auto& c : std::initializer_list<Case>{
             {"one hour ahead", "Tue, 14 Nov 2023 23:13:20 GMT", nullptr, 3600, nullptr},
             {"just under a day behind", "Mon, 13 Nov 2023 22:13:21 GMT", nullptr, -86399, nullptr},
             {"a day and a minute ahead, alone", "Wed, 15 Nov 2023 22:14:20 GMT", nullptr, 0, "lies 24 h"},
             {"two days behind, alone", "Sun, 12 Nov 2023 22:13:20 GMT", nullptr, 0, "lies -48 h"},
             {"two servers that disagree", "Fri, 15 Nov 2024 22:13:20 GMT", "Sun, 12 Nov 2023 22:13:20 GMT", 0,
              "lies 8808 h"},
             // The device clock a year behind: both servers say so, and the game believes them.
             {"a year ahead, both agree", "Fri, 15 Nov 2024 22:13:20 GMT", "Fri, 15 Nov 2024 22:13:50 GMT",
              31708830, "lies 8808 h"},
             {"unreadable", "Tuesday morning", nullptr, 0, "does not read as a time"},
         }) {
        TimeSync::ResetForTests();
        TimeExtensions::ResetOffset();
        Clock::UseSimulated(DeviceNow);
        TimeSync::SetUrls({"https://first.example", "https://second.example"});
        const std::string first = c.first;
        const std::string second = c.second ? c.second : "";
        TimeSync::SetHeadRequest([first, second](std::string address, int) {
            if (address == "https://first.example") return Async::FromResult(Dated(first));
            HeadAnswer failed;
            failed.Connected = true;
            return Async::FromResult(second.empty() ? failed : Dated(second));
        });
        LogCapture log;
        std::optional<bool> result;
        Capture(TimeSync::SyncAsync(3.0f), &result).Forget();
        Frames(20, 0.25f);
        ASSERT_TRUE(result.has_value()) << c.name;
        EXPECT_EQ(*result, c.offset != 0) << c.name;
        EXPECT_EQ(TimeExtensions::OffsetSec(), c.offset) << c.name;
        size_t warnings = 0;
        for (const auto& entry : log.Entries())
            if (entry.Level == LogLevel::Warning && entry.Text.find("[TimeSync]") != std::string::npos &&
                entry.Text.find("runs on the servers'") == std::string::npos) {
                ++warnings;
                if (c.warning) {
                    EXPECT_NE(entry.Text.find(c.warning), std::string::npos) << entry.Text;
                }
            }
        // Every pass asked both endpoints again, yet the log has one line.
        EXPECT_EQ(warnings, c.warning ? 1u : 0u) << c.name;
    }
}

// A device clock set back does not give back time already counted: a booster's remaining time
// never grows, the game clock goes on with the game's own time, and one line says so.
TEST_F(GameClockTest, TheGameClockNeverRunsBackOnceTheGameHasBooted) {
    PlayerPrefs::DeleteKey(TimeExtensions::CLOCK_MARK_KEY);
    TimeExtensions::StartFromSavedMark();
    const int64_t boosterEnd = TimeExtensions::Now() + 600;
    auto remaining = [&] { return boosterEnd - TimeExtensions::Now(); };
    LogCapture log;
    struct Step {
        double clockMove;    // the device clock jumps by this
        double played;       // then this much game time runs
        int32_t remaining;   // the booster's remaining seconds after it
    };
    int32_t last = remaining();
    for (const auto& step : std::initializer_list<Step>{
             {0, 100, 500},        // plain play
             {-3600, 50, 450},     // set back an hour: the game's own time goes on
             {-86400, 50, 400},    // and a day more
             {100000, 0, -9600},   // forward past everything: the device clock leads again
         }) {
        Clock::Advance(step.clockMove);
        EXPECT_LE(remaining(), last) << step.clockMove;
        for (int frame = 0; frame < static_cast<int>(step.played / 0.25); ++frame) {
            FrameLoop::RunFrame(0.25f);
            EXPECT_LE(remaining(), last) << step.clockMove;
            last = remaining();
        }
        EXPECT_NEAR(remaining(), step.remaining, 1) << step.clockMove;
        last = remaining();
    }
    EXPECT_EQ(log.CountContaining("The device clock went back"), 1u);

    // The mark goes with the save, and a restart on a clock behind it starts from the mark.
    TimeExtensions::StoreMark();
    const int64_t mark = TimeExtensions::Now();
    Clock::Advance(-7200);
    TimeExtensions::StartFromSavedMark();
    EXPECT_GE(TimeExtensions::Now(), mark);
    PlayerPrefs::SetString(TimeExtensions::CLOCK_MARK_KEY, "not a number");
    LogCapture damaged;
    TimeExtensions::StartFromSavedMark();
    EXPECT_EQ(TimeExtensions::Now(), Clock::UnixSeconds());
    EXPECT_TRUE(damaged.Contains("is not a time"));
    PlayerPrefs::DeleteKey(TimeExtensions::CLOCK_MARK_KEY);
}
