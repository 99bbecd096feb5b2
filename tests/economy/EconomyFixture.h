/*
 * Builds the economy's services by hand around a blank state and lets the tests move time
 * themselves. The base class puts the clock on a fixed start and resets the analytics, and each
 * test then creates an Economy, whose members refer to one another. PassSeconds drives the
 * countdowns, moving the clock and the timer ticks together. The analytics service and the clock
 * are shared by the whole process, so both the base class and Economy undo what they set there.
 */
#pragma once
// The economy's services over a blank save, on a simulated game clock, without the rest of the game.
#include "economy/boosters/BoosterManager.h"
#include "economy/boosters/ProfitMultiplierSystem.h"
#include "economy/features/PlayerFeatures.h"
#include "economy/wallet/CurrencyService.h"
#include "frame/config/MainConfig.h"
#include "frame/providers/BoosterDataProvider.h"
#include "frame/save/data/GameStateData.h"
#include "platform/core/Clock.h"
#include "platform/sdk/AnalyticsRecorder.h"
#include "platform/sdk/AnalyticsSink.h"
#include "shared/analytics/GameAnalyticsService.h"
#include "shared/time/PlayerTimeService.h"
#include "shared/time/TimeExtensions.h"
#include "shared/timing/TimeInvoker.h"

#include <gtest/gtest.h>

namespace EconomyTest {

using namespace Game::Runtime;
using Data::BoosterType;
using Services::Economy::Booster;
using Services::Economy::BoosterManager;

inline constexpr double StartUnix = 1'800'000'000.0;

// Game seconds pass: the synced seconds tick and the simulated clock moves with them.
inline void PassSeconds(int seconds) {
    // Goes second by second, so every countdown gets each of its ticks. The clock moves first, and
    // a handler that reads the time during the tick sees the second as already passed.
    for (int i = 0; i < seconds; ++i) {
        Engine::Clock::Advance(1.0);
        Utils::Timing::TimeInvoker::instance().Tick(1.0f, 1.0f);
    }
}

// Each row is the type, the seconds of one cycle and the boost value. InfiniteFuel is left out on
// purpose: a test relies on its having no row.
inline Data::Configs::MainConfig BoosterTable() {
    Data::Configs::MainConfig config;
    config.Booster.Items = {{BoosterType::SpeedMultiplier, 120, 0.5f},
                            {BoosterType::AddictiveWagonCapacity, 120, 0.5f},
                            {BoosterType::X2Profit, 600, 2.0f},
                            {BoosterType::X3Profit, 600, 3.0f},
                            {BoosterType::PassengerMagnet, 60, 1.0f}};
    return config;
}

// The order of the members matters. They are built from top to bottom, and the later ones take
// references to the earlier ones, so a service must stand below everything it is given.
struct Economy {
    Data::Configs::MainConfig Config = BoosterTable();
    Data::GameStateData State;
    Services::PlayerTime::PlayerTimeService PlayerTime;
    Services::Economy::PlayerFeatures Features{State};
    Services::Economy::CurrencyService Currency{State};
    BoosterManager Boosters{Config, PlayerTime, Features};
    Data::Providers::BoosterDataProvider Saved{Boosters};
    Services::Economy::ProfitMultiplierService Offers;
    Services::Economy::ProfitMultiplierSystem Profit{Offers, Currency, Boosters, Saved};

    Economy() {
        // The lambda captures this and is stored in a process-wide service, so the destructor has
        // to take it out again.
        Services::Analytics::GameAnalyticsService::Instance().SetGemsBalanceSource([this] { return Currency.Gems(); });
    }
    ~Economy() {
        Services::Analytics::GameAnalyticsService::Instance().SetGemsBalanceSource(nullptr);
        // Users go before what they use: Profit works with Saved and Boosters, and Saved with
        // Boosters. This all happens while every member is still alive.
        Profit.Dispose();
        Saved.Dispose();
        Boosters.Dispose();
    }
};

class EconomyTestBase : public testing::Test {
protected:
    void SetUp() override {
        // The simulated clock comes first, so that whatever follows already sees the fixed time.
        Engine::Clock::UseSimulated(StartUnix);
        Util::Extensions::TimeExtensions::ResetOffset();
        Engine::AnalyticsSink::SetFileEnabled(false);
        Services::Analytics::GameAnalyticsService::Reset();
        Services::Analytics::GameAnalyticsService::Instance().OnGameStart(false);
    }
    void TearDown() override {
        Services::Analytics::GameAnalyticsService::Reset();
        Engine::AnalyticsSink::SetFileEnabled(true);
        Engine::Clock::UseSystem();
    }
    // The gem reports of the event-analytics back-end: "get" or "spent" with their amounts.
    std::vector<std::pair<std::string, int64_t>> HardReports() const {
        // A missing parameter becomes an empty action or an amount of 0, so an incomplete report
        // shows up as a mismatch in the comparison.
        std::vector<std::pair<std::string, int64_t>> out;
        for (const auto& line : recorder.Lines())
            if (line.Backend == "analytics" && line.Name == "hard")
                out.emplace_back(line.Params.value("action", ""), line.Params.value("amount", int64_t{0}));
        return out;
    }
    int64_t Now() const { return Util::Extensions::TimeExtensions::Now(); }

    Engine::AnalyticsRecorder recorder;
};

}  // namespace EconomyTest
