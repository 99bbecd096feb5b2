// The HUD's ad buttons in the running game: the column fills in its rotation order and closes its
// gaps, saved boosters come back with their buttons, a tapped button pays its booster once the ad
// has paid, a cumulative button never charges for nothing, the nitro refill charges the price it
// shows, the build shortcuts pay by gems, by ad and by a free use, and a train upgrade the coins
// nearly cover is paid by an ad from the upgrade row's own button.
#include "economy/ads/AdsManager.h"
#include "economy/ads/BaseAdsButtonWorker.h"
#include "economy/ads/BoosterAdsButtonWorker.h"
#include "economy/ads/HudAdsButtonRunner.h"
#include "economy/ads/RefillNitroPresentation.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/wallet/CurrencyService.h"
#include "flow/shortcuts/FreeUsesSystem.h"
#include "flow/shortcuts/ProgressionTaskSystem.h"
#include "frame/config/MainConfig.h"
#include "frame/providers/BoosterDataProvider.h"
#include "frame/providers/TrainStatsDataProvider.h"
#include "frame/remote/RemoteConfigService.h"
#include "platform/sdk/MediationSdk.h"
#include "platform/ui/Text.h"
#include "shared/time/TimeExtensions.h"
#include "stations/progression/ProgressionTask.h"
#include "support/DrivingSceneFixture.h"
#include "train/upgrades/UpgradeManager.h"
#include "ui/buttons/UIButton.h"
#include "hud/GameplayScreen.h"
#include "economy/ui/ads/AdsButtonHolder.h"
#include "economy/ui/ads/AdsButtonSlot.h"
#include "economy/ui/ads/AdsButtonView.h"
#include "economy/ui/ads/AdsButtonWindow.h"
#include "hud/windows/progress/ProgressHud.h"
#include "hud/windows/progress/UpgradeStatsButton.h"
#include "hud/windows/progress/UpgradeStatsView.h"

#include <cstdio>
#include <string>

namespace SceneTest {
namespace {

namespace Economy = Game::Runtime::Services::Economy;
namespace UI = Game::Runtime::UI;
using Game::Runtime::Data::BoosterType;
using Game::Runtime::Data::Configs::BaseAdsButtonData;
using Game::Runtime::Gameplay::Stations::ProgressionTask;

class AdsButtons : public AdsDrivingScene {
protected:
    static void Step(float seconds, float dt = 0.1f) {
        for (float t = 0.0f; t < seconds; t += dt) Engine::FrameLoop::RunFrame(dt);
    }
    static UI::AdsButtonHolder& Holder() { return *Get<UI::GameplayScreen>().AdsButtons(); }
    // The record of each shown button, top to bottom.
    static std::vector<const BaseAdsButtonData*> Column() {
        std::vector<const BaseAdsButtonData*> out;
        for (auto* slot : Holder().Slots())
            if (auto* view = slot->CurrentItem(); view && view->Model()) out.push_back(&view->Model()->MyData());
        return out;
    }
    static const auto& Buttons() { return Get<Game::Runtime::Data::Configs::MainConfig>().Monetization.Button; }
    Economy::HudAdsButtonRunner& StartedRunner() {
        auto& gate = Get<Economy::AdsManager>();
        EXPECT_TRUE(RunUntil([&] { return gate.GetHudAdsButtonRunner() && gate.GetHudAdsButtonRunner()->IsRunning(); }, 5.0f));
        return *gate.GetHudAdsButtonRunner();
    }
};

TEST_F(AdsButtons, TheColumnFillsInItsRotationOrderAndClosesItsGaps) {
    StartGame();
    auto& runner = StartedRunner();
    const auto& b = Buttons();
    ASSERT_GE(b.ItemsPriority.size(), 3u);
    EXPECT_EQ(Column(), (std::vector<const BaseAdsButtonData*>{&b.AllIncome, &b.MoneyBonus}));

    runner.StartCreateAdsModelProcess();
    runner.StartCreateAdsModelProcess();
    EXPECT_EQ(Column(), (std::vector<const BaseAdsButtonData*>{&b.AllIncome, &b.MoneyBonus, &b.ItemsPriority[0],
                                                               &b.ItemsPriority[1]}));
    runner.StartCreateAdsModelProcess();  // three besides the all-income button: the turn is skipped
    EXPECT_EQ(Column().size(), 4u);

    // The coin bonus goes: the two below move up in their order once it has hidden.
    runner.RunningFor(b.MoneyBonus)->Release();
    Step(0.3f);
    EXPECT_EQ(Column().size(), 3u) << "the view leaves the moment its offer goes";
    Step(0.6f);
    auto* second = Holder().Slots()[1]->CurrentItem();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(&second->Model()->MyData(), &b.ItemsPriority[0]);
    EXPECT_EQ(&Holder().Slots()[2]->CurrentItem()->Model()->MyData(), &b.ItemsPriority[1]);
    EXPECT_FALSE(Holder().Slots()[3]->IsHasItem());

    // The next spawns: a coin bonus again (the fourth), then the third of the rotation.
    runner.StartCreateAdsModelProcess();
    EXPECT_EQ(Column().back(), &b.MoneyBonus);
    runner.RunningFor(b.MoneyBonus)->Release();
    Step(1.0f);
    runner.StartCreateAdsModelProcess();
    EXPECT_EQ(Column().back(), &b.ItemsPriority[2]);
}

TEST_F(AdsButtons, SavedBoostersComeBackWithTheirButtonsAndOneAboutToEndIsDropped) {
    const int64_t now = Game::Runtime::Util::Extensions::TimeExtensions::Now();
    // The speed booster ends 4:50 from now (a fresh cycle runs 2:00): its timer reads "4:" from the
    // saved end whether the start takes a tenth of a second or many.
    constexpr int32_t speedLeft = 290;
    Engine::PlayerPrefs::SetString(Repository::GAME_STATE_KEY,
                                   R"({"GameStateData":{"Version":6,"CurrentLocation":"Green","Boosters":[)"
                                   R"({"BoosterType":0,"BoosterEndTime":)" + std::to_string(now + speedLeft) + "},"
                                   R"({"BoosterType":1,"BoosterEndTime":)" + std::to_string(now + 4) + "}]}}");
    StartGame();
    auto& runner = StartedRunner();
    const auto& b = Buttons();
    const BaseAdsButtonData* speed = nullptr;
    for (const auto& item : b.ItemsPriority)
        if (item.IsBoosterItem(BoosterType::SpeedMultiplier)) speed = &item;
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(Column(), (std::vector<const BaseAdsButtonData*>{&b.AllIncome, speed})) << "no coin bonus on a restore";
    auto& boosters = Get<Economy::BoosterManager>();
    // The saved end time holds, however long the start took on the wall clock.
    const int32_t remaining = boosters.GetActiveRemainingTime(BoosterType::SpeedMultiplier);
    EXPECT_NEAR(remaining, now + speedLeft - Game::Runtime::Util::Extensions::TimeExtensions::Now(), 2);
    EXPECT_FALSE(boosters.IsHasBooster(BoosterType::AddictiveWagonCapacity));
    for (const auto& saved : Get<Game::Runtime::Data::Providers::BoosterDataProvider>().GetData())
        EXPECT_NE(saved.BoosterType, BoosterType::AddictiveWagonCapacity) << "the ending one left the saved list";
    auto* view = Holder().Slots()[1]->CurrentItem();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsRunningLook());
    // The timer shows the time left in minutes and seconds: "4:50" at once, "4:4x" after a slow start.
    const std::string timer = view->TimerText();
    int minutes = -1, seconds = -1;
    ASSERT_EQ(std::sscanf(timer.c_str(), "%d:%d", &minutes, &seconds), 2) << timer;
    EXPECT_EQ(minutes, 4) << timer;
    EXPECT_NEAR(minutes * 60 + seconds, remaining, 2) << timer;
    (void)runner;
}

TEST_F(AdsButtons, ATappedButtonStartsItsBoosterOnceTheAdHasPaid) {
    StartGame();
    StartedRunner();
    auto* view = Holder().Slots()[0]->CurrentItem();
    ASSERT_NE(view, nullptr);
    Tap(*view->PressButton());
    auto* window = Engine::SceneManager::FindObjectOfType<UI::AdsButtonWindow>();
    ASSERT_TRUE(RunUntil([&] {
        window = Engine::SceneManager::FindObjectOfType<UI::AdsButtonWindow>();
        return window && window->IsOpened();
    }, 2.0f));
    Step(0.5f);
    Tap(*window->AdsButton());
    auto& boosters = Get<Economy::BoosterManager>();
    EXPECT_FALSE(boosters.IsHasBooster(BoosterType::AllIncomeMultiplier)) << "nothing before the ad has paid";
    ASSERT_TRUE(RunUntil([&] { return boosters.IsHasBooster(BoosterType::AllIncomeMultiplier); }, 5.0f));
    EXPECT_EQ(Engine::MediationSdk::RewardsGranted(), 1);
    Step(0.5f);
    EXPECT_FALSE(window->IsOpened());
    EXPECT_TRUE(view->IsRunningLook());
    EXPECT_TRUE(view->IsCanPress()) << "the all-income button is cumulative";
}

TEST_F(AdsButtons, ACumulativeButtonAddsACycleToABoosterThatAlreadyRuns) {
    StartGame();
    auto& runner = StartedRunner();
    auto& boosters = Get<Economy::BoosterManager>();
    Economy::Booster* running = nullptr;
    ASSERT_TRUE(boosters.TryActiveBooster(BoosterType::AllIncomeMultiplier, running));
    const int32_t before = boosters.GetActiveRemainingTime(BoosterType::AllIncomeMultiplier);
    auto& gems = Get<Economy::CurrencyService>();
    gems.AddGems(50);
    const int32_t gemsBefore = gems.Gems();
    auto* worker = runner.RunningFor(Buttons().AllIncome);
    ASSERT_NE(worker, nullptr);
    worker->TryActivate({}, true);
    EXPECT_EQ(gems.Gems(), gemsBefore - 10);
    EXPECT_EQ(boosters.GetActiveRemainingTime(BoosterType::AllIncomeMultiplier),
              before + boosters.GetBoosterActiveTime(BoosterType::AllIncomeMultiplier))
        << "the payment bought one more cycle";
    EXPECT_EQ(runner.RunningFor(Buttons().AllIncome), worker) << "and the button stays";
}

TEST_F(AdsButtons, TheNitroRefillChargesThePriceItShows) {
    StartGame();
    auto& config = const_cast<Game::Runtime::Data::Configs::MainConfig&>(Get<Game::Runtime::Data::Configs::MainConfig>());
    config.AutopilotConfig.NitroConfig.RefillGemCost = 7;
    auto& gems = Get<Economy::CurrencyService>();
    gems.AddGems(30);
    auto& refill = Get<UI::RefillNitroPresentation>();
    refill.Show();
    UI::AdsButtonWindow* window = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        window = Engine::SceneManager::FindObjectOfType<UI::AdsButtonWindow>();
        return window && window->IsOpened();
    }, 3.0f));
    EXPECT_NE(window->GemsButton()->Label()->GetText().find('7'), std::string::npos) << window->GemsButton()->Label()->GetText();
    EXPECT_NE(window->Description()->GetText().find("nitro"), std::string::npos) << window->Description()->GetText();
    const int32_t before = gems.Gems();
    Step(0.5f);
    Tap(*window->GemsButton());
    EXPECT_EQ(gems.Gems(), before - 7);
}

TEST_F(AdsButtons, BuildShortcutsPayByGemsByAdAndByAFreeUse) {
    Game::Runtime::Services::RemoteConfig::RemoteConfigService::FreeUses = true;
    StartGame();
    auto& wallet = Get<Game::Runtime::Data::Providers::TrainStatsDataProvider>();
    auto& system = Get<Game::Runtime::Systems::ProgressionTaskSystem>();
    auto& gems = Get<Economy::CurrencyService>();
    gems.AddGems(200);
    using Game::Runtime::Data::ResourceType;
    Game::Runtime::Data::Configs::ProgressionConfig config;
    config.Cost = {{ResourceType::Worker, 150}};
    config.TimeSeconds = 600;
    Game::Runtime::Data::ProgressionData data;
    auto access = [&data]() -> Game::Runtime::Data::ProgressionData& { return data; };

    // Missing resources for gems: the whole shortfall, at the resource price.
    {
        ProgressionTask task(&wallet, &system, config, access, "upgrade_Police_2", false);
        task.Run();
        ASSERT_EQ(task.State(), ProgressionTask::TaskState::Resources);
        task.CalculateFullGetResources();
        EXPECT_EQ(system.GetGemsPrice(task), 13);
        const int32_t before = gems.Gems();
        ASSERT_TRUE(system.ApplyWithGems(&task, {}));
        EXPECT_EQ(gems.Gems(), before - 13);
        EXPECT_EQ(wallet.Resources.Get(ResourceType::Worker), 150);
        ASSERT_TRUE(task.TrySpendResources());
        ASSERT_EQ(task.State(), ProgressionTask::TaskState::Progress);
        EXPECT_EQ(system.GetGemsPrice(task), 15) << "600 s left";

        // The first skip of this build's timer is free on Green: no ad, no gems.
        ASSERT_TRUE(system.IsFreeSkip(task));
        bool done = false;
        [](Game::Runtime::Systems::ProgressionTaskSystem& s, ProgressionTask& t, bool* out) -> Engine::Task<void> {
            *out = co_await s.ApplyWithAds(&t, {});
        }(system, task, &done).Forget();
        EXPECT_TRUE(done);
        EXPECT_EQ(task.State(), ProgressionTask::TaskState::Completed);
        EXPECT_EQ(Engine::MediationSdk::RewardsGranted(), 0);
    }
    // The same build again: the free use is spent, so the skip is an ad, paid only once it has played.
    {
        data = {};
        ProgressionTask task(&wallet, &system, config, access, "upgrade_Police_2", false);
        task.Run();
        wallet.AddResource({ResourceType::Worker, 150});
        ASSERT_TRUE(task.TrySpendResources());
        EXPECT_FALSE(system.IsFreeSkip(task));
        ASSERT_TRUE(RunUntil([] { return Get<Economy::AdsManager>().IsAvailableRewardAd(); }, 3.0f));
        std::optional<bool> answer;
        [](Game::Runtime::Systems::ProgressionTaskSystem& s, ProgressionTask& t, std::optional<bool>* out) -> Engine::Task<void> {
            *out = co_await s.ApplyWithAds(&t, {});
        }(system, task, &answer).Forget();
        EXPECT_FALSE(answer.has_value());
        EXPECT_EQ(task.State(), ProgressionTask::TaskState::Progress);
        ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }, 5.0f));
        EXPECT_TRUE(*answer);
        EXPECT_EQ(task.State(), ProgressionTask::TaskState::Completed);
        EXPECT_EQ(Engine::MediationSdk::RewardsGranted(), 1);
    }
    // Missing resources by ad: the resource the offer shows.
    {
        data = {};
        Game::Runtime::Data::Configs::ProgressionConfig other = config;
        other.Cost = {{ResourceType::Doctor, 40}};
        ProgressionTask task(&wallet, &system, other, access, "upgrade_Hospital_3", false);
        task.Run();
        task.UpdateResources();
        ASSERT_TRUE(task.HasGetResources());
        ASSERT_TRUE(RunUntil([] { return Get<Economy::AdsManager>().IsAvailableRewardAd(); }, 3.0f));
        std::optional<bool> answer;
        [](Game::Runtime::Systems::ProgressionTaskSystem& s, ProgressionTask& t, std::optional<bool>* out) -> Engine::Task<void> {
            *out = co_await s.ApplyWithAds(&t, {});
        }(system, task, &answer).Forget();
        ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }, 5.0f));
        EXPECT_TRUE(*answer);
        EXPECT_GE(wallet.Resources.Get(ResourceType::Doctor), 1);
    }
    Game::Runtime::Services::RemoteConfig::RemoteConfigService::RestoreDefaults();
}

TEST_F(AdsButtons, AnUpgradeTheCoinsNearlyCoverIsPaidByAnAdOnlyOnceItHasPaid) {
    StartGame();
    ASSERT_TRUE(RunUntil([] { return Get<Economy::AdsManager>().IsAvailableRewardAd(); }, 5.0f));
    auto& wallet = Get<Game::Runtime::Data::Providers::TrainStatsDataProvider>();
    auto& manager = Get<Game::Runtime::Gameplay::UpgradeSystem::UpgradeManager>();
    auto& row = Get<UI::ProgressHud>().Upgrades();
    row.TryShowPanel();
    Step(0.5f);
    auto& speed = row.Button(0);
    const int32_t price = manager.NextBuySpeedCost();
    ASSERT_GE(price, 10);
    auto setCoins = [&](int32_t coins) {
        wallet.AddCurrency(coins - wallet.MyCurrency());
        Step(0.1f);
    };

    // Only a player at most half the price short is offered the ad.
    struct Case {
        float share;
        bool offered;
    };
    for (const Case c : {Case{0.2f, false}, Case{0.7f, true}, Case{1.0f, false}}) {
        setCoins(static_cast<int32_t>(static_cast<float>(price) * c.share));
        EXPECT_EQ(speed.IsAdsOffer(), c.offered) << c.share;
        EXPECT_EQ(speed.PriceButton()->Label()->GetText().find("<sprite=5>") != std::string::npos, c.offered) << c.share;
    }

    // The ad closed early pays nothing and leaves the offer standing.
    const int32_t coins = static_cast<int32_t>(static_cast<float>(price) * 0.7f);
    setCoins(coins);
    const int32_t level = manager.CurSpeedLvl();
    Engine::MediationSdk::Configure().CloseNextWithoutReward = true;
    Tap(*speed.PriceButton());
    Step(5.0f);
    EXPECT_EQ(manager.CurSpeedLvl(), level);
    EXPECT_EQ(wallet.MyCurrency(), coins);
    ASSERT_TRUE(RunUntil([&] { return speed.IsAdsOffer(); }, 5.0f)) << "the offer comes back once an ad is loaded";

    // Watched to its end: the level comes with the reward, and no coins are spent.
    Tap(*speed.PriceButton());
    EXPECT_EQ(manager.CurSpeedLvl(), level) << "nothing before the ad has paid";
    ASSERT_TRUE(RunUntil([&] { return manager.CurSpeedLvl() == level + 1; }, 5.0f));
    EXPECT_EQ(wallet.MyCurrency(), coins);
    Step(0.2f);
    EXPECT_FALSE(speed.IsAdsOffer()) << "the upgrade offer rests after a watched ad";
    Tap(*speed.PriceButton());
    Step(5.0f);
    EXPECT_EQ(manager.CurSpeedLvl(), level + 1) << "a resting offer is no free upgrade";
}

}  // namespace
}  // namespace SceneTest
