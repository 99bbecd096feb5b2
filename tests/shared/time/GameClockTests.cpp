#include "platform/async/Async.h"
#include "platform/core/Clock.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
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

TEST_F(GameClockTest, NowIsTheLow32BitsOfCorrectedSeconds) {
    TimeExtensions::ApplyServerTime(static_cast<int64_t>(DeviceNow) + 3600);
    EXPECT_EQ(TimeExtensions::Now(), static_cast<int32_t>(DeviceNow) + 3600);

    // Past 2038 the count wraps instead of being undefined.
    Clock::UseSimulated(2'147'483'647.0 - 3600.0 + 10.0);
    EXPECT_EQ(TimeExtensions::Now(), static_cast<int32_t>(-2'147'483'648LL + 9));
    EXPECT_EQ(TimeExtensions::AddHours(100, 2), 7300);
    EXPECT_EQ(TimeExtensions::AddHours(100, -1), 100 - 3600);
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
    Capture(TimeSync::SyncAsync(1.0f), &result).Forget();
    EXPECT_EQ(requests, 2);  // the first pass runs before the first frame
    Frames(10, 0.25f);
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(*result);
    // One pass per frame until a second of real time has gone, not a busy loop.
    EXPECT_GE(requests, 4);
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

TEST_F(GameClockTest, AServerTimeThatCannotBeTrustedLeavesTheClockAndIsLoggedOnce) {
    struct Case {
        const char* name;
        const char* date;  // the device stands at Tue, 14 Nov 2023 22:13:20 GMT
        int64_t offset;
        const char* warning;  // nullptr: none
    };
    for (const auto& c : std::initializer_list<Case>{
             {"one hour ahead", "Tue, 14 Nov 2023 23:13:20 GMT", 3600, nullptr},
             {"a day and a second ahead", "Wed, 15 Nov 2023 22:13:21 GMT", 0, "lies 24 h"},
             {"two days behind", "Sun, 12 Nov 2023 22:13:20 GMT", 0, "lies -48 h"},
             {"unreadable", "Tuesday morning", 0, "does not read as a time"},
             {"just under a day behind", "Mon, 13 Nov 2023 22:13:21 GMT", -86399, nullptr},
         }) {
        TimeSync::ResetForTests();
        TimeExtensions::ResetOffset();
        Clock::UseSimulated(DeviceNow);
        const std::string date = c.date;
        TimeSync::SetHeadRequest([date](std::string, int) { return Async::FromResult(Dated(date)); });
        LogCapture log;
        std::optional<bool> result;
        Capture(TimeSync::SyncAsync(1.0f), &result).Forget();
        Frames(10, 0.25f);
        ASSERT_TRUE(result.has_value()) << c.name;
        EXPECT_EQ(*result, c.warning == nullptr) << c.name;
        EXPECT_EQ(TimeExtensions::OffsetSec(), c.offset) << c.name;
        size_t warnings = 0;
        for (const auto& entry : log.Entries())
            if (entry.Level == LogLevel::Warning && entry.Text.find("[TimeSync]") != std::string::npos) {
                ++warnings;
                if (c.warning) {
                    EXPECT_NE(entry.Text.find(c.warning), std::string::npos) << entry.Text;
                }
            }
        // Every pass of the second asked both endpoints again, yet the log has one line.
        EXPECT_EQ(warnings, c.warning ? 1u : 0u) << c.name;
    }
}
