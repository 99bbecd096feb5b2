// The location's progress in play: a station build paid before the app was killed finishes at
// its saved time after a restart (on the injected clock), and a plot opens its buildings with the
// station's level and takes in the passengers unloaded there.
#include "support/LaunchSupport.h"
#include "app/Launcher.h"
#include "app/ScriptedPlayer.h"
#include "frame/save/Repository.h"
#include "frame/save/data/GameStateData.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/data/Json.h"
#include "platform/resources/Resources.h"
#include "frame/remote/RemoteConfigService.h"
#include "stations/StationUpgradeProvider.h"
#include "stations/progression/ProgressionManager.h"
#include "support/StationWorld.h"
#include "world/plots/Building.h"
#include "world/plots/BuildingPlotController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <unistd.h>

namespace {

using Game::Runtime::Data::GameStateData;
using Game::Runtime::Data::StationData;
using Game::Runtime::Services::SaveLoad::Repository;


constexpr int64_t T0 = 1'800'000'000;

App::LaunchOptions Headless(const std::filesystem::path& dir, double seconds, int64_t startTime) {
    auto options = TestSupport::HeadlessOptions(dir, seconds, 5);
    options.StartTime = startTime;
    return options;
}

GameStateData EditSave(const std::filesystem::path& dir, const std::function<void(GameStateData&)>& edit = {}) {
    GameStateData state;
    if (!Engine::PlayerPrefs::Open(dir.string())) return state;
    Repository(state).LoadState();
    if (edit) {
        edit(state);
        Engine::PlayerPrefs::SetString(Repository::GAME_STATE_KEY, Repository::Serialize(state));
        Engine::PlayerPrefs::Save();
    }
    Engine::PlayerPrefs::Close();
    return state;
}

StationData& Airport(GameStateData& state) {
    return (*(*state.Locations)["Green"].Stations)["Airport"];
}

}  // namespace

// The build time of Green's Airport to level 2 in the balance the game plays.
int64_t AirportBuildSeconds() {
    const auto text = Engine::Resources::LoadText("config/locations/Green.json");
    if (!text) return 0;
    const auto green = Engine::Json::Value::parse(*text);
    const auto& balance = green["Balances"][static_cast<size_t>(Game::Runtime::Services::RemoteConfig::RemoteConfigService::BalanceConfigIndex)];
    const auto& ids = balance["StationsConfig"]["StationId"];
    for (size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == "Airport") return balance["Stations"][i]["Upgrades"][1]["Require"]["TimeSeconds"].get<int64_t>();
    return 0;
}

// The Airport's build to level 2 was paid at T0 + 100.
TEST(ProgressScenario, ABuildPaidBeforeARestartFinishesAtItsSavedTime) {
    const auto dir = TestSupport::FreshFolder("progress-build-restart");
    ASSERT_EQ(App::Run(Headless(dir, 3.0, T0)), 0);
    constexpr int64_t paidAt = T0 + 100;
    const int64_t buildSeconds = AirportBuildSeconds();
    ASSERT_GT(buildSeconds, 30);
    int32_t level = 0;
    EditSave(dir, [&](GameStateData& state) {
        auto& airport = Airport(state);
        level = airport.Progression.Level;
        airport.Progression.StartTime = paidAt;
    });
    ASSERT_EQ(level, 1);

    // Killed and restarted 10 s into the countdown: 10 s of play change nothing.
    ASSERT_EQ(App::Run(Headless(dir, 10.0, paidAt + 10)), 0);
    auto saved = EditSave(dir);
    EXPECT_EQ(Airport(saved).Progression.Level, 1);
    EXPECT_EQ(Airport(saved).Progression.StartTime, paidAt) << "the countdown still counts from the payment";

    // Restarted 10 s before the end: done after those 10 s, not before.
    ASSERT_EQ(App::Run(Headless(dir, 6.0, paidAt + buildSeconds - 10)), 0);
    EXPECT_EQ(Airport(saved = EditSave(dir)).Progression.Level, 1);
    ASSERT_EQ(App::Run(Headless(dir, 14.0, paidAt + buildSeconds - 10)), 0);
    saved = EditSave(dir);
    EXPECT_EQ(Airport(saved).Progression.Level, 2);
    EXPECT_EQ(Airport(saved).Progression.StartTime, 0);

    // A second build that ran out while the app was closed completes once, a second into play.
    EditSave(dir, [&](GameStateData& state) { Airport(state).Progression.StartTime = paidAt; });
    ASSERT_EQ(App::Run(Headless(dir, 5.0, paidAt + 86400)), 0);
    saved = EditSave(dir);
    EXPECT_EQ(Airport(saved).Progression.Level, 3);
    EXPECT_EQ(Airport(saved).Progression.StartTime, 0);
    if (!HasFailure()) std::filesystem::remove_all(dir);
}

TEST(ProgressScenario, APlotOpensWithTheStationLevelAndTakesInItsUnloadedPassengers) {
    RailtripTest::StationWorld world(/*ticket=*/10, /*maxWaiting=*/6, /*suction=*/false, /*firstWagonSeats=*/-1, /*withPlot=*/true);
    auto* police = world.stations[1];
    auto* plot = police->BuildingPlot();
    ASSERT_NE(plot, nullptr);
    ASSERT_EQ(plot->Buildings().size(), 3u);
    EXPECT_EQ(police->Level(), 1);
    EXPECT_EQ(plot->OpenedBuildingsCount(), 1);
    EXPECT_EQ(plot->GetCompletedBuildingCount(), 1);
    EXPECT_EQ(plot->Buildings()[1]->Stage(), Game::Runtime::Gameplay::World::ConstructionStage::Closed);

    // The next level opens the next building.
    police->UpgradeViewModel()->CurrentTask()->TimeEnded();
    EXPECT_EQ(police->Level(), 2);
    EXPECT_EQ(plot->OpenedBuildingsCount(), 2);
    EXPECT_EQ(plot->Buildings()[1]->Stage(), Game::Runtime::Gameplay::World::ConstructionStage::Completed);
    EXPECT_EQ(plot->Buildings()[2]->Stage(), Game::Runtime::Gameplay::World::ConstructionStage::Closed);

    int32_t arrivals = 0;
    auto s = police->AddUnitToBuildingPlotEvent.Subscribe([&](auto* station) { arrivals += station == police; });
    Game::App::ScriptedPlayer player;
    player.Install(*world.interactor, {200, 400}, 20.0f);
    for (int frames = 0; player.StopsMade() < 2 && frames < 15000; ++frames) {
        player.Tick(0.02f);
        world.Frame();
    }
    ASSERT_EQ(player.StopsMade(), 2);
    world.RunSeconds(8.0f);
    const int32_t delivered = police->DeliveryPassengers();
    ASSERT_GT(delivered, 0);
    EXPECT_EQ(arrivals, delivered);
    int32_t received = 0;
    for (auto* building : plot->Buildings()) received += building->ReceivedUnits();
    EXPECT_EQ(received, delivered) << "every passenger delivered walked into a building";
    EXPECT_EQ(plot->Buildings()[2]->ReceivedUnits(), 0) << "nobody walks into a building still closed";
}
