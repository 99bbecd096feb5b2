// The ads gate in the running game: owners of the no-ads pass get rewarded placements without an
// ad, interstitials come at their interval and a rewarded ad starts it again, the start of play
// holds the gate, the offers and idle mode back until the main tutorial is done, and idle driving
// opens by its rule.
#include "economy/ads/AdsAdapter.h"
#include "economy/ads/AdsInterstitialView.h"
#include "economy/ads/AdsManager.h"
#include "economy/ads/AdsService.h"
#include "economy/ads/IAdSdk.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/boosters/ProfitMultiplierSystem.h"
#include "economy/features/PlayerFeatures.h"
#include "economy/offers/OfferAvailabilitySystem.h"
#include "economy/offers/OfferFeatureSystem.h"
#include "economy/offers/OffersSystem.h"
#include "flow/start/GameFlowSystem.h"
#include "flow/start/IdleModeAvailabilitySystem.h"
#include "flow/tutorial/TutorialService.h"
#include "frame/providers/BoosterDataProvider.h"
#include "frame/providers/LocationDataProvider.h"
#include "frame/providers/TutorialDataProvider.h"
#include "hud/GameplayScreen.h"
#include "platform/sdk/AnalyticsRecorder.h"
#include "platform/sdk/MediationSdk.h"
#include "support/DrivingSceneFixture.h"
#include "train/nitro/NitroController.h"
#include "ui/windows/WindowManager.h"

namespace SceneTest {
namespace {

namespace Economy = Game::Runtime::Services::Economy;
namespace Systems = Game::Runtime::Systems;

// Steps the running game frame by frame and compares what the ad gate, the ad service and idle
// mode report with the game time that has passed. Ad requests are started as detached tasks that
// write into an optional held by the test, so an empty optional means the request is still
// pending. Most checks use the systems of the live scene; the start-of-play test builds a second
// set over some of the scene's services, so that it can hold its own tutorial open.
class AdsScene : public AdsDrivingScene {
protected:
    // The task is not awaited by its callers, so the optional must outlive it. The placement is
    // taken by value to stay valid in the task after the caller's string is gone.
    static Engine::Task<void> Ask(Economy::AdsService& ads, std::string placement, std::optional<bool>* answer) {
        *answer = co_await ads.ShowRewarded(std::move(placement));
    }
    // Runs whole frames, so the time is rounded up to the next one: Step(1.2f) runs five frames of
    // 0.25 s, 1.25 s in all.
    static void Step(float seconds, float dt = 0.25f) {
        for (float t = 0.0f; t < seconds; t += dt) Engine::FrameLoop::RunFrame(dt);
    }
};

// A tutorial step that ends when the test says so.
class GatedStep final : public Game::Runtime::Systems::ITutorialStep {
public:
    // Keeps the address, not the value, so the test can open the step later; the flag must outlive
    // the step.
    explicit GatedStep(bool* open) : _open(open) {}
    std::string_view Name() const override { return "train_use_upgrade_station"; }
    // Carries the type name of the main tutorial's last step, so finishing this single step
    // completes the main tutorial.
    std::string_view ClassName() const override { return Systems::TutorialService::MainTutorialLastStepType; }
    void OnPrepare() override {}
    void OnCompleted() override {}
    Engine::Task<void> Execute(Engine::CancellationToken, std::function<void()> started) override {
        started();
        // A local copy lets the lambda capture the pointer alone and not the step itself.
        bool* open = _open;
        co_await Engine::Async::WaitUntil([open] { return *open; });
    }

private:
    bool* _open;
};

TEST_F(AdsScene, SkipAdsOwnersGetEveryRewardedPlacementWithoutAnAd) {
    // Set before the start, so that no ad can load while the game comes up.
    Engine::MediationSdk::Configure().NoFill = true;
    StartGame();
    auto& gate = Get<Economy::AdsManager>();
    ASSERT_TRUE(RunUntil([&] { return gate.IsRunning(); }, 5.0f)) << "a returning player's gate runs at once";
    auto& ads = Get<Economy::AdsService>();

    std::optional<bool> answer;
    Ask(ads, "money_bonus", &answer).Forget();
    ASSERT_TRUE(answer.has_value()) << "with nothing loaded the request fails at once";
    EXPECT_FALSE(*answer);
    EXPECT_FALSE(gate.IsAvailableRewardAd());

    Engine::AnalyticsRecorder recorder;
    Game::Runtime::Services::Analytics::GameAnalyticsService::Instance().OnGameStart(false);
    Get<Economy::PlayerFeatures>().Unlock("skip_ads");
    EXPECT_TRUE(gate.IsAvailableRewardAd()) << "available even though no ad is loaded";
    // Without the reset, the earlier refusal would satisfy the has_value check below.
    answer.reset();
    Ask(ads, "offline_earnings", &answer).Forget();
    ASSERT_TRUE(answer.has_value());
    EXPECT_TRUE(*answer);
    const auto skipped = recorder.Named("skip_rewarded_video");
    ASSERT_EQ(skipped.size(), 1u);
    EXPECT_EQ(skipped[0].Params["placement"], "offline_earnings");
    EXPECT_EQ(recorder.Count("analytics", "video_ads_started"), 0u);
}

TEST_F(AdsScene, InterstitialsComeAtTheirIntervalAndARewardedAdStartsItAgain) {
    StartGame();
    auto& gate = Get<Economy::AdsManager>();
    ASSERT_TRUE(RunUntil([&] { return gate.IsRunning(); }, 5.0f));
    std::vector<double> announced;
    auto sub = gate.AdsInterstitialChangedEvent.Subscribe([&] { announced.push_back(Engine::Time::TimeSinceStart()); });
    // The interval was already running when the test got here, so its start is worked out
    // backwards: at 10 s with 3 s elapsed it began at 7 s, and the announcement is due at 127 s.
    const double start = Engine::Time::TimeSinceStart() - gate.InterstitialWorker().Elapsed();
    ASSERT_FLOAT_EQ(gate.InterstitialWorker().Interval(), 120.0f) << "tutorial done before this scene";

    // Stops at the first announcement, which Step cannot do, so the countdown can be looked at
    // from its beginning. The limit lies 5 s past the interval.
    for (float t = 0.0f; t < 125.0f && announced.empty(); t += 0.25f) Engine::FrameLoop::RunFrame(0.25f);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_NEAR(announced[0] - start, 120.0, 0.5);
    Step(1.2f);

    // The HUD counts down 3, 2, 1, 0; then the interstitial plays, and the next interval starts
    // when it closes.
    auto* countdown = Engine::SceneManager::FindObjectOfType<Economy::AdsInterstitialView>();
    ASSERT_NE(countdown, nullptr);
    EXPECT_EQ(countdown->transform().Parent(), &Get<Game::Runtime::UI::GameplayScreen>().transform())
        << "the countdown is put on the gameplay screen";
    EXPECT_TRUE(countdown->IsCounting());
    EXPECT_NE(countdown->TimerText().find('2'), std::string::npos) << countdown->TimerText();
    ASSERT_TRUE(RunUntil([&] { return gate.InterstitialsCount() == 1; }, 5.0f));
    EXPECT_FALSE(countdown->IsCounting());
    Step(3.5f);
    const double closed = Engine::Time::TimeSinceStart();
    EXPECT_EQ(gate.Cooldown().InterstitialsTotal(), 4) << "three counted for a player from before the count, plus this";

    // A rewarded ad 60 s in: the wait starts again from there.
    Step(60.0f);
    std::optional<bool> answer;
    Ask(Get<Economy::AdsService>(), "money_bonus", &answer).Forget();
    // The second announcement is measured from this moment, when the ad is asked for, not from
    // when it pays.
    const double rewarded = Engine::Time::TimeSinceStart();
    // Now 130 s after the interstitial but only 70 s after the rewarded ad, so an interval that
    // had not been reset would have announced by now.
    Step(70.0f);
    ASSERT_TRUE(answer.has_value());
    EXPECT_TRUE(*answer);
    EXPECT_EQ(announced.size(), 1u) << "120 s after the interstitial closed nothing comes: the rewarded ad reset it";
    Step(60.0f);
    ASSERT_EQ(announced.size(), 2u);
    EXPECT_NEAR(announced[1] - rewarded, 120.0, 0.5);
    // With the reset the gap is about 60 + 120 = 180 s; without it, it would be near 120.
    EXPECT_GT(announced[1] - closed, 170.0);
}

TEST_F(AdsScene, TheStartOfPlayHoldsTheGateOffersAndIdleModeUntilTheMainTutorialIsDone) {
    // Past level 2 with the stadium working: idle mode opens as soon as it is decided.
    StartAtLevelThree();
    auto& scope = GameScope();
    // A second start of play over its own tutorial and gate, in the live scene.
    bool tutorialDone = false;
    // Its own record of tutorial steps: the saved game has finished the scene's tutorial.
    Game::Runtime::Data::Providers::TutorialDataProvider tutorialData;
    Systems::TutorialService tutorial(tutorialData);
    Systems::TutorialService::Steps steps;
    steps.push_back(std::make_unique<GatedStep>(&tutorialDone));
    tutorial.SetSteps(std::move(steps), {});
    // If the tutorial counted as done already, the waiting checked below would prove nothing.
    ASSERT_FALSE(tutorial.IsCompletedMainTutorial());
    auto& sdk = scope.Resolve<Game::Runtime::Services::Ads::IAdSdk>();
    // A second adapter over the scene's own SDK, so the ad slots this flow loads can be checked
    // apart from the game's gate.
    Economy::AdsAdapter adapter(sdk);
    Economy::AdsManager gate(scope.Resolve<Game::Runtime::Data::Configs::MainConfig>(), adapter,
                             scope.Resolve<Game::Runtime::UI::WindowManager>(),
                             scope.Resolve<Game::Runtime::Data::Providers::BoosterDataProvider>(),
                             scope.Resolve<Economy::PlayerFeatures>(), scope.Resolve<Economy::OfferAvailabilitySystem>(),
                             scope);
    Systems::IdleModeAvailabilitySystem idle(scope, scope.Resolve<Game::Runtime::Gameplay::GameMode::Nitro::NitroController>(),
                                             scope.Resolve<Game::Runtime::Data::Providers::LocationDataProvider>());
    // Declared after the tutorial, adapter, gate and idle system it is given, so it is destroyed
    // before them.
    Systems::GameFlowSystem flow(scope.Resolve<Economy::OffersSystem>(), scope.Resolve<Economy::BoosterManager>(), adapter,
                                 gate, scope.Resolve<Economy::ProfitMultiplierSystem>(), tutorial,
                                 scope.Resolve<Economy::OfferFeatureSystem>(), idle);
    int idleChanges = 0;
    // Subscribed before the flow starts, so that even a change made during Start would be counted.
    auto sub = idle.OnStateChange.Subscribe([&] { ++idleChanges; });
    flow.Start();
    // Twice the gate's 30 s delay: if the gate is still shut after this, the tutorial holds it,
    // not the delay.
    Step(60.0f);
    EXPECT_FALSE(gate.IsRunning()) << "no ads before the tutorial is done";
    EXPECT_TRUE(adapter.IsRewardedAvailable()) << "the ad slots load from the start";
    EXPECT_EQ(idleChanges, 0);

    tutorialDone = true;
    Step(1.0f);
    ASSERT_TRUE(tutorial.IsCompletedMainTutorial());
    EXPECT_GT(idleChanges, 0) << "idle mode is decided once the tutorial is done";
    // 26 s after the tutorial was released, still inside the 30 s wait; the 6 s step below brings
    // it to 32 s, just past it.
    Step(25.0f);
    EXPECT_FALSE(gate.IsRunning()) << "the gate waits 30 s after the tutorial";
    Step(6.0f);
    EXPECT_TRUE(gate.IsRunning());
    EXPECT_FLOAT_EQ(gate.InterstitialWorker().Interval(), 180.0f) << "the first interval after the tutorial is the long one";
    // Taken down from the user to the used: the gate goes before the adapter it was built on.
    gate.Dispose();
    adapter.Dispose();
    tutorial.Dispose();
}

TEST_F(AdsScene, IdleModeOpensAtLevelTwoOfTheFirstLocationAndAtOnceElsewhere) {
    StartGame();
    auto& idle = Get<Systems::IdleModeAvailabilitySystem>();
    auto& location = Get<Game::Runtime::Data::Providers::LocationDataProvider>();
    ASSERT_EQ(location.LocationLevel(), 1);
    EXPECT_FALSE(idle.IsAvailable());
    EXPECT_NE(idle.GetExplanation().find('2'), std::string::npos) << idle.GetExplanation();
    int changes = 0;
    auto sub = idle.OnStateChange.Subscribe([&] { ++changes; });
    location.LevelUp();
    Step(1.0f);
    EXPECT_GT(changes, 0);
    // Both outcomes are accepted, because the level is only one of the conditions. If idle mode is
    // still shut, its explanation must at least have stopped asking for a level.
    if (!idle.IsAvailable()) {
        // The stadium's build still waits for its resources: the explanation names it.
        EXPECT_EQ(idle.GetExplanation().find("lvl"), std::string::npos) << idle.GetExplanation();
    }
    // Holds in either case: the nitro controller is started exactly when idle mode is available.
    EXPECT_TRUE(Get<Game::Runtime::Gameplay::GameMode::Nitro::NitroController>().IsStarted() == idle.IsAvailable());
}

TEST_F(AdsScene, IdleModeIsOpenAtOnceOnALocationOfTheSecondCycle) {
    // Written before StartGame so that the start loads it. The location level is 1, the same level
    // that keeps idle mode shut in the test above, so only the second cycle can account for it
    // being open here.
    Engine::PlayerPrefs::SetString(
        Repository::GAME_STATE_KEY,
        R"({"GameStateData":{"Version":6,"CurrentLocation":"Green_1","Locations":{"Green_1":{"LocationLevel":1}}}})");
    StartGame();
    ASSERT_FALSE(Get<Game::Runtime::Data::Providers::LocationDataProvider>().IsFirstCycle());
    EXPECT_TRUE(Get<Systems::IdleModeAvailabilitySystem>().IsAvailable());
    EXPECT_TRUE(Get<Game::Runtime::Gameplay::GameMode::Nitro::NitroController>().IsStarted());
}

}  // namespace
}  // namespace SceneTest
