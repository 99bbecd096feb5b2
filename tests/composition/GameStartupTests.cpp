#include "flow/locations/LocationWelcomeService.h"
#include "app/SceneServices.h"
#include "flow/offline/OfflineEarningsSystem.h"
#include "composition/boot/GlobalInstaller.h"
#include "composition/GameStartup.h"
#include "composition/SceneInstaller.h"
#include "frame/config/MainConfigLoader.h"
#include "frame/config/MainConfig.h"
#include "frame/providers/GameDataProvider.h"
#include "frame/providers/LocationDataProvider.h"
#include "frame/providers/TrainStatsDataProvider.h"
#include "frame/remote/RemoteConfigService.h"
#include "frame/save/Repository.h"
#include "platform/app/Application.h"
#include "platform/async/Async.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/host/RunReport.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefsFixture.h"
#include "platform/scene/SceneLoader.h"
#include "platform/tween/Tween.h"
#include "quests/main/QuestManager.h"
#include "shared/analytics/GameAnalyticsService.h"

#include "support/GameSceneFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>
#include <string>
#include <vector>

using Game::Runtime::Boot::GameStartup;
using Game::Runtime::Boot::GlobalInstaller;
using Game::Runtime::Boot::SceneInstaller;
using Game::Runtime::Data::Providers::LocationDataProvider;
using Game::Runtime::Services::SaveLoad::Repository;

namespace {

class GameSceneTest : public SceneTest::GameScene {
protected:
    static std::vector<std::string> StartupLines(const Engine::LogCapture& log) {
        std::vector<std::string> lines;
        for (auto& entry : log.Entries())
            if (entry.Text.rfind("[GameStartup] ", 0) == 0) lines.push_back(entry.Text.substr(14));
        return lines;
    }
    // Index of the first line starting with `prefix` at or after `from`; -1 when none.
    static int Find(const std::vector<std::string>& lines, const std::string& prefix, int from = 0) {
        for (int i = from; i < static_cast<int>(lines.size()); ++i)
            if (lines[i].rfind(prefix, 0) == 0) return i;
        return -1;
    }
    // The document reaches the store within 1 s of game time, well inside the periodic save's
    // interval, so it is the pause's. The text is built on a worker: frames give it real time.
    bool SavedSoon() const {
        for (int i = 0; i < 100 && StoredDocument().empty(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Engine::FrameLoop::RunFrame(0.01f);
        }
        return !StoredDocument().empty();
    }
    std::string StoredDocument() const { return Engine::PlayerPrefs::GetString(Repository::GAME_STATE_KEY); }

};

}  // namespace

TEST_F(GameSceneTest, StartSequenceRunsItsStepsInOrderAndEndsInPlay) {
    Engine::LogCapture log;
    Engine::SceneLoader::Load("Game");
    ASSERT_TRUE(FramesUntil(Playing));
    FramesUntil([this] { return starts.Plays > 0; });

    const auto lines = StartupLines(log);
    const std::vector<std::string> order{
        "LoadData", "SetCurrencyService", "RemoteConfigService.Reset", "ApplyRemoteValues",
        "Subscribe ApplyRemoteValues", "InitPurchases", "InitLevels location=Green new=true welcome=false",
        "InitLightningSettings", "SpawnTrain", "InitMap", "InitLocationMap", "InitTrainStats",
        "InitTrainSkins", "InitTrain", "HudManager.Init", "PlayerController.Init",
        "InitUpgradeManager", "InitQuests", "GameModeSwitcher.Init", "SavingScheduler.Run",
        "VirtualCameraController.SetTarget", "HudManager.ShowGameplayScreen", "HudManager.FadeDownImmediately",
        "GameFlowSystem.Start", "HudManager.FadeUpAsync", "Initialized", "OfflineEarningsSystem.ShowOfflineEarnings",
        "LeaderboardEventRewardCoordinator.ShowIfPendingAsync", "ConnectivityService.StartInternetWatcher",
        "Playing"};
    int at = 0;
    for (const auto& step : order) {
        const int found = Find(lines, step, at);
        ASSERT_GE(found, 0) << "missing or out of order: " << step;
        at = found + 1;
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);

    // A first start enters Green: no welcome, the offline earnings instead; the fade took 1 s.
    auto& scope = GameScope();
    EXPECT_EQ(scope.Resolve<Game::Runtime::Systems::LocationWelcomeService>().ShownCount(), 0);
    EXPECT_EQ(scope.Resolve<Game::Runtime::Systems::OfflineEarningsSystem>().ShownCount(), 1);
    EXPECT_GE(Engine::Time::TimeSinceStart(), 1.0);
    // The start observer heard of the one location set up and of play reached, once each.
    EXPECT_EQ(starts.Locations, std::vector<std::string>{"Green"});
    EXPECT_EQ(starts.Plays, 1);
}

TEST_F(GameSceneTest, PauseForcesASaveAndOnlyAResumeAfterTheFadeShowsOfflineEarnings) {
    Engine::SceneLoader::Load("Game");
    Engine::FrameLoop::RunFrame(0.1f);  // the start sequence runs up to the fade
    ASSERT_TRUE(Game::App::LiveStartup());
    ASSERT_FALSE(Game::App::LiveStartup()->IsInitialized());
    auto& offline = GameScope().Resolve<Game::Runtime::Systems::OfflineEarningsSystem>();

    // Paused during the fade: saved all the same, and the resume shows nothing.
    ASSERT_TRUE(StoredDocument().empty());
    Engine::Application::SimulatePause(true);
    ASSERT_TRUE(SavedSoon());
    EXPECT_NE(StoredDocument().find("Green"), std::string::npos);
    Engine::Application::SimulatePause(false);
    EXPECT_EQ(offline.ShownCount(), 0);

    ASSERT_TRUE(FramesUntil(Playing));
    const int shownAtStart = offline.ShownCount();
    Engine::PlayerPrefs::DeleteKey(Repository::GAME_STATE_KEY);
    Engine::Application::SimulatePause(true);
    ASSERT_TRUE(SavedSoon());
    Engine::Application::SimulatePause(false);
    EXPECT_EQ(offline.ShownCount(), shownAtStart + 1);
}

// The launcher's tools find the running start through the loaded gameplay scene: none before it
// is loaded and none once it is gone, whatever the scene left behind.
TEST_F(GameSceneTest, TheLiveStartupIsTheLoadedGameScenesOnly) {
    EXPECT_EQ(Game::App::LiveStartup(), nullptr);
    Engine::SceneLoader::Load("Game");
    ASSERT_EQ(Game::App::LiveStartup(), &GameScope().Resolve<GameStartup>());
    ASSERT_TRUE(FramesUntil(Playing));
    Engine::SceneLoader::UnloadAll();
    EXPECT_EQ(Game::App::LiveStartup(), nullptr);
    // The next scene's start, never the one kept from the last (whose scene and scope may have
    // stood at the same addresses).
    Engine::SceneLoader::Load("Game");
    EXPECT_EQ(Game::App::LiveStartup(), &GameScope().Resolve<GameStartup>());
}

TEST_F(GameSceneTest, LocationChangeSavesFadesAndStartsTheNextLocationInAFreshScope) {
    Engine::LogCapture log;
    Engine::SceneLoader::Load("Game");
    ASSERT_TRUE(FramesUntil(Playing));
    Engine::Handle<GameStartup> first(Game::App::LiveStartup());
    auto* firstQuests = &GameScope().Resolve<Game::Runtime::Gameplay::Quests::QuestManager>();
    const int loadsBefore = Engine::SceneLoader::LoadCount();

    ASSERT_TRUE(Game::App::LiveStartup()->TryLeaveLocation(1));
    EXPECT_FALSE(Game::App::LiveStartup()->TryLeaveLocation(1)) << "a second exit during the change starts nothing";
    EXPECT_FALSE(firstQuests->IsRunning());

    ASSERT_TRUE(FramesUntil([&] { return !first; }));
    EXPECT_EQ(Engine::SceneLoader::LoadCount(), loadsBefore + 1);
    ASSERT_TRUE(FramesUntil(Playing));

    // The new scope starts the next location, new to the player, so it greets with the welcome.
    auto& scope = GameScope();
    auto& locations = scope.Resolve<LocationDataProvider>();
    EXPECT_EQ(locations.CurLocationIndex(), 1);
    EXPECT_NE(locations.CurLocationName(), "Green");
    EXPECT_EQ(scope.Resolve<Game::Runtime::Systems::LocationWelcomeService>().ShownCount(), 1);
    EXPECT_EQ(scope.Resolve<Game::Runtime::Systems::OfflineEarningsSystem>().ShownCount(), 0);
    // The document on disk names it too: the awaited save reached the store before the reload.
    EXPECT_NE(StoredDocument().find("\"CurrentLocation\":\"" + locations.CurLocationName() + "\""), std::string::npos);

    const auto lines = StartupLines(log);
    const int saved = Find(lines, "Location change saved");
    const int faded = Find(lines, "Location change faded out");
    const int restarted = Find(lines, "LoadData", saved);
    ASSERT_GE(saved, 0);
    EXPECT_GT(faded, saved);
    EXPECT_GT(restarted, faded);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

// A save that is already running when the player leaves took its parts before the next location
// was set; the change must still end with a document naming the next location.
TEST_F(GameSceneTest, LocationChangeDuringARunningSaveStillStoresTheNextLocation) {
    Engine::SceneLoader::Load("Game");
    ASSERT_TRUE(FramesUntil(Playing));
    auto& saves = GameScope().Resolve<Game::Runtime::Services::SaveLoad::SaveLoadManager>();
    saves.SaveData(true).Forget();
    ASSERT_TRUE(saves.IsSaving());
    ASSERT_TRUE(Game::App::LiveStartup()->TryLeaveLocation(1));

    // The change waits for the running save, which the worker may take long to finish.
    Engine::Handle<GameStartup> first(Game::App::LiveStartup());
    ASSERT_TRUE(FramesUntilWorkersDone([&] { return !first; }, 0.1f));
    ASSERT_TRUE(FramesUntil(Playing));
    auto& locations = GameScope().Resolve<LocationDataProvider>();
    EXPECT_EQ(locations.CurLocationIndex(), 1);
    EXPECT_NE(StoredDocument().find("\"CurrentLocation\":\"" + locations.CurLocationName() + "\""), std::string::npos);
}

TEST_F(GameSceneTest, DevelopmentCheatCoinsFillOnlyAnEmptyWallet) {
    auto& debug = app.Resolve<Game::Runtime::Data::Configs::MainConfig>().Debug;
    debug.IsCheatMoney = true;
    debug.StartMoneyAmount = 777;
    Engine::SceneLoader::Load("Game");
    ASSERT_TRUE(FramesUntil(Playing));
    auto& wallet = GameScope().Resolve<Game::Runtime::Data::Providers::GameDataProvider>().TrainStatsProvider();
#ifndef NDEBUG
    EXPECT_EQ(wallet.MyCurrency(), 777) << "a fresh location's empty wallet";
#else
    EXPECT_EQ(wallet.MyCurrency(), 0) << "release builds read no cheats";
#endif

    // A wallet with coins in it is left as it is on the next start.
    wallet.AddCurrency(5);
    const int32_t coins = wallet.MyCurrency();
    Engine::Handle<GameStartup> first(Game::App::LiveStartup());
    ASSERT_TRUE(Game::App::LiveStartup()->TryLeaveLocation(0));
    ASSERT_TRUE(FramesUntil([&] { return !first; }));
    ASSERT_TRUE(FramesUntil(Playing));
    EXPECT_EQ(GameScope().Resolve<Game::Runtime::Data::Providers::GameDataProvider>().TrainStatsProvider().MyCurrency(), coins);
}
