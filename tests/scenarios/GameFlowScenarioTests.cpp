// The game flow through the HUD's real buttons: the locations map lists the chain with the level
// each location needs and its welcome coins, a finished location opens the next one's card and
// travels there (the new location greets the player), a level-up pays its reward however its
// window is left and saves it, and a return after time away pays the offline earnings once.
#include "economy/ads/AdsService.h"
#include "app/SceneServices.h"
#include "economy/features/PlayerFeatures.h"
#include "economy/wallet/CurrencyService.h"
#include "flow/levelup/LevelUpSystem.h"
#include "flow/locations/LocationMapController.h"
#include "flow/offline/OfflineEarningsSystem.h"
#include "frame/providers/LocationDataProvider.h"
#include "frame/providers/TrainStatsDataProvider.h"
#include "frame/save/SaveLoadManager.h"
#include "platform/sdk/AnalyticsRecorder.h"
#include "platform/sdk/MediationSdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shared/localization/LocKeys.h"
#include "shared/texts/LocalizationExtension.h"
#include "shared/time/TimeExtensions.h"
#include "ui/elements/UIProgressBarWithPercentage.h"
#include "support/DrivingSceneFixture.h"
#include "train/input/PlayerController.h"
#include "train/stats/TrainStatsModifierSystem.h"
#include "ui/buttons/UIButton.h"
#include "hud/GameplayScreen.h"
#include "hud/HudButtonsController.h"
#include "hud/HudManager.h"
#include "hud/LocationMapItemView.h"
#include "hud/LocationMapItemWidget.h"
#include "hud/LocationMapScreen.h"
#include "ui/windows/WindowManager.h"
#include "hud/windows/economy/NotEnoughGemsWindow.h"
#include "hud/windows/flow/LevelUpWindow.h"
#include "hud/windows/flow/LocationMapItemWindow.h"
#include "app/ScriptedFlow.h"
#include "app/ScriptedPlayer.h"
#include "platform/core/Screen.h"
#include "train/TrainController.h"
#include "train/interactor/TrainWorldInteractor.h"
#include "hud/presenters/OfferPopupPresentation.h"
#include "hud/windows/flow/OfflineEarningsWindow.h"
#include "hud/windows/flow/WelcomeWindow.h"
#include "economy/ui/shop/ShopViewItem.h"
#include "world/exit/LocationExitManager.h"
#include "world/map/MapController.h"

#include <functional>
#include <string>

namespace {

namespace UI = Game::Runtime::UI;
using Game::Runtime::Boot::GameStartup;
using Game::Runtime::Data::Configs::MainConfig;
using Game::Runtime::Data::Providers::LocationDataProvider;
using Game::Runtime::Data::Providers::TrainStatsDataProvider;
using Game::Runtime::Gameplay::Player::PlayerController;
using Game::Runtime::Gameplay::Player::FSM::State::LocationMapState;
using Game::Runtime::Gameplay::Player::FSM::State::TrainControlState;
using Game::Runtime::Systems::OfflineEarningsSystem;
using Game::Runtime::Util::Extensions::TimeExtensions;

class GameFlowScenario : public SceneTest::DrivingScene {
protected:
    // Green at `level` with its first lines' stations bought; `lastTime` stamps its last save.
    static std::string Green(int level, int64_t lastTime = 0, const std::string& extra = {}) {
        std::string save = GreenAtLevelThree();
        const std::string from = R"("LocationLevel":3)";
        save.replace(save.find(from), from.size(),
                     "\"LocationLevel\":" + std::to_string(level) + ",\"LastTime\":" + std::to_string(lastTime));
        if (!extra.empty()) save.insert(save.size() - 2, "," + extra);
        return save;
    }
    void Start(const std::string& save) {
        Engine::PlayerPrefs::SetString(Repository::GAME_STATE_KEY, save);
        StartGame();
    }
    template <class T>
    T* OpenWindow() {
        for (auto* window : Get<UI::WindowManager>().OpenedWindows())
            if (auto* typed = dynamic_cast<T*>(window)) return typed;
        return nullptr;
    }
    // Until the window is open and has slid in.
    template <class T>
    T* WaitForWindow(float seconds) {
        if (!RunUntil([this] { return OpenWindow<T>() != nullptr; }, seconds)) return nullptr;
        Frames(0.5f, kDt);
        return OpenWindow<T>();
    }
    UI::LocationMapScreen& OpenMap() {
        Tap(*Get<UI::GameplayScreen>().HudButtons()->SelectLocationButton);
        return *Get<UI::HudManager>().LocationMap();
    }
    static int32_t MaxLevelOf(const MainConfig& config, size_t slot) {
        return static_cast<int32_t>(config.Level.Maps[slot].OpenBuildingRequirements.size());
    }
};

TEST_F(GameFlowScenario, TheLocationsMapListsTheChainWithTheLevelsTheyNeedAndTheirWelcomeCoins) {
    Start(Green(3));
    auto& screen = OpenMap();
    ASSERT_TRUE(Get<PlayerController>().IsIn<LocationMapState>());
    const auto& config = Get<MainConfig>();
    const auto& items = Get<Game::Runtime::Systems::LocationMapController>().Items();
    ASSERT_EQ(items.size(), config.Level.Maps.size());
    const int64_t bonus = Get<Game::Runtime::Systems::Train::TrainStatsModifierSystem>().GetModifiedNewLocationBonus();
    int32_t level = 1;
    for (size_t i = 0; i < items.size(); ++i) {
        const auto& item = items[i];
        const auto& map = config.Level.Maps[i];
        EXPECT_EQ(item.AbsoluteIndex, static_cast<int32_t>(i));
        EXPECT_EQ(item.ID, map.LocationID);
        EXPECT_EQ(item.RequiredLevel, level) << i;
        EXPECT_EQ(item.Coins, bonus * map.CoinsMultiplier) << i;
        EXPECT_EQ(item.IsCurrent, i == 0) << i;
        EXPECT_EQ(item.IsShown, i <= 1) << "the current location and the next one are shown: " << i;
        EXPECT_EQ(item.IsUnlocked, i == 0) << "the next opens once the current one is finished: " << i;
        EXPECT_FALSE(item.IsNextComing);
        // The card on the map reads the same.
        const auto& widget = screen.Items()[i]->Widget();
        EXPECT_EQ(widget._starCount->GetText(), std::to_string(level));
        EXPECT_EQ(widget._multiplierText->GetText(), "X" + std::to_string(map.CoinsMultiplier));
        level += MaxLevelOf(config, i);
    }
    Frames(0.5f, kDt);

    // A location not shown yet opens no card; the next one shows what it takes.
    auto* card = screen.MapItemWindow();
    ASSERT_NE(card, nullptr);
    Tap(*screen.Items()[2]->Widget()._button);
    EXPECT_FALSE(card->IsOpened());
    Tap(*screen.Items()[1]->Widget()._button);
    ASSERT_TRUE(card->IsOpened());
    Frames(0.5f, kDt);
    EXPECT_EQ(card->ConditionsText()->GetText(), LocKeys::ConstructBuildingsToUnlock());
    EXPECT_FALSE(card->MoveButton()->IsInteractable());
    EXPECT_FALSE(card->IsCompletedShown());
    Tap(*card->MoveButton());
    EXPECT_TRUE(Get<PlayerController>().IsIn<LocationMapState>()) << "a locked location goes nowhere";

    // The current location's card continues: the map closes and the train drives on, no reload.
    card->Close(false);
    Tap(*screen.Items()[0]->Widget()._button);
    ASSERT_TRUE(card->IsOpened());
    Frames(0.5f, kDt);
    EXPECT_EQ(card->MoveButton()->Label()->GetText(), LocKeys::Continue());
    const int loads = Engine::SceneLoader::LoadCount();
    Tap(*card->MoveButton());
    EXPECT_TRUE(Get<PlayerController>().IsIn<TrainControlState>());
    EXPECT_FALSE(card->IsOpened());
    Frames(0.5f, kDt);
    EXPECT_EQ(Engine::SceneLoader::LoadCount(), loads);
}

TEST_F(GameFlowScenario, AFinishedLocationOpensTheNextCardAndTheTravelGreetsTheNewLocation) {
    const int32_t max = MaxLevelOf(*app.TryResolve<MainConfig>(), 0);
    Start(Green(max + 1));
    const size_t started = starts.Locations.size();
    auto& screen = OpenMap();
    auto* card = screen.MapItemWindow();
    ASSERT_TRUE(card->IsOpened()) << "the next location's card opens by itself";
    Frames(0.5f, kDt);
    EXPECT_EQ(card->Data().Id, 1);
    EXPECT_EQ(card->ConditionsText()->GetText(), LocKeys::BeginYourNextAdventure());
    EXPECT_TRUE(card->IsCompletedShown());
    EXPECT_TRUE(card->MoveButton()->IsInteractable());
    EXPECT_EQ(card->MoveButton()->Label()->GetText(), LocKeys::Travel());
    EXPECT_TRUE(Get<Game::Runtime::Systems::LocationMapController>().Items()[1].IsNextComing);

    Engine::Handle<GameStartup> first(Game::App::LiveStartup());
    Tap(*card->MoveButton());
    ASSERT_TRUE(FramesUntil([&] { return !first; }, kDt, 600));
    ASSERT_TRUE(FramesUntil(Playing, kDt, 600));
    auto& locations = Get<LocationDataProvider>();
    EXPECT_EQ(locations.CurLocationName(), "Desert");
    ASSERT_EQ(starts.Locations.size(), started + 1) << "one more start, told to the start observer";
    EXPECT_EQ(starts.Locations.back(), "Desert");

    // The new location greets the player with its name; Green's progress stays in the save.
    auto* welcome = WaitForWindow<UI::WelcomeWindow>(5.0f);
    ASSERT_NE(welcome, nullptr);
    EXPECT_EQ(welcome->LocationNameText()->GetText(),
              Game::Runtime::Util::Extensions::LocalizationExtension::Localize(Game::Runtime::Data::LocationID::Desert));
    // Desert's own skin came with the arrival and has not been looked at: the welcome offers it.
    EXPECT_TRUE(welcome->IsSkinBlockShown());
    {
        // The skin's picture, its words and its button stand side by side, none over another.
        const glm::vec4 parts[] = {welcome->SkinPreviewImage()->GetComponent<Engine::Ui::RectTransform>()->ScreenRect(),
                                   welcome->SkinUnlockedText()->GetComponent<Engine::Ui::RectTransform>()->ScreenRect(),
                                   welcome->UseSkinButton()->GetComponent<Engine::Ui::RectTransform>()->ScreenRect()};
        for (size_t i = 0; i + 1 < std::size(parts); ++i)
            EXPECT_LE(parts[i].x + parts[i].z, parts[i + 1].x + 0.5f) << "part " << i << " runs into the next";
    }
    EXPECT_TRUE(locations.IsFinishedLocation(0));
    // The time here counts from now, so a first absence from the new location is paid.
    Get<Game::Runtime::Services::SaveLoad::SaveLoadManager>().ForceSave();
    EXPECT_TRUE(FramesUntil([&] { return locations.LastLocationTime() > 0; }, kDt, 60));
    Tap(*welcome->ContinueButton());
    Frames(0.5f, kDt);
    EXPECT_EQ(OpenWindow<UI::WelcomeWindow>(), nullptr);
}

// The scripted player closes a card it does not travel from as a person does, with a tap on the
// dimmed background beside it (the card has no close button), and travels from the next one's.
TEST_F(GameFlowScenario, TheScriptedPlayerTapsBesideACardItDoesNotTravelFrom) {
    const int32_t max = MaxLevelOf(*app.TryResolve<MainConfig>(), 0);
    Start(Green(max + 1));
    auto& screen = OpenMap();
    auto* card = screen.MapItemWindow();
    ASSERT_TRUE(card->IsOpened());
    card->Close(false);
    Frames(0.5f, kDt);
    Tap(*screen.Items()[0]->Widget()._button);
    ASSERT_TRUE(card->IsOpened());
    ASSERT_EQ(card->Data().Id, 0) << "Green's own card";

    Game::App::ScriptedFlow flow(/*moveOn=*/true);
    const auto play = [&](const std::function<bool()>& done) {
        for (int i = 0; i < 400 && !done(); ++i) {
            flow.Tick(kDt);
            Engine::FrameLoop::RunFrame(kDt);
        }
        return done();
    };
    ASSERT_TRUE(play([&] { return !card->IsOpened(); })) << "the card stayed open";
    EXPECT_EQ(flow.Taps(), 1) << "closed by a tap";
    EXPECT_TRUE(play([&] { return card->IsOpened() && card->Data().Id == 1; })) << "the next location's card did not open";
}

TEST_F(GameFlowScenario, ALevelUpWindowTappedAwayPaysThePlainRewardAndSavesIt) {
    Start(Green(3));
    auto& stats = Get<TrainStatsDataProvider>();
    const int32_t coins = stats.MyCurrency();
    Get<LocationDataProvider>().LevelUp();  // the line quest completes
    auto* window = WaitForWindow<UI::LevelUpWindow>(20.0f);
    ASSERT_NE(window, nullptr);
    auto& map = Get<Game::Runtime::Gameplay::World::MapController>();
    EXPECT_EQ(window->StationRowsCount(),
              static_cast<int32_t>(map.GetPathManager().GetStationsByBranch(Game::Runtime::Data::BranchType::D).size()));
    const auto reward =
        Get<Game::Runtime::Systems::LevelUpSystem>().BranchReward(Game::Runtime::Data::BranchType::D, map.GetPathManager());
    EXPECT_EQ(window->RewardItemsCount(), static_cast<int32_t>(reward.size()));
    EXPECT_EQ(window->MultiplyButton()->Label()->GetText().find("<sprite=5>"), 0u) << "free for an ad";

    // A tap on the world beside the window: the window goes and the plain reward is paid.
    Engine::Input::SetFrame({{0, kWorld, {0.0f, 0.0f}, Engine::TouchPhase::Began}});
    Engine::FrameLoop::RunFrame(kDt);
    Engine::Input::SetFrame({{0, kWorld, {0.0f, 0.0f}, Engine::TouchPhase::Ended}});
    Engine::FrameLoop::RunFrame(kDt);
    Engine::Input::SetFrame({});
    ASSERT_TRUE(RunUntil([this] { return OpenWindow<UI::LevelUpWindow>() == nullptr; }, 2.0f));
    const auto coinEntry = reward.back();
    EXPECT_EQ(stats.MyCurrency(), coins + coinEntry.Amount);
    const auto first = reward.front();
    if (first.Type != Game::Runtime::Data::ResourceType::Coin) {
        EXPECT_GE(stats.ResourcesDict().at(first.Type), first.Amount);
    }
    // Saved with the grant: the stored document holds the coins already.
    const auto stored = Stored([&](const Engine::Json::Value& doc) {
        return doc["TrainStats"]["Green"].value("Currency", 0) == coins + coinEntry.Amount;
    });
    EXPECT_EQ(stored["TrainStats"]["Green"].value("Currency", 0), coins + coinEntry.Amount);
}

TEST_F(GameFlowScenario, TheFiveTimesRewardForGemsWaitsUntilTheGemsAreThere) {
    Start(Green(3));
    Get<Game::Runtime::Services::Economy::PlayerFeatures>().Unlock("skip_ads");
    auto& gems = Get<Game::Runtime::Services::Economy::CurrencyService>();
    if (gems.Gems() > 9) {
        ASSERT_TRUE(gems.TryRemoveGems(gems.Gems() - 9));
    }
    gems.AddGems(9 - gems.Gems());
    auto& stats = Get<TrainStatsDataProvider>();
    const int32_t coins = stats.MyCurrency();
    Get<LocationDataProvider>().LevelUp();
    auto* window = WaitForWindow<UI::LevelUpWindow>(20.0f);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->MultiplyButton()->Label()->GetText(), "<sprite=10>10");
    const auto reward = Get<Game::Runtime::Systems::LevelUpSystem>().BranchReward(
        Game::Runtime::Data::BranchType::D, Get<Game::Runtime::Gameplay::World::MapController>().GetPathManager());

    // 9 gems: the not-enough-gems window opens on top and the level-up window keeps waiting.
    Tap(*window->MultiplyButton());
    Frames(0.5f, kDt);
    auto* notEnough = OpenWindow<UI::NotEnoughGemsWindow>();
    ASSERT_NE(notEnough, nullptr);
    EXPECT_EQ(gems.Gems(), 9);
    notEnough->Close(false);
    ASSERT_NE(OpenWindow<UI::LevelUpWindow>(), nullptr);

    // With 10 the reward comes five times over, the gems spent.
    gems.AddGems(1);
    Tap(*window->MultiplyButton());
    ASSERT_TRUE(RunUntil([this] { return OpenWindow<UI::LevelUpWindow>() == nullptr; }, 2.0f));
    EXPECT_EQ(gems.Gems(), 0);
    EXPECT_EQ(stats.MyCurrency(), coins + reward.back().Amount * 5);
}

TEST_F(GameFlowScenario, AnAbsenceIsPaidOnceThoughTheAppIsPausedWhileItsWindowIsOpen) {
    const int64_t now = TimeExtensions::Now();
    Start(Green(3, now - 3 * 3600));
    auto* window = WaitForWindow<UI::OfflineEarningsWindow>(5.0f);
    ASSERT_NE(window, nullptr);
    const int32_t average = Get<Game::Runtime::Systems::Train::TrainStatsModifierSystem>().GetModifiedAverageUpgradesPrice();
    const int32_t reward = OfflineEarningsSystem::Reward(7200, average);
    EXPECT_EQ(reward, average * 3) << "three hours count as two";
    EXPECT_FLOAT_EQ(window->TimeProgressBar()->FillProgress(), 1.0f);

    // Away to the background and back while it is open: the window is offered again, not twice.
    Engine::Application::SimulatePause(true);
    Engine::Application::SimulatePause(false);
    Frames(0.5f, kDt);
    window = OpenWindow<UI::OfflineEarningsWindow>();
    ASSERT_NE(window, nullptr);
    auto& stats = Get<TrainStatsDataProvider>();
    const int32_t coins = stats.MyCurrency();
    const int64_t paidBefore = OfflineEarningsSystem::PaidThisRun();
    Tap(*window->CloseButton());
    Frames(0.5f, kDt);
    EXPECT_EQ(OfflineEarningsSystem::PaidThisRun() - paidBefore, reward);
    EXPECT_EQ(stats.MyCurrency(), coins + reward);

    // Paid: the absence starts again, so the next return right away pays nothing.
    EXPECT_GE(Get<LocationDataProvider>().LastLocationTime(), now);
    Engine::Application::SimulatePause(true);
    Engine::Application::SimulatePause(false);
    Frames(1.0f, kDt);
    EXPECT_EQ(OpenWindow<UI::OfflineEarningsWindow>(), nullptr);
    EXPECT_EQ(stats.MyCurrency(), coins + reward);
}

// The offline window's ad row with the local ad stand-in fresh before and after.
class OfflineEarningsAds : public GameFlowScenario {
protected:
    bool Covered(const UI::OfflineEarningsWindow& window) const { return window.LoadingOverlay()->ActiveSelf(); }
};

TEST_F(OfflineEarningsAds, TheAdRowIsOpenWhenAnAdIsReadyAlsoOnAWindowOpenedAgainAndItsPressPaysTwice) {
    Start(Green(3, TimeExtensions::Now() - 3 * 3600));
    auto& ads = Get<Game::Runtime::Services::Economy::AdsService>();
    auto* window = WaitForWindow<UI::OfflineEarningsWindow>(5.0f);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(RunUntil([&] { return ads.IsRewardedAvailable(); }, 10.0f));
    Frames(0.1f, kDt);
    EXPECT_FALSE(Covered(*window)) << "an ad is ready, the row still says it is loading";

    // Back from the background the window opens again while the ad stays loaded: nothing changes
    // availability, and the row is open at once.
    Engine::Application::SimulatePause(true);
    Engine::Application::SimulatePause(false);
    Frames(0.5f, kDt);
    window = OpenWindow<UI::OfflineEarningsWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(Covered(*window));

    auto& stats = Get<TrainStatsDataProvider>();
    const int32_t coins = stats.MyCurrency();
    const int32_t reward = OfflineEarningsSystem::Reward(
        7200, Get<Game::Runtime::Systems::Train::TrainStatsModifierSystem>().GetModifiedAverageUpgradesPrice());
    Tap(*window->AdsItem()->BuyButton());
    EXPECT_TRUE(RunUntil([&] { return stats.MyCurrency() == coins + 2 * reward; }, 10.0f))
        << stats.MyCurrency() << " coins, expected " << coins + 2 * reward;
    EXPECT_EQ(OpenWindow<UI::OfflineEarningsWindow>(), nullptr);
}

TEST_F(OfflineEarningsAds, WithNoAdToBeHadTheRowStaysCoveredAndAPressOnItLeavesTheWindowWaiting) {
    Engine::MediationSdk::Configure().NoFill = true;
    Start(Green(3, TimeExtensions::Now() - 3 * 3600));
    auto* window = WaitForWindow<UI::OfflineEarningsWindow>(5.0f);
    ASSERT_NE(window, nullptr);
    Frames(3.0f, kDt);
    EXPECT_TRUE(Covered(*window));
    auto& stats = Get<TrainStatsDataProvider>();
    const int32_t coins = stats.MyCurrency();
    Tap(*window->AdsItem()->BuyButton());
    Frames(1.0f, kDt);
    EXPECT_EQ(OpenWindow<UI::OfflineEarningsWindow>(), window);
    EXPECT_TRUE(Covered(*window));
    EXPECT_EQ(stats.MyCurrency(), coins);
}

TEST(OfflineEarnings, RewardOfAnAbsence) {
    struct Case { int32_t seconds; int32_t average; int32_t reward; };
    for (const auto& c : std::initializer_list<Case>{
             {300, 1000, 125},    // 300 / 7200 x 3000, truncated
             {1800, 1000, 750},   // half an hour: three quarters of one price
             {7200, 1000, 3000},  // two hours: three prices
             {10800, 1000, 3000}, // counted up to two hours
             {-50, 1000, 0},      // a clock that went back
             {600, 10, 2},
         })
        EXPECT_EQ(OfflineEarningsSystem::Reward(c.seconds, c.average), c.reward) << c.seconds << " s, " << c.average;
}

}  // namespace

// One act of the player is one report, however often the finger lands while the act runs: the
// HUD's mode and settings buttons, and the move to the next location through the exit and then
// the map's travel button pressed again and again during the fade-out.
TEST_F(GameFlowScenario, EachActOfThePlayerIsReportedOnce) {
    const int32_t max = MaxLevelOf(*app.TryResolve<MainConfig>(), 0);
    Start(Green(max + 1));
    Engine::AnalyticsRecorder recorder;
    Game::Runtime::Services::Analytics::GameAnalyticsService::Instance().OnGameStart(false);
    auto& buttons = *Get<UI::GameplayScreen>().HudButtons();
    struct Case { const char* act; std::function<void()> run; std::vector<const char*> events; };
    const std::vector<Case> cases = {
        {"overview button", [&] { Tap(*buttons.OpenOverviewModeButton); Frames(1.0f, kDt); },
         {"map_overview_button_clicked", "overview_button_clicked"}},
        {"close overview button", [&] { Tap(*buttons.CloseOverviewModeButton); Frames(1.0f, kDt); }, {}},
        {"settings button", [&] { Tap(*buttons.Settings); Frames(1.0f, kDt); }, {"settings_button_clicked"}},
    };
    for (const auto& c : cases) {
        recorder.Clear();
        c.run();
        std::vector<std::string> names;
        for (const auto& line : recorder.Lines())
            if (line.Backend == "analytics" && std::string_view(line.Name).find("button") != std::string_view::npos)
                names.push_back(line.Name);
        EXPECT_EQ(names, std::vector<std::string>(c.events.begin(), c.events.end())) << c.act;
    }
    for (auto* window : Get<UI::WindowManager>().OpenedWindows()) window->Close(false);
    Frames(1.0f, kDt);

    // The exit takes the train out; the map's travel button pressed during the fade changes nothing.
    recorder.Clear();
    auto& map = Get<Game::Runtime::Gameplay::World::MapController>();
    ASSERT_NE(map._exitManager, nullptr);
    auto* exit = map._exitManager;
    exit->TrainPoint = [exit] { return exit->transform().Position(); };
    Frames(0.2f, kDt);
    ASSERT_TRUE(exit->IsAvailable()) << "a finished location's exit is open";
    Engine::Handle<GameStartup> first(Game::App::LiveStartup());
    exit->LeaveLocation();
    exit->LeaveLocation();
    auto& screen = OpenMap();
    if (auto* card = screen.MapItemWindow(); card && card->IsOpened())
        for (int i = 0; i < 3; ++i) Tap(*card->MoveButton());
    Get<Game::Runtime::Systems::LocationMapController>().OnSelectLocation(1);
    ASSERT_TRUE(FramesUntil([&] { return !first; }, kDt, 600));
    ASSERT_TRUE(FramesUntil(Playing, kDt, 600));
    EXPECT_EQ(recorder.Count("analytics", "location_changed"), 1u);
    const auto moves = recorder.Named("location_changed");
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].Params["location_to"], "Desert");
    EXPECT_EQ(moves[0].Params["source"], "world");
    size_t arrivals = 0;
    for (const auto& line : recorder.Lines())
        if (line.Backend == "attribution" && line.Name.find("arrival") != std::string::npos) ++arrivals;
    EXPECT_EQ(arrivals, 1u);
    EXPECT_EQ(Get<LocationDataProvider>().CurLocationName(), "Desert");
}

namespace {

// The scripted player and its flow on the running scene, one frame at a time, as the launcher
// drives them; true once the train has driven `metres`.
bool DriveScripted(float seconds, double metres) {
    auto* train = Engine::SceneManager::FindObjectOfType<Game::Runtime::Gameplay::Train::TrainWorldInteractor>();
    if (!train) return false;
    auto* controller = train->GetComponent<Game::Runtime::Gameplay::Train::TrainController>();
    if (!controller) return false;
    const double start = controller->DistanceTravelled();
    Game::App::ScriptedPlayer player;
    player.Install(*train, {Engine::Screen::Width() * 0.5f, Engine::Screen::Height() * 0.5f});
    Game::App::ScriptedFlow flow(/*moveOn=*/false);
    constexpr float dt = 0.05f;
    for (float t = 0.0f; t < seconds; t += dt) {
        player.Tick(dt);
        flow.Tick(dt);
        Engine::FrameLoop::RunFrame(dt);
        if (controller->DistanceTravelled() - start >= metres) return true;
    }
    return false;
}

class ScriptedTutorialScenario : public SceneTest::DrivingScene {
protected:
    ScriptedTutorialScenario() { skipTutorial = false; }
};

}  // namespace

// A window that only a person can close does not stop the scripted player: the start-of-play
// no-ads offer of a returning player is answered and the train drives on.
TEST_F(GameFlowScenario, TheScriptedPlayerAnswersTheStartOfPlayOfferAndDrivesOn) {
    Start(Green(3));
    Frames(1.0f, kDt);
    Get<UI::OfferPopupPresentation>().Show(Game::Runtime::Data::OfferType::NoAdsPass, "session_start");
    ASSERT_TRUE(RunUntil([this] { return !Get<UI::WindowManager>().OpenedWindows().empty(); }, 5.0f));
    EXPECT_TRUE(DriveScripted(90.0f, 100.0)) << "the offer stayed open over the game";
    EXPECT_TRUE(Get<UI::WindowManager>().OpenedWindows().empty());
}

// A save stopped after the tutorial's first step goes on with the tutorial and the train moves.
TEST_F(ScriptedTutorialScenario, TheScriptedPlayerGoesOnFromASaveStoppedEarlyInTheTutorial) {
    Engine::PlayerPrefs::SetString(Repository::GAME_STATE_KEY,
                                   R"({"GameStateData":{"Version":6,"CurrentLocation":"Green",)"
                                   R"("CompletedTutorials":["ShowControlTrainStep"]}})");
    StartGame();
    EXPECT_TRUE(DriveScripted(120.0f, 100.0)) << "the tutorial's windows held the train";
}
