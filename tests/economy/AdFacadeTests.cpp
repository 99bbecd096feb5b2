// The ad facade over the local mediation SDK: two units per format, load cycles with their events,
// the slots' retry back-off on game time, rewarded shows that pay only after the reward, and the
// revenue of an impression reaching every revenue back-end.
#include "economy/ads/AdsAdapter.h"
#include "economy/ads/MediationAdSdk.h"
#include "platform/async/Async.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Time.h"
#include "platform/sdk/AnalyticsRecorder.h"
#include "platform/sdk/AnalyticsSink.h"
#include "platform/sdk/MediationSdk.h"
#include "shared/analytics/GameAnalyticsService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Game::Runtime::Services::Ads::MediationAdSdk;
using Game::Runtime::Services::Economy::AdsAdapter;

class AdFacade : public testing::Test {
protected:
    void SetUp() override {
        Engine::FrameLoop::ClearHooks();
        Engine::Time::Reset();
        Engine::Async::Install();
        Engine::MediationSdk::Reset();
        Engine::AnalyticsSink::SetFileEnabled(false);
    }
    void TearDown() override {
        Engine::MediationSdk::Reset();
        Engine::Async::Uninstall();
        Engine::AnalyticsSink::SetFileEnabled(true);
        Game::Runtime::Services::Analytics::GameAnalyticsService::Reset();
        Engine::FrameLoop::ClearHooks();
        Engine::Time::Reset();
    }
    static void Frames(float seconds, float dt = 0.05f) {
        for (float t = 0.0f; t < seconds; t += dt) Engine::FrameLoop::RunFrame(dt);
    }
    struct Counts {
        int loaded = 0, failed = 0;
        Engine::SubscriptionBag bag;
    };
    static void Count(MediationAdSdk& sdk, Counts& c) {
        c.bag += sdk.OnRewardedAdLoadedEvent().Subscribe([&c] { ++c.loaded; });
        c.bag += sdk.OnRewardedAdLoadFailedEvent().Subscribe([&c] { ++c.failed; });
    }
};

TEST_F(AdFacade, ALoadCycleEndsWithOneEventForTheFormat) {
    MediationAdSdk sdk;
    sdk.Initialize();
    Counts c;
    Count(sdk, c);

    // The preferred unit fills, the fallback fails last: ready, and no event for the cycle.
    Engine::MediationSdk::Configure().NoFillUnits = {sdk.RewardedNormal};
    sdk.LoadRewarded();
    sdk.LoadRewarded();  // a cycle is running: nothing more
    Frames(1.0f);
    EXPECT_TRUE(sdk.IsRewardedReady());
    EXPECT_EQ(c.loaded, 0);
    EXPECT_EQ(c.failed, 0);

    // Both units already loaded: the loaded event comes at once and nothing is loaded.
    Engine::MediationSdk::Configure().NoFillUnits.clear();
    sdk.LoadRewarded();
    Frames(1.0f);
    ASSERT_TRUE(Engine::MediationSdk::IsAdReady(sdk.RewardedNormal));
    EXPECT_EQ(c.loaded, 1) << "only the fallback was loaded";
    sdk.LoadRewarded();
    EXPECT_EQ(c.loaded, 2);

    // Nothing fills: one load-failed event for the cycle.
    Engine::MediationSdk::Reset();
    sdk.Initialize();
    Engine::MediationSdk::Configure().NoFill = true;
    c.failed = 0;
    sdk.LoadRewarded();
    Frames(1.0f);
    EXPECT_EQ(c.failed, 1);
    EXPECT_FALSE(sdk.IsRewardedReady());
}

TEST_F(AdFacade, TheShowTakesThePreferredUnitFirst) {
    MediationAdSdk sdk;
    sdk.Initialize();
    sdk.LoadRewarded();
    Frames(1.0f);
    std::vector<std::string> units;
    Engine::SubscriptionBag bag;
    bag += Engine::MediationSdk::Rewarded().OnAdDisplayed.Subscribe(
        [&units](const Engine::AdInfo& info) { units.push_back(info.AdUnitIdentifier); });
    sdk.ShowRewarded("money_bonus");
    Frames(4.0f);
    sdk.ShowRewarded("money_bonus");
    Frames(4.0f);
    sdk.ShowRewarded("money_bonus");  // nothing ready: nothing happens
    EXPECT_EQ(units, (std::vector<std::string>{sdk.RewardedHigh, sdk.RewardedNormal}));
}

TEST_F(AdFacade, FailedLoadsBackOffAndOneSuccessResetsTheWait) {
    MediationAdSdk sdk;
    AdsAdapter adapter(sdk);
    Engine::MediationSdk::Configure().NoFill = true;
    std::vector<double> failures;
    Engine::SubscriptionBag bag;
    bag += sdk.OnRewardedAdLoadFailedEvent().Subscribe([&failures] { failures.push_back(Engine::Time::TimeSinceStart()); });
    adapter.Init();
    Frames(200.0f, 0.1f);
    ASSERT_GE(failures.size(), 8u);
    // Each cycle takes the SDK's half second of loading after its wait.
    const std::vector<double> waits{2, 4, 8, 16, 32, 64, 64};
    for (size_t i = 0; i < waits.size(); ++i)
        EXPECT_NEAR(failures[i + 1] - failures[i], waits[i] + 0.5, 0.15) << "after failure " << i + 1;

    Engine::MediationSdk::Configure().NoFill = false;
    Frames(70.0f, 0.1f);
    ASSERT_TRUE(adapter.IsRewardedAvailable());
    EXPECT_EQ(adapter.Rewarded().RetryAttempt(), 0);

    // Two shows use up both units; the reload after them fails, and the next cycle waits 2 s again.
    Engine::MediationSdk::Configure().NoFill = true;
    adapter.ShowRewarded("money_bonus", {}, {});
    Frames(4.0f, 0.1f);
    failures.clear();
    ASSERT_TRUE(adapter.ShowRewarded("money_bonus", {}, {})) << "the fallback unit is still loaded";
    Frames(20.0f, 0.1f);
    ASSERT_GE(failures.size(), 2u);
    EXPECT_NEAR(failures[1] - failures[0], 2.5, 0.15);
}

TEST_F(AdFacade, ARewardedShowPaysOnlyAfterTheRewardAndReportsTheRevenue) {
    MediationAdSdk sdk;
    AdsAdapter adapter(sdk);
    std::vector<bool> availability;
    int shown = 0;
    Engine::SubscriptionBag bag;
    bag += adapter.RewardedVideoAvailabilityChanged.Subscribe([&availability](bool a) { availability.push_back(a); });
    bag += adapter.OnShowRewardedVideo.Subscribe([&shown] { ++shown; });
    adapter.Init();
    EXPECT_EQ(availability, std::vector<bool>{false}) << "a cold start reports false once";

    // Nothing ready: the failure comes before the call returns, and no show is raised.
    int completed = 0, failed = 0;
    EXPECT_FALSE(adapter.ShowRewarded("money_bonus", [&] { ++completed; }, [&] { ++failed; }));
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(shown, 0);
    Frames(1.0f);
    EXPECT_EQ(availability, (std::vector<bool>{false, true}));

    Engine::AnalyticsRecorder recorder;
    ASSERT_TRUE(adapter.ShowRewarded("money_bonus", [&] { ++completed; }, [&] { ++failed; }));
    EXPECT_EQ(shown, 1);
    Frames(2.0f);
    EXPECT_EQ(completed, 0) << "the ad is still playing";
    Frames(1.5f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(failed, 1);
    for (const char* name : {"ad_impression", "RevenueAdv", "RevenueAll"}) {
        ASSERT_EQ(recorder.Count("revenue", name), 1u) << name;
        const auto line = recorder.Named(name).front();
        EXPECT_EQ(line.Params["ad_format"], "rewarded");
        EXPECT_EQ(line.Params["ad_unit_name"], sdk.RewardedHigh);
        EXPECT_EQ(line.Params["currency"], "USD");
    }
    EXPECT_EQ(recorder.Count("attribution", "ad_revenue"), 1u);
    EXPECT_EQ(recorder.Count("analytics", "ad_revenue"), 1u);

    // Closed before the reward: a failure, reported as not watched, and the slot reloads.
    Frames(1.0f);
    ASSERT_TRUE(adapter.IsRewardedAvailable());
    Engine::MediationSdk::Configure().CloseNextWithoutReward = true;
    ASSERT_TRUE(adapter.ShowRewarded("money_bonus", [&] { ++completed; }, [&] { ++failed; }));
    Frames(3.5f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(failed, 2);

    // A display failure answers once, as a failure.
    Frames(2.0f);
    ASSERT_TRUE(adapter.IsRewardedAvailable());
    Engine::MediationSdk::Configure().FailNextDisplay = true;
    EXPECT_TRUE(adapter.ShowRewarded("money_bonus", [&] { ++completed; }, [&] { ++failed; }));
    Frames(4.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(failed, 3);
}

TEST_F(AdFacade, DisposingTheSceneEndsItsPendingLoads) {
    MediationAdSdk sdk;
    int loads = 0;
    Engine::SubscriptionBag bag;
    bag += sdk.OnRewardedAdLoadFailedEvent().Subscribe([&loads] { ++loads; });
    Engine::MediationSdk::Configure().NoFill = true;
    {
        AdsAdapter adapter(sdk);
        adapter.Init();
        Frames(1.0f);
        ASSERT_EQ(loads, 1) << "the first cycle failed; the next waits 2 s";
        adapter.Dispose();
    }
    Frames(10.0f);
    EXPECT_EQ(loads, 1);
}

}  // namespace
