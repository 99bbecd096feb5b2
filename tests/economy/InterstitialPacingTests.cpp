// The pacing of forced interstitials: the long first interval after the tutorial, the remote
// interval after it, the shorter one past three interstitials without a rewarded ad in between
// (with DynamicInterstitialCooldown), the count kept in the preference store, and a restarted
// timer that never lets an older readiness wait announce a second interstitial.
#include "economy/ads/IAdsAdapter.h"
#include "economy/ads/InterstitialAdsWorker.h"
#include "economy/ads/InterstitialsCooldown.h"
#include "frame/remote/RemoteConfigService.h"
#include "platform/async/Async.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefsFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace Game::Runtime::Services::Economy;
using Game::Runtime::Services::RemoteConfig::RemoteConfigService;

class FakeAdapter final : public IAdsAdapter {
public:
    bool ready = false;
    bool IsRewardedAvailable() const override { return false; }
    bool IsInterstitialReady() const override { return ready; }
    bool ShowRewarded(const std::string&, std::function<void()>, std::function<void()> onFail) override {
        if (onFail) onFail();
        return false;
    }
    void ShowInterstitial(std::function<void()>) override {}
};

class InterstitialPacing : public testing::Test {
protected:
    void SetUp() override {
        Engine::FrameLoop::ClearHooks();
        Engine::Time::Reset();
        Engine::Async::Install();
        RemoteConfigService::RestoreDefaults();
        ASSERT_TRUE(Engine::PlayerPrefs::Open(dir.Path()));
    }
    void TearDown() override {
        Engine::PlayerPrefs::Close();
        RemoteConfigService::RestoreDefaults();
        Engine::Async::Uninstall();
        Engine::FrameLoop::ClearHooks();
        Engine::Time::Reset();
    }
    // The gate's tick: the worker counts scaled frame time.
    void Run(InterstitialAdsWorker& worker, float seconds, float dt = 0.5f) {
        for (float t = 0.0f; t < seconds; t += dt) {
            Engine::FrameLoop::RunFrame(dt);
            worker.Tick(dt);
        }
    }
    PrefsTest::TempDir dir;
    Game::Runtime::Data::Configs::MonetizationConfig config;
};

TEST_F(InterstitialPacing, IntervalsAfterTheTutorialAfterARewardedAdAndPastThreeInterstitials) {
    struct Case {
        const char* name;
        bool dynamic;
        bool afterTutorial;
        int shownBefore;
        bool firstStart;
        bool afterRewarded;
        float expected;
    };
    RemoteConfigService::WithoutRWInterstitialTime = 60.0f;
    for (const auto& c : std::initializer_list<Case>{
             {"first after the tutorial", false, true, 0, true, false, 180.0f},
             {"next one", false, true, 0, false, false, 120.0f},
             {"dynamic, fewer than three since the tutorial", true, true, 2, false, false, 120.0f},
             {"dynamic, three since the tutorial", true, true, 3, false, false, 60.0f},
             {"dynamic, after a rewarded ad", true, true, 3, false, true, 120.0f},
             {"dynamic, a player from before the count (missing key reads 3)", true, false, 0, false, false, 60.0f},
         }) {
        Engine::PlayerPrefs::DeleteAll();
        RemoteConfigService::DynamicInterstitialCooldown = c.dynamic;
        InterstitialsCooldown cooldown(config);
        cooldown.Run(c.afterTutorial);
        for (int i = 0; i < c.shownBefore; ++i) cooldown.AddInterstitial();
        EXPECT_FLOAT_EQ(cooldown.GetTime(c.firstStart, c.afterRewarded), c.expected) << c.name;
    }
    // The count survives the scene: a new cooldown reads it back.
    InterstitialsCooldown later(config);
    later.Run(false);
    EXPECT_EQ(later.InterstitialsTotal(), 3);
}

TEST_F(InterstitialPacing, TheTimerAnnouncesOnceALoadedInterstitialIsThere) {
    FakeAdapter adapter;
    InterstitialsCooldown cooldown(config);
    cooldown.Run(true);
    InterstitialAdsWorker worker(adapter, cooldown);
    int announced = 0;
    auto sub = worker.ChangeStateEvent.Subscribe([&announced] { ++announced; });

    worker.Start(true, false);
    Run(worker, 179.0f);
    EXPECT_EQ(announced, 0);
    Run(worker, 5.0f);
    EXPECT_EQ(announced, 0) << "the interval is over, but nothing is loaded";
    adapter.ready = true;
    Run(worker, 1.0f);
    EXPECT_EQ(announced, 1);
    Run(worker, 200.0f);
    EXPECT_EQ(announced, 1) << "one interval, one announcement";
}

TEST_F(InterstitialPacing, ARestartDropsTheEarlierWaitForReadiness) {
    FakeAdapter adapter;
    InterstitialsCooldown cooldown(config);
    cooldown.Run(false);
    InterstitialAdsWorker worker(adapter, cooldown);
    int announced = 0;
    auto sub = worker.ChangeStateEvent.Subscribe([&announced] { ++announced; });

    worker.Start(false, false);
    Run(worker, 125.0f);  // the interval ran out with no interstitial loaded: waiting
    worker.Start(false, true);  // a rewarded ad restarts the interval
    adapter.ready = true;
    Run(worker, 60.0f);
    EXPECT_EQ(announced, 0) << "the older wait must not announce";
    Run(worker, 65.0f);
    EXPECT_EQ(announced, 1);

    // The end of the scene ends a wait too.
    adapter.ready = false;
    worker.Start(false, false);
    Run(worker, 125.0f);
    worker.Dispose();
    adapter.ready = true;
    Run(worker, 5.0f);
    EXPECT_EQ(announced, 1);
}

}  // namespace
